/*
 * Tests for the sound bank and the ambient sound player, each run in the fresh audio folder that
 * AudioGameTest prepares. The sound bank tests write tone WAVs or copy Ogg test data into the
 * sound folder, load them by name, then look them up and check the stored name, pitch, volume,
 * sample rate and looping. Missing entries and unreadable files must raise TGameError with a fixed
 * message. The ambient tests fill a TAmbientSounds and replace its Roll with a scripted sequence.
 * They then call Init, and Manage once per tick, to see when a chance roll is made and which
 * channel gets a sample.
 */
#include "audio_test_support.h"

#include "shell/ambient_sounds.h"
#include "toolkit/audio_loading.h"
#include "toolkit/game_sound.h"

#include <fstream>
#include <functional>
#include <vector>

namespace {

using audio_test::AudioGameTest;
using audio_test::WriteToneWav;
namespace fs = std::filesystem;

// Runs the action and returns the message of the TGameError it throws, or an empty string when it
// returns normally, so a test can compare exact error text in one EXPECT_EQ; other exception types
// are not caught and fail the test.
std::string ErrorText(const std::function<void()>& action) {
    try {
        action();
    } catch (const TGameError& error) {
        return error.what();
    }
    return "";
}

class AudioSoundBank : public AudioGameTest {};

TEST_F(AudioSoundBank, NamesWithoutExtensionAreWavAndLookUpIgnoresCase) {
    WriteToneWav(Sound("buttonclick.wav"), 0.1);
    fs::copy_file(audio_test::TestData("audio_tone_mono.ogg"), Sound("applause.ogg"));
    // A name without an extension gets ".wav", so "buttonclick" reads buttonclick.wav; the third
    // load reuses that file under the alias "Cheer" with 1 as its last argument, and that entry is
    // expected to loop.
    EXPECT_EQ(SoundBank->Load("buttonclick", 1.0f, 1.0f, "", 0), 0);
    SoundBank->Load("applause.ogg", 0.5f, 0.75f, "", 0);
    SoundBank->Load("buttonclick", 1.0f, 1.0f, "Cheer", 1);

    auto click = SoundBank->Find("ButtonClick");
    ASSERT_TRUE(click);
    EXPECT_EQ(click->name, "BUTTONCLICK");
    // 22050 is WriteToneWav's default rate, so this shows the WAV file was read.
    EXPECT_EQ(click->sound->Pcm().sampleRate, 22050);
    auto applause = SoundBank->Find("APPLAUSE");
    EXPECT_FLOAT_EQ(applause->pitch, 0.5f);
    EXPECT_FLOAT_EQ(applause->volume, 0.75f);
    EXPECT_EQ(applause->sound->Pcm().sampleRate, 8000); // the Ogg file, not a WAV
    auto cheer = SoundBank->Find("cheer");
    EXPECT_EQ(cheer->name, "CHEER");
    EXPECT_TRUE(cheer->sound->Looping());
    // Three loads give three entries: the aliased load adds its own entry instead of replacing
    // BUTTONCLICK.
    EXPECT_EQ(SoundBank->Sounds.size(), 3u);
}

TEST_F(AudioSoundBank, MissingOrDamagedSoundsAreFatal) {
    EXPECT_EQ(ErrorText([] { SoundBank->Find("nothing"); }),
              "Sound 'NOTHING' was not found in the SoundBank");
    EXPECT_EQ(ErrorText([] { SoundBank->Load("absent", 1, 1, "", 0); }),
              "Error loading sample " + Sound("absent.wav"));
    // A few bytes that begin like a WAV file but stop short; loading them must fail with the same
    // message as a missing file, both through the bank and through LoadSoundChecked.
    const char broken[] = {'R', 'I', 'F', 'F', 16,  0,   0,   0, 'W',
                           'A', 'V', 'E', 'f', 'm', 't', ' ', 9};
    std::ofstream(Sound("broken.wav"), std::ios::binary).write(broken, sizeof broken);
    EXPECT_EQ(ErrorText([] { SoundBank->Load("broken", 1, 1, "", 0); }),
              "Error loading sample " + Sound("broken.wav"));
    EXPECT_EQ(ErrorText([this] { LoadSoundChecked(Sound("broken.wav"), 0); }),
              "Error loading sample " + Sound("broken.wav"));
}

TEST_F(AudioSoundBank, PathsGetTheirSlash) {
    TSoundBank bank;
    bank.SetPath("data/sound");
    EXPECT_EQ(bank.Path, "data/sound/");
    bank.SetPath("data/music/");
    EXPECT_EQ(bank.Path, "data/music/");
    // A trailing backslash is accepted as the separator, so no slash is added after it.
    bank.SetPath("data\\music\\");
    EXPECT_EQ(bank.Path, "data\\music\\");
}

TEST_F(AudioSoundBank, GameAssetsLoadWithOneStepEach) {
    for (const char* wav : {"buttonclick.wav", "buttonmo.wav", "buttonclick2.wav"})
        WriteToneWav(Sound(wav), 0.05);
    for (const char* ogg : {"buttonclick3.ogg", "applause.ogg"})
        fs::copy_file(audio_test::TestData("audio_tone_mono.ogg"), Sound(ogg));
    fs::copy_file(audio_test::TestData("audio_tone_stereo.ogg"), Music("music1.ogg"));
    int steps = 0;
    // LoadSoundAssets calls the callback once per step; the five sound files and one music file
    // written above are expected to give six steps.
    LoadSoundAssets([&] { ++steps; });
    EXPECT_EQ(steps, 6);
    EXPECT_EQ(SoundBank->Sounds.size(), 5u);
    EXPECT_TRUE(SoundBank->Find("buttonclick3"));
    EXPECT_FLOAT_EQ(MusicBank->Find("music1")->pitch, 0.0f);
}

class AudioAmbient : public AudioGameTest {
protected:
    void SetUp() override {
        AudioGameTest::SetUp();
        for (int i = 0; i < 3; ++i)
            WriteToneWav(Sound("wind" + std::to_string(i) + ".wav"), 0.5);
        // Sixteen channels, so the tests can inspect single channels by index.
        Game.ChannelsCreate(16);
    }
};

TEST_F(AudioAmbient, TriesOncePerIntervalWithTheGivenChance) {
    TAmbientSounds ambient;
    ambient.Fill(Game.SoundPath + "wind", 3, ".wav");
    ASSERT_EQ(ambient.TotalSounds, 3);
    EXPECT_EQ(ambient.Sounds[2]->name, "WIND2");
    // Scripted Roll results, used in order: 40 for the first chance check, 3 to choose the sound,
    // and 41 for the next chance check.
    std::vector<int> rolls = {40, 3, 41};
    std::vector<int> asked;
    ambient.Roll = [&](int n) {
        asked.push_back(n);
        const int r = rolls.front();
        rolls.erase(rolls.begin());
        return r;
    };
    // 100 divided by the 5 ms tick set up by AudioGameTest gives the 20 ticks; 40 is the chance
    // that a roll out of 100 must not exceed.
    ambient.Init(100, 40); // 20 ticks
    EXPECT_EQ(ambient.SoundCounterMax, 20);
    for (int i = 0; i < 19; ++i)
        ambient.Manage();
    EXPECT_TRUE(asked.empty());
    ambient.Manage(); // the 20th tick: 40 <= 40, then sound number 3
    EXPECT_EQ(asked, (std::vector<int>{100, 3}));
    // A roll of 3 out of 3 picks the third sound, Sounds[2], which is expected in channel index 2.
    EXPECT_EQ(Game.Channels->ChannelByIndex(2)->Channel->Sample(), ambient.Sounds[2]->sound);
    for (int i = 0; i < 20; ++i)
        ambient.Manage(); // 41 > 40: nothing plays
    EXPECT_EQ(asked, (std::vector<int>{100, 3, 100}));
    // The 41 roll played nothing, so the next channel stays empty.
    EXPECT_EQ(Game.Channels->ChannelByIndex(3)->Channel->Sample(), nullptr);
}

TEST_F(AudioAmbient, HoldsAtMostTwentySoundsAndSurvivesKill) {
    TAmbientSounds ambient;
    // The same sound is added 25 times; additions beyond MAX_SOUNDS are dropped.
    auto sound = TGameSound::Create(Sound("wind0.wav"), 0);
    for (int i = 0; i < 25; ++i)
        ambient.AddSound(sound);
    EXPECT_EQ(ambient.TotalSounds, TAmbientSounds::MAX_SOUNDS);
    // Kill clears the stored sounds but keeps TotalSounds, so Manage must cope with null entries.
    ambient.Kill();
    EXPECT_EQ(ambient.TotalSounds, TAmbientSounds::MAX_SOUNDS);
    EXPECT_EQ(ambient.Sounds[0], nullptr);
    ambient.Roll = [](int) { return 1; };
    // 5 is a single 5 ms tick and the chance is 100, so the first Manage rolls and would play a
    // sound that still existed.
    ambient.Init(5, 100);
    ambient.Manage(); // a cleared sound is skipped, not played
    EXPECT_EQ(Game.Channels->CountPlaying(), 0);
}

} // namespace
