#pragma once
// A fresh game object with its audio set up in a private folder: sound and music folders with
// generated tones, the settings file there too, and errors raised instead of ending the process.

#include "platform/audio.h"
#include "shell/game.h"
#include "shell/ini_file.h"
#include "toolkit/channel_array.h"
#include "toolkit/error_report.h"
#include "toolkit/sound_bank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace audio_test {

namespace fs = std::filesystem;

inline void PutLE(std::ofstream& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// A 16-bit mono sine tone as a WAV file.
inline void WriteToneWav(const fs::path& path, double seconds, int rate = 22050) {
    const auto frames = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    PutLE(out, 36 + frames * 2, 4);
    out.write("WAVEfmt ", 8);
    PutLE(out, 16, 4);
    PutLE(out, 1, 2);
    PutLE(out, 1, 2);
    PutLE(out, static_cast<std::uint32_t>(rate), 4);
    PutLE(out, static_cast<std::uint32_t>(rate) * 2, 4);
    PutLE(out, 2, 2);
    PutLE(out, 16, 2);
    out.write("data", 4);
    PutLE(out, frames * 2, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        PutLE(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(9000 * std::sin(i * 0.2))),
              2);
}

inline fs::path TestData(const std::string& name) {
    return fs::path(__FILE__).parent_path().parent_path() / "data" / name;
}

class AudioGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0); // when run by hand outside CTest
        platform::SetAudioDriver(platform::DefaultAudioDriverName());
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("lm-audio-" + std::to_string(getpid()) + "-" +
                                               info->test_suite_name() + "-" + info->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_ / "sound");
        fs::create_directories(folder_ / "music");

        Game = TQuorvantaGame();
        Game.SubPath = folder_.string() + "/";
        Game.Ini->FileName = (folder_ / "settings").string();
        Game.SoundPath = (folder_ / "sound").string() + "/";
        Game.MusicPath = (folder_ / "music").string() + "/";
        Game.FixedRateLogic.Init(); // 5 ms ticks
        Game.MusicFadeIn = 0;       // as the game sets it
        Game.AllocateAudioChannels();
        Delta = 1.0f;

        savedInGameMessages_ = InGameMessages;
        savedErrorLog_ = ErrorLogEnabled;
        InGameMessages = 0; // ShowError throws TGameError
        ErrorLogEnabled = 0;
        SoundBank = std::make_shared<TSoundBank>();
        MusicBank = std::make_shared<TSoundBank>();
        SoundBank->SetPath(Game.SoundPath);
        MusicBank->SetPath(Game.MusicPath);
    }

    void TearDown() override {
        Game.Kill();
        Game = TQuorvantaGame();
        SoundBank = std::make_shared<TSoundBank>();
        MusicBank = std::make_shared<TSoundBank>();
        InGameMessages = savedInGameMessages_;
        ErrorLogEnabled = savedErrorLog_;
        platform::SetAudioDriver(platform::DefaultAudioDriverName());
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }

    bool HaveDevice() const { return platform::AudioDeviceOpen(); }

    std::string Sound(const std::string& file) const { return (folder_ / "sound" / file).string(); }
    std::string Music(const std::string& file) const { return (folder_ / "music" / file).string(); }

    // The framework settings file's value for a key, "" when the file or key is missing.
    std::string Setting(const std::string& key) const {
        return IniFileReadValue(Game.Ini->Path(), key);
    }
    bool ChangeMarked() const { return fs::exists(folder_ / "inichanged.dat"); }

    fs::path folder_;
    int savedInGameMessages_ = 1;
    int savedErrorLog_ = 1;
};

} // namespace audio_test
