// Runs the manifest: makes every asset and writes it into the game folder.
#pragma once

#include <filesystem>
#include <string>

namespace assetgen {

struct GeneratorOptions {
    std::filesystem::path gameDir;
    std::filesystem::path sheetPath;   // the contact sheet ("" for none)
    std::filesystem::path sectionsDir; // one sheet per folder as well ("" for none)
    std::filesystem::path iconsDir;    // the desktop icon theme's files ("" for none)
    std::string only;                  // make only assets whose path contains this ("" = all)
    bool verbose = false;
};

// Returns the process exit status.
int Generate(const GeneratorOptions& options);

} // namespace assetgen
