// lm-pak OUT.pak FILE...: packs files under their base names into a version 0x10001 archive.
// "--v1" before the output name writes the older version-1 layout instead.
#include "tools/pak/pak_writer.h"

#include <cstring>
#include <exception>
#include <iostream>
#include <set>

int main(int argc, char** argv) {
    int first = 1;
    int32_t version = lmpak::kVersion2;
    if (argc > 1 && std::strcmp(argv[1], "--v1") == 0) {
        version = lmpak::kVersion1;
        first = 2;
    }
    if (argc - first < 2) {
        std::cerr << "usage: lm-pak [--v1] OUT.pak FILE...\n";
        return 2;
    }
    try {
        std::vector<lmpak::PakItem> items;
        std::set<std::string> names;
        for (int i = first + 1; i < argc; ++i) {
            items.push_back(lmpak::ItemFromFile(argv[i]));
            if (!names.insert(items.back().name).second) {
                std::cerr << "lm-pak: two files named " << items.back().name << "\n";
                return 2;
            }
        }
        lmpak::WritePak(argv[first], items, version);
    } catch (const std::exception& e) {
        std::cerr << "lm-pak: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
