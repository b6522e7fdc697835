#pragma once
// Shared helpers for the engine tests: a private temporary folder, small dictionaries and layout
// files written in the game's layout format.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/board_filler.h"
#include "engine/dictionary.h"
#include "engine/engine_state.h"

namespace enginetest {

inline std::filesystem::path MakeTempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lm-engine-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    return made ? std::filesystem::path(made) : std::filesystem::path();
}

inline std::string WriteFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return path.string();
}

// A layout file: the two header lines, then the rows, each with a Windows line end.
inline std::string LayoutText(const std::vector<std::string>& rows) {
    std::string text = "Lattice Marquee Layout\r\n-\r\n";
    for (const std::string& row : rows) {
        text += row + "\r\n";
    }
    return text;
}

inline std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) {
        text += word + "\n";
    }
    return text;
}

// The repository: LM_SOURCE_DIR when the test runner sets it, else found from this file's path.
inline std::string SourceFolder() {
    const char* source = std::getenv("LM_SOURCE_DIR");
    if (source && *source) {
        return source;
    }
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string();
}

// Every test starts from a fresh engine in its own folder and leaves nothing behind.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetFillEngine();
        folder_ = MakeTempFolder();
        ASSERT_FALSE(folder_.empty());
    }
    void TearDown() override {
        ResetFillEngine();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    std::string File(const std::string& name, const std::string& bytes) {
        return WriteFile(folder_ / name, bytes);
    }
    std::string Layout(const std::vector<std::string>& rows, const std::string& name = "t.layout") {
        return File(name, LayoutText(rows));
    }
    void LoadWords(const std::vector<std::string>& words) {
        ASSERT_EQ(LoadWordList(File("words.txt", Joined(words)).c_str()), 1);
    }
    // The words of length list n, in list order.
    static std::vector<std::string> ListWords(const WordListRef& list) {
        std::vector<std::string> words;
        for (int i = 0; i < WordCount(list); ++i) {
            words.emplace_back((*list)[i]);
        }
        return words;
    }
    // The board GenerateFill wrote, one string per row.
    static std::vector<std::string> Rows(const char* buffer, int width, int height) {
        std::vector<std::string> rows;
        for (int y = 0; y < height; ++y) {
            rows.emplace_back(buffer + y * width, static_cast<size_t>(width));
        }
        return rows;
    }

    std::filesystem::path folder_;
};

// All 26 single letters, which every layout with one-cell runs needs.
inline std::vector<std::string> Letters() {
    std::vector<std::string> letters;
    for (char c = 'a'; c <= 'z'; ++c) {
        letters.emplace_back(1, c);
    }
    return letters;
}

} // namespace enginetest
