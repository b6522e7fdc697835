// Options survive a restart: one run of the real game changes them on the options screen and
// leaves normally, a second run starts with them and writes them back unchanged.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// Reads key=value lines into a map; the value is everything after the first '=', and a later
// duplicate key overwrites an earlier one. A trailing \r is removed so CRLF files compare cleanly,
// lines without '=' are skipped, and a missing file gives an empty map.
std::map<std::string, std::string> ReadSettings(const fs::path& path) {
    std::map<std::string, std::string> values;
    std::ifstream in(path, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        auto equals = line.find('=');
        if (equals != std::string::npos) {
            values[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return values;
}

class OptionsRestartTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The built game binary and its art must be in the working directory; without them the
        // test is skipped rather than failed.
        game_ = fs::current_path() / "lattice-marquee";
        if (!fs::exists(game_) || !fs::exists("data/menus/showtimer.png")) {
            GTEST_SKIP() << "the game and its art are not built";
        }
        // mkdtemp replaces XXXXXX with a unique suffix and creates the folder; pattern.data()
        // gives a writable buffer.
        std::string pattern = (fs::temp_directory_path() / "lm-restart-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "data");
        fs::create_directories(root_ / "run");
        // The runtime folder is given owner-only permissions, as XDG runtime directories are
        // expected to have.
        fs::permissions(root_ / "run", fs::perms::owner_all);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }

    // Writes the script to name.lms and runs the game on it with dummy video and audio drivers,
    // XDG_DATA_HOME set to the temporary data folder, and stderr sent to name.err. It returns
    // std::system's status, which is 0 when the game exits normally.
    int Run(const std::string& name, const std::string& script) const {
        const fs::path file = root_ / (name + ".lms");
        std::ofstream(file) << script;
        const std::string command = "env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "
                                    "ALSOFT_DRIVERS=null XDG_DATA_HOME='" +
                                    (root_ / "data").string() + "' XDG_RUNTIME_DIR='" +
                                    (root_ / "run").string() + "' '" + game_.string() +
                                    "' --script '" + file.string() + "' 2>'" +
                                    (root_ / (name + ".err")).string() + "'";
        return std::system(command.c_str());
    }
    // The game writes its settings in this folder below XDG_DATA_HOME.
    fs::path Shared() const { return root_ / "data" / "Quorvanta Games" / "Lattice Marquee"; }

    fs::path game_, root_;
};

} // namespace

TEST_F(OptionsRestartTest, ChangedOptionsAreThereAfterARestart) {
    // The first run types Ann at the first-run name prompt and flips both switches on the options
    // screen. It presses backgroundcycle twice, and the checks below expect 2, so the cycle runs 0
    // to 1 to 2.
    ASSERT_EQ(Run("change", "wait 1000\n"
                            "type Ann\n"
                            "key ENTER\n"
                            "wait 600\n"
                            "press options\n"
                            "wait 1200\n"
                            "expect-screen options\n"
                            "press showtimer\n"
                            "press showjigsawhighlight\n"
                            "press backgroundcycle\n"
                            "press backgroundcycle\n"
                            "click 200 209\n"
                            "wait 100\n"
                            "press ok\n"
                            "wait 1200\n"
                            "expect-screen title\n"
                            "quit\n"),
              0);
    // The settings are split between two files: the game options go in config.ini, and the volume
    // and profile name go in lattice-marquee.ini, read back under upper-case keys.
    auto config = ReadSettings(Shared() / "config.ini");
    auto framework = ReadSettings(Shared() / "lattice-marquee.ini");
    EXPECT_EQ(config["SHOWTIMER"], "0");
    EXPECT_EQ(config["JIGSAWHIGHLIGHT"], "0");
    EXPECT_EQ(config["BACKGROUNDTYPE"], "2");
    // The stored volume text is kept so that the second run can be compared with it exactly.
    const std::string volume = framework["MUSIC VOLUME"];
    ASSERT_FALSE(volume.empty());
    EXPECT_LT(std::stoi(volume), 40);
    EXPECT_EQ(framework["PROFILE NAME"], "Ann");

    // The second run finds the player and the options; nothing asks for a name.
    ASSERT_EQ(Run("again", "wait 1000\n"
                           "expect-screen title\n"
                           "press options\n"
                           "wait 1200\n"
                           "expect-screen options\n"
                           "press ok\n"
                           "wait 1200\n"
                           "quit\n"),
              0);
    // The second run only opens the options screen and leaves with OK, so every value must still
    // be what the first run wrote.
    auto configAgain = ReadSettings(Shared() / "config.ini");
    auto frameworkAgain = ReadSettings(Shared() / "lattice-marquee.ini");
    EXPECT_EQ(configAgain["SHOWTIMER"], "0");
    EXPECT_EQ(configAgain["JIGSAWHIGHLIGHT"], "0");
    EXPECT_EQ(configAgain["BACKGROUNDTYPE"], "2");
    EXPECT_EQ(frameworkAgain["MUSIC VOLUME"], volume);
    EXPECT_EQ(frameworkAgain["PROFILE NAME"], "Ann");
}
