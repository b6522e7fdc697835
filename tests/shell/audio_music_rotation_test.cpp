/*
 * Checks MusicNext, which plays the tracks of MusicBank in turn on the game's music channel. SetUp
 * copies one OGG test tone to two music files and loads both into MusicBank. It then sets the
 * globals MusicRotation, MusicIndex and MusicCount for a two-track rotation. TearDown puts these
 * globals back to one track with rotation off, because they outlive each test. MusicNext(1) forces
 * the track at MusicIndex to start, while MusicNext(0) moves on only once Game.MusicStopped is
 * set; either way MusicIndex advances and wraps back to 1 past MusicCount.
 */
#include "audio_test_support.h"

#include "shell/music_rotation.h"
#include "toolkit/game_sound.h"

#include <chrono>
#include <thread>

namespace {

using audio_test::AudioGameTest;
namespace fs = std::filesystem;

class AudioMusicRotation : public AudioGameTest {
protected:
    void SetUp() override {
        AudioGameTest::SetUp();
        for (const char* track : {"music1.ogg", "music2.ogg"}) {
            fs::copy_file(audio_test::TestData("audio_tone_mono.ogg"), Music(track));
            // The tracks are loaded without platform::SOUND_STREAM, and the streamed test reloads
            // them with it.
            MusicBank->Load(track, 0.0f, 1.0f, "", 0);
        }
        MusicRotation = 1;
        MusicIndex = 1;
        MusicCount = 2;
    }
    void TearDown() override {
        MusicRotation = 0;
        MusicIndex = 1;
        MusicCount = 1;
        AudioGameTest::TearDown();
    }
};

TEST_F(AudioMusicRotation, WaitsForTheEndOfTheTrackUnlessForced) {
    // Without force nothing starts before any track has played, so the name stays "none".
    MusicNext(0);
    EXPECT_EQ(Game.MusicName, "none");
    MusicNext(1);
    EXPECT_EQ(Game.MusicFileName, "music1.ogg");
    EXPECT_EQ(Game.MusicName, "music1.ogg");
    EXPECT_EQ(Game.MusicSample, MusicBank->Find("MUSIC1")->sound);
    // Rotation tracks play once, not looped, and MusicIndex now points at the next track.
    EXPECT_EQ(Game.MusicLooped, 0);
    EXPECT_EQ(Game.MusicRestart, 0);
    EXPECT_EQ(MusicIndex, 2);
    MusicNext(0); // still playing
    EXPECT_EQ(Game.MusicFileName, "music1.ogg");
}

TEST_F(AudioMusicRotation, TheNextTrackFollowsWhenOneEnds) {
    MusicNext(1);
    if (HaveDevice()) {
        // A quarter-second track really ends on its own.
        for (int i = 0; i < 300 && Game.MusicChannel->Playing(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(Game.MusicChannel->Playing());
    }
    Game.MusicStopped = 1; // what the logic step records on seeing the end
    MusicNext(0);
    EXPECT_EQ(Game.MusicFileName, "music2.ogg");
    // Starting the next track clears MusicStopped.
    EXPECT_EQ(Game.MusicStopped, 0);
    EXPECT_EQ(MusicIndex, 1); // past MusicCount: back to the first
    if (HaveDevice()) {
        EXPECT_TRUE(Game.MusicChannel->Audible());
    }

    Game.MusicStopped = 1;
    MusicNext(0);
    EXPECT_EQ(Game.MusicFileName, "music1.ogg");
}

// The game's own tracks are long enough to be streamed: a streamed track too is seen to end, and
// the next one follows.
TEST_F(AudioMusicRotation, AStreamedTrackEndsAndTheNextFollows) {
    for (const char* track : {"music1", "music2"}) {
        MusicBank->Load(std::string(track) + ".ogg", 0.0f, 1.0f, "", platform::SOUND_STREAM);
        // Reloading under the same names leaves Find returning the streamed sounds, so the
        // rotation plays those.
        ASSERT_TRUE(MusicBank->Find(track)->sound->IsStreamed());
    }
    MusicNext(1);
    if (HaveDevice()) {
        EXPECT_TRUE(Game.MusicChannel->Playing());
        for (int i = 0; i < 300 && Game.MusicChannel->Playing(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_FALSE(Game.MusicChannel->Playing());
    }
    Game.MusicStopped = 1;
    MusicNext(0);
    EXPECT_EQ(Game.MusicFileName, "music2.ogg");
    if (HaveDevice()) {
        EXPECT_TRUE(Game.MusicChannel->Audible());
    }
}

TEST_F(AudioMusicRotation, OneTrackRepeatsAfterEachEnding) {
    // With MusicCount 1 the index wraps straight back to 1, so the same track plays again after
    // each ending.
    MusicCount = 1;
    MusicNext(1);
    EXPECT_EQ(MusicIndex, 1);
    Game.MusicStopped = 1;
    MusicNext(0);
    EXPECT_EQ(Game.MusicFileName, "music1.ogg");
    EXPECT_EQ(MusicIndex, 1);
}

TEST_F(AudioMusicRotation, NothingHappensWithRotationOrMusicOff) {
    // With rotation off, or with music off, even a forced MusicNext does nothing and leaves
    // MusicIndex unchanged.
    MusicRotation = 0;
    MusicNext(1);
    EXPECT_EQ(Game.MusicFileName, "none");
    MusicRotation = 1;
    Game.Music = 0;
    MusicNext(1);
    EXPECT_EQ(Game.MusicFileName, "none");
    EXPECT_EQ(MusicIndex, 1);
}

TEST_F(AudioMusicRotation, SwitchingMusicOnLateStartsTheRotation) {
    Game.Music = 0; // the player had music off at start-up
    MusicNext(1);   // the title screen's forced start does nothing
    // Switching music on sets MusicStopped, as MusicOn does, so the next unforced MusicNext starts
    // the first track.
    Game.ToggleMusic();
    EXPECT_EQ(Game.Music, 1);
    MusicNext(0); // the next frame
    EXPECT_EQ(Game.MusicFileName, "music1.ogg");
    EXPECT_EQ(Game.MusicRestart, 0);
}

TEST_F(AudioMusicRotation, AMissingTrackIsFatal) {
    // Index 3 names a third track that was never copied, so loading it throws TGameError.
    MusicCount = 3;
    MusicIndex = 3;
    EXPECT_THROW(MusicNext(1), TGameError);
}

} // namespace
