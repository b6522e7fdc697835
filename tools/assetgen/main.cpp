// lm-assetgen --out GAME_DIR [--sheet FILE] [--sections DIR] [--icons DIR] [--only TEXT]
//              [--verbose]
//
// Draws, synthesises and packs every generated asset of the game into GAME_DIR, and the desktop
// icon theme's files into the --icons folder. The output is the same, byte for byte, on every run.
#include "tools/assetgen/generator.h"

#include <iostream>
#include <string>

int main(int argc, char** argv) {
    assetgen::GeneratorOptions options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                std::cerr << "lm-assetgen: " << arg << " needs a value\n";
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--out") {
            options.gameDir = value();
        } else if (arg == "--sheet") {
            options.sheetPath = value();
        } else if (arg == "--sections") {
            options.sectionsDir = value();
        } else if (arg == "--icons") {
            options.iconsDir = value();
        } else if (arg == "--only") {
            options.only = value();
        } else if (arg == "--verbose") {
            options.verbose = true;
        } else {
            std::cerr << "usage: lm-assetgen --out GAME_DIR [--sheet FILE] [--sections DIR] "
                         "[--icons DIR] [--only TEXT] [--verbose]\n";
            return 2;
        }
    }
    if (options.gameDir.empty()) {
        std::cerr << "lm-assetgen: --out GAME_DIR is required\n";
        return 2;
    }
    return assetgen::Generate(options);
}
