// Inputs the fuzz targets (fuzz/) found to break a promise of the settings reader, each reduced to
// the smallest file that shows it.

#include "shell/ini_file.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class FuzzRegressionSettings : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "lm-fuzz-ini-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path folder_;
};

// "DRIVER=0<CR>7": the value in effect read as 0, but the file written back held "07", so the
// next start used renderer 7. A stray carriage return is now dropped on reading as on writing.
TEST_F(FuzzRegressionSettings, StrayCarriageReturnReadsAsItIsWritten) {
    std::ofstream(folder_ / "settings.ini", std::ios::binary) << "DRIVER=0\r7\r\nNAME=A\rnn\r\n";
    TIniFile ini;
    ini.FileName = (folder_ / "settings").string();
    ini.Add("Driver", "0");
    ini.Add("Name", "");
    ini.Load();
    EXPECT_EQ(ini.Get("DRIVER"), "07");
    EXPECT_EQ(ini.Get("NAME"), "Ann");

    TIniFile again;
    again.FileName = ini.FileName;
    again.Add("Driver", "");
    again.Add("Name", "");
    again.Load();
    EXPECT_EQ(again.Get("DRIVER"), ini.Get("DRIVER"));
    EXPECT_EQ(again.Get("NAME"), ini.Get("NAME"));
    EXPECT_EQ(IniFileReadValue(ini.Path(), "name"), "Ann");
}

} // namespace
