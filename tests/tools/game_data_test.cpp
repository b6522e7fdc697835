// The committed text data ships in the shape the game reads: every text the game looks up has a
// sentence, and the default settings hold every framework key in order.
#include "framework_settings_keys.h"
#include "game_text_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// The "data" folder under LM_GAME_DIR, or under the working directory.
fs::path DataDir() {
    const char* dir = std::getenv("LM_GAME_DIR");
    return (dir ? fs::path(dir) : fs::current_path()) / "data";
}

// Keys are compared after upper-casing, which makes lookups case-insensitive.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

// Read in binary mode with any trailing CR dropped, so CRLF and LF files give the same lines; a
// missing file gives no lines.
std::vector<std::string> Lines(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

// Entries of the text table: "[TEXT]", key line, text lines up to the next "[" line.
std::map<std::string, std::vector<std::string>> ReadGameText() {
    const std::vector<std::string> lines = Lines(DataDir() / "text" / "gametext.txt");
    std::map<std::string, std::vector<std::string>> table;
    size_t i = 0;
    // Every entry must open with a "[TEXT]" line in any case; the inner loop then takes lines up
    // to the next line starting with "[", so empty lines do not end an entry.
    while (i < lines.size()) {
        EXPECT_EQ(Upper(lines[i]), "[TEXT]") << "line " << i + 1;
        ++i;
        const size_t start = i;
        while (i < lines.size() && (lines[i].empty() || lines[i][0] != '[')) {
            ++i;
        }
        // The first line after the header is the key and the rest is its text; "[TEXT]", "Title",
        // "Hello", "" gives TITLE -> {"Hello", ""}, whose trailing blank the lookup test flags.
        if (i > start) {
            std::vector<std::string> value(lines.begin() + static_cast<long>(start) + 1,
                                           lines.begin() + static_cast<long>(i));
            // A duplicate key, ignoring case, is reported and the first one is kept.
            EXPECT_TRUE(table.emplace(Upper(lines[start]), value).second)
                << "key twice: " << lines[start];
        }
    }
    return table;
}

TEST(GameData, EveryLookedUpTextHasASentence) {
    std::vector<std::string> keys = GameTextKeys();
    // The ten high-score name keys are checked on top of GameTextKeys.
    for (int i = 1; i <= 10; ++i) {
        keys.push_back("Highscore Name " + std::to_string(i));
    }
    const auto table = ReadGameText();
    for (const std::string& key : keys) {
        auto it = table.find(Upper(key));
        ASSERT_NE(it, table.end()) << "no text for " << key;
        ASSERT_FALSE(it->second.empty()) << "empty text for " << key;
        // A trailing blank line would show up as an extra empty line in the game.
        EXPECT_FALSE(it->second.back().empty()) << "trailing blank line in " << key;
    }
    EXPECT_NE(table.at("LETTERS FIELD")[0].find("NNN"), std::string::npos);
}

TEST(GameData, HelpBoxTextsFitTwoShortLines) {
    // These are drawn in the 25-pixel font inside the help box under the grid.
    const auto table = ReadGameText();
    for (const char* key :
         {"CHECK BUTTON INFORMATION", "CLEAR BUTTON INFORMATION", "HIGHLIGHT BUTTON INFORMATION",
          "HINT BUTTON INFORMATION", "MENU BUTTON INFORMATION", "MUSIC BUTTON INFORMATION",
          "UNDO BUTTON INFORMATION", "CLEAR INFORMATION", "FILLIN INFORMATION",
          "JIGSAW INFORMATION", "CIPHER INFORMATION", "FINISHED PUZZLE MESSAGE"}) {
        // at() throws when the key is absent, failing the test.
        const auto& lines = table.at(key);
        // At most two lines of at most 38 bytes each; size() counts bytes, so a multibyte
        // character uses more than one.
        EXPECT_LE(lines.size(), 2u) << key;
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), 38u) << key << ": " << line;
        }
    }
}

TEST(GameData, DefaultSettingsHoldEveryFrameworkKeyInOrder) {
    const std::vector<std::string>& expected = FrameworkSettingsKeys();
    const std::vector<std::string> lines = Lines(DataDir() / "default.ini");
    // One line per key, so no key is missing or extra; line i must name key i.
    ASSERT_EQ(lines.size(), expected.size());
    std::map<std::string, std::string> values;
    for (size_t i = 0; i < lines.size(); ++i) {
        const size_t eq = lines[i].find('=');
        ASSERT_NE(eq, std::string::npos) << lines[i];
        EXPECT_EQ(lines[i].substr(0, eq), expected[i]);
        // The value is everything after the first '=', so it may be empty, as PROFILE NAME is.
        values[lines[i].substr(0, eq)] = lines[i].substr(eq + 1);
    }
    EXPECT_EQ(values["FULL SCREEN"], "0");
    EXPECT_EQ(values["FADE"], "1");
    EXPECT_EQ(values["SOUND VOLUME"], "50");
    EXPECT_EQ(values["MUSIC VOLUME"], "50");
    EXPECT_EQ(values["PROFILE NAME"], "");
}

} // namespace
