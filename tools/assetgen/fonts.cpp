/*
 * Maps each Face to a font file path and the package that provides it. Each path is checked on
 * disk once and then cached, and the program exits with an install hint if the file is absent.
 * CairoFace opens the file through one FreeType library, created on first use, and caches the
 * resulting Cairo face for the rest of the run. RequireFonts checks all five faces before any
 * drawing starts.
 */
#include "tools/assetgen/fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>

namespace assetgen {
namespace {

struct FontFile {
    const char* path;
    const char* package;
};

FontFile FileOf(Face face) {
    switch (face) {
    case Face::Title:
        return {LM_FONT_COMFORTAA_BOLD, "fonts-comfortaa"};
    case Face::Label:
        return {LM_FONT_LATO_BOLD, "fonts-lato"};
    case Face::LabelHeavy:
        return {LM_FONT_LATO_BLACK, "fonts-lato"};
    case Face::Body:
        return {LM_FONT_CARLITO_REGULAR, "fonts-crosextra-carlito"};
    case Face::BodyBold:
        return {LM_FONT_CARLITO_BOLD, "fonts-crosextra-carlito"};
    }
    // Only reached for a value outside the enum; the empty path then fails the file check in
    // FontPath and ends the program.
    return {"", ""};
}

FT_Library Library() {
    // A function-local static, so the library is created once on first use and never released.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            std::cerr << "lm-assetgen: FreeType could not start\n";
            std::exit(1);
        }
        return lib;
    }();
    return library;
}

} // namespace

const std::string& FontPath(Face face) {
    static std::map<Face, std::string> paths;
    auto it = paths.find(face);
    if (it != paths.end()) {
        return it->second;
    }
    const FontFile file = FileOf(face);
    // A path is cached only after the check passes. Returning a reference into the std::map is
    // sound because later insertions do not move existing elements.
    if (!std::filesystem::is_regular_file(file.path)) {
        std::cerr << "lm-assetgen: font " << file.path << " is missing; install it with: "
                  << "apt-get install " << file.package << "\n";
        std::exit(1);
    }
    return paths.emplace(face, file.path).first->second;
}

cairo_font_face_t* CairoFace(Face face) {
    // Faces live until the process ends; Cairo keeps references to them in its caches.
    static std::map<Face, cairo_font_face_t*> faces;
    auto it = faces.find(face);
    if (it != faces.end()) {
        return it->second;
    }
    FT_Face ftFace = nullptr;
    if (FT_New_Face(Library(), FontPath(face).c_str(), 0, &ftFace) != 0) {
        std::cerr << "lm-assetgen: cannot open font " << FontPath(face) << "\n";
        std::exit(1);
    }
    // The FreeType face is never closed, so it stays valid for as long as the Cairo face uses it.
    cairo_font_face_t* cairoFace = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    return faces.emplace(face, cairoFace).first->second;
}

void RequireFonts() {
    for (Face face : {Face::Title, Face::Label, Face::LabelHeavy, Face::Body, Face::BodyBold}) {
        FontPath(face);
    }
}

} // namespace assetgen
