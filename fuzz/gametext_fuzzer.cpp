// The game text table: TGameText::Read of "gametext.txt" in the text folder. A file that breaks
// the header rule is a fatal report, which counts as a clean rejection here.

#include "fuzz_support.h"

#include "shell/game.h"
#include "shell/game_text.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    Game.TextPath = fuzz::Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("gametext.txt", data, size);
    TGameText table;
    try {
        table.Read("gametext.txt");
    } catch (const fuzz::Rejected&) {
        return 0;
    }
    for (const auto& [key, lines] : table.Entries) {
        std::string lower = key;
        for (char& c : lower) {
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
        }
        fuzz::Check(&table.Find(lower) == &lines, "a key is not found in lower case");
        std::string joined;
        for (size_t i = 0; i < lines.size(); ++i) {
            joined += (i > 0 ? "\r\n" : "") + lines[i];
        }
        fuzz::Check(table.FindString(key) == joined, "FindString does not join the entry's lines");
        for (const std::string& line : lines) {
            fuzz::Check(line.empty() || line[0] != '[', "a text line starts a new entry");
        }
    }
    return 0;
}
