// The typefaces the art uses, loaded once from the system's font packages.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

enum class Face {
    Title,      // Comfortaa Bold: logo, headers
    Label,      // Lato Bold: button labels, badges, bold bitmap fonts
    LabelHeavy, // Lato Black: the big logo letters
    Body,       // Carlito Regular: body text, regular bitmap fonts, the archive's TrueType font
    BodyBold,   // Carlito Bold
};

// Path of the font file; stops the program with the Debian package to install when missing.
const std::string& FontPath(Face face);

// A Cairo font face for drawing (cached for the whole run).
cairo_font_face_t* CairoFace(Face face);

// Checks every font up front so that a missing package is reported before any work.
void RequireFonts();

} // namespace assetgen
