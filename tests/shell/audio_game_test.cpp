/*
 * Checks the game object's audio controls: music, sound and speech volumes, switching each on and
 * off, music fades, the music channel's life cycle and the sound-driver choice. The tests use
 * short tone WAV files written into the fixture's music and sound folders. Volumes are integer
 * percentages clamped to 0..100 that reach channels divided by 100, and the Change calls also
 * write the value to the settings and mark them changed. Many checks on what is audible or playing
 * need a real output device. Without one, tests skip, return early or check only the stored
 * values, and the last test runs every call under the None driver to show that nothing plays.
 */
#include "audio_test_support.h"

#include "toolkit/game_sound.h"

#include <chrono>
#include <functional>
#include <thread>

namespace {

using audio_test::AudioGameTest;
using audio_test::WriteToneWav;

// Polls done every 10 ms until it is true or ms milliseconds have passed. It then checks once
// more, so a condition that turns true at the deadline still counts.
bool WaitUntil(const std::function<bool()>& done, int ms = 3000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done() && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return done();
}

class AudioGame : public AudioGameTest {
protected:
    // Loads and starts a music track of the given length on the music channel.
    void StartTrack(double seconds, int looped) {
        WriteToneWav(Music("track.wav"), seconds);
        Game.MusicLoad("track.wav", looped);
        // As the other tests show, MusicPlay's arguments are fade-in, custom volume with 0 for
        // none, and start silent; here all three are off.
        Game.MusicPlay(0, 0, 0);
    }

    std::shared_ptr<TGameSound> Effect(const std::string& file, double seconds) {
        // Writes a tone of the given length to the sound folder and loads it as a game sound.
        WriteToneWav(Sound(file), seconds);
        return TGameSound::Create(Sound(file), 0);
    }
};

TEST_F(AudioGame, VolumeChangesClampAndRewriteTheSettings) {
    Game.MusicSetVolume(150, 0); // start-up style: only the field
    EXPECT_EQ(Game.MusicVolume, 100);
    // With the second argument 0 the value is clamped, but no setting is written and nothing is
    // marked changed.
    EXPECT_EQ(Setting("Music Volume"), "");
    EXPECT_FALSE(ChangeMarked());

    Game.MusicVolume = 95;
    // The change is added to the current value and clamped: 95 + 10 gives 100, which is written as
    // "100" and applied to the channel as 1.0.
    Game.MusicChangeVolume(10);
    EXPECT_EQ(Game.MusicVolume, 100);
    EXPECT_EQ(Setting("Music Volume"), "100");
    EXPECT_TRUE(ChangeMarked());
    EXPECT_FLOAT_EQ(Game.MusicChannel->Volume(), 1.0f);

    Game.SoundVolume = 5;
    // 5 - 10 clamps to 0.
    Game.SoundChangeVolume(-10);
    EXPECT_EQ(Game.SoundVolume, 0);
    EXPECT_EQ(Setting("Sound Volume"), "0");

    // With argument 1, -20 clamps to 0, and the later change of 30 gives a channel volume of 0.3.
    Game.SpeechSetVolume(-20, 1);
    EXPECT_EQ(Game.SpeechVolume, 0);
    Game.SpeechChangeVolume(30);
    EXPECT_EQ(Game.SpeechVolume, 30);
    EXPECT_FLOAT_EQ(Game.SpeechChannel->Volume(), 0.3f);
    EXPECT_EQ(Setting("Speech Volume"), "30");
}

TEST_F(AudioGame, CustomMusicVolumeIsAShareOfTheMusicVolume) {
    Game.MusicVolume = 75;
    WriteToneWav(Music("track.wav"), 1.0);
    Game.MusicLoad("track.wav", 1);
    // Custom volume 50 is a share of MusicVolume 75: 75 * 50 / 100 = 37.5, so the channel gets
    // 0.37.
    Game.MusicPlay(0, 50, 0);
    EXPECT_EQ(Game.GetMusicVolume(), 37); // int(37.5)
    EXPECT_FLOAT_EQ(Game.MusicChannel->Volume(), 0.37f);
    // The share is kept when the music volume changes: 40 * 50 / 100 = 20, which is 0.20.
    Game.MusicSetVolume(40, 0);
    EXPECT_FLOAT_EQ(Game.MusicChannel->Volume(), 0.20f);
    Game.MusicPlay(0, 0, 1); // no custom volume, started silent
    // Without a custom volume GetMusicVolume is MusicVolume itself, yet the channel stays at 0
    // because the track started silent.
    EXPECT_EQ(Game.GetMusicVolume(), 40);
    EXPECT_FLOAT_EQ(Game.MusicChannel->Volume(), 0.0f);
}

TEST_F(AudioGame, ToggleMusicWaitsForTheEndOfPauseButToggleSoundDoesNot) {
    StartTrack(2.0, 1);
    Game.Paused = 1;
    // While Paused, ToggleMusic changes nothing, but ToggleSound still turns sound off and saves
    // "0".
    Game.ToggleMusic();
    EXPECT_EQ(Game.Music, 1);
    EXPECT_EQ(Setting("Music"), ""); // nothing written either
    Game.ToggleSound();
    EXPECT_EQ(Game.Sound, 0);
    EXPECT_EQ(Setting("Sound"), "0");

    Game.Paused = 0;
    Game.ToggleMusic();
    EXPECT_EQ(Game.Music, 0);
    EXPECT_EQ(Setting("Music"), "0");
    // Toggling back on brings the same track back, and it is audible again when a device exists.
    Game.ToggleMusic();
    EXPECT_EQ(Game.Music, 1);
    if (HaveDevice()) {
        EXPECT_TRUE(Game.MusicChannel->Audible());
    }
}

TEST_F(AudioGame, MusicOffBeforeAnyTrackChangesNothing) {
    // With no track loaded, MusicOff returns 0 and leaves Music at 1, and MusicOn returns 0
    // because music is already on.
    EXPECT_EQ(Game.MusicOff(), 0);
    EXPECT_EQ(Game.Music, 1);
    EXPECT_EQ(Game.MusicOn(), 0); // already on
}

TEST_F(AudioGame, PauseKeepsTheTrackWhereItWas) {
    StartTrack(2.0, 1);
    EXPECT_EQ(Game.MusicRestart, 0);
    // MusicOff returns 1 when it silences a track. MusicRestart stays 0, so MusicOn resumes the
    // same channel.
    ASSERT_EQ(Game.MusicOff(), 1);
    EXPECT_EQ(Game.Music, 0);
    EXPECT_EQ(Game.MusicRestart, 0);
    const auto channel = Game.MusicChannel;
    EXPECT_FALSE(channel->Audible());
    ASSERT_EQ(Game.MusicOn(), 1);
    EXPECT_EQ(Game.MusicChannel, channel); // resumed, not restarted
    if (HaveDevice()) {
        EXPECT_TRUE(channel->Audible());
    }
}

TEST_F(AudioGame, AnEndedOneShotTrackStaysSilentWhenMusicComesBack) {
    if (!HaveDevice())
        GTEST_SKIP() << "needs a device to let the track end";
    StartTrack(0.05, 0);
    ASSERT_TRUE(WaitUntil([] { return !Game.MusicChannel->Playing(); }));
    Game.MusicStopped = 1; // what the logic step records when it sees the end
    Game.MusicOff();
    // With MusicStopped set, MusicOn does not start the ended one-shot track again.
    Game.MusicOn();
    EXPECT_FALSE(Game.MusicChannel->Playing());
}

TEST_F(AudioGame, SwitchingMusicOnWithNoTrackSetLoadsNothing) {
    // Music off since start-up: no track was ever set, so there is no "none" file to load.
    Game.Music = 0;
    // MusicOn returns 1 because it did switch music on.
    EXPECT_EQ(Game.MusicOn(), 1);
    EXPECT_EQ(Game.Music, 1);
    EXPECT_EQ(Game.MusicStopped, 1); // lets the rotation start the next track
    EXPECT_EQ(Game.MusicSample, nullptr);
}

TEST_F(AudioGame, MusicLoadOfAMissingTrackIsFatalOnlyWhileMusicIsOn) {
    Game.Music = 0;
    // With music off, the missing file is only recorded as the track name.
    EXPECT_NO_THROW(Game.MusicLoad("absent.ogg", 1));
    EXPECT_EQ(Game.MusicFileName, "absent.ogg");
    Game.Music = 1;
    try {
        // With music on, the same load throws TGameError naming the full path in the music folder.
        Game.MusicLoad("absent.ogg", 1);
        ADD_FAILURE() << "no error raised";
    } catch (const TGameError& error) {
        EXPECT_EQ(std::string(error.what()), "Error loading sample " + Music("absent.ogg"));
    }
}

TEST_F(AudioGame, FadeInRisesFromOneFiftiethToFullIn49Ms) {
    Game.MusicFadeIn = 50;
    WriteToneWav(Music("track.wav"), 1.0);
    Game.MusicLoad("track.wav", 1);
    Game.MusicPlay(1, 0, 0);
    // A fade-in start puts the channel at 1/50 of full volume, 0.02.
    EXPECT_NEAR(Game.MusicChannel->Volume(), 0.02f, 1e-5);
    int ticks = 0;
    // Each MusicFadeInManage call is one tick. The 100-call cap turns a counter that never runs
    // out into a failed count instead of a hang.
    while (Game.MusicFadeInCounter > 0 && ticks < 100) {
        Game.MusicFadeInManage();
        ++ticks;
    }
    EXPECT_EQ(ticks, 10); // 9.8 ticks of 5 ms
    EXPECT_FLOAT_EQ(Game.MusicChannel->Volume(), 1.0f);
}

TEST_F(AudioGame, FadeInWaitsForItsDelay) {
    Game.MusicFadeIn = 50;
    StartTrack(1.0, 1);
    Game.MusicPlay(1, 0, 0);
    // The delay is set after MusicPlay, so it holds back the fade that MusicPlay already set up.
    Game.MusicFadeInDelay = 1.5f;
    const float counter = Game.MusicFadeInCounter;
    Game.MusicFadeInManage(); // 0.5 left: wait
    EXPECT_FLOAT_EQ(Game.MusicFadeInCounter, counter);
    Game.MusicFadeInManage(); // below 0: the fade goes on in this tick
    EXPECT_FLOAT_EQ(Game.MusicFadeInDelay, 0.0f);
    // The tick that takes the delay below 0 resets it to 0 and already lowers the counter by one.
    EXPECT_FLOAT_EQ(Game.MusicFadeInCounter, counter - 1);
}

TEST_F(AudioGame, FadeOutEndsSilentWithTheTrackStillRunning) {
    StartTrack(2.0, 1);
    Game.MusicFadeOutSet(100); // 20 ticks
    Game.MusicFadeOutManage();
    // Each tick lowers the volume by 1/20, so one tick gives 0.95.
    EXPECT_NEAR(Game.MusicChannel->Volume(), 0.95f, 1e-5);
    // Thirty more ticks go past the twenty needed, which shows that the volume stays at 0 and the
    // track keeps running.
    for (int i = 0; i < 30; ++i)
        Game.MusicFadeOutManage();
    EXPECT_FLOAT_EQ(Game.MusicChannel->Volume(), 0.0f);
    if (HaveDevice()) {
        EXPECT_TRUE(Game.MusicChannel->Playing());
    }
}

TEST_F(AudioGame, MusicStopGivesAFreshChannelOnlyWhenOneWasPlaying) {
    const auto idle = Game.MusicChannel;
    // Stopping an idle channel keeps that channel but sets MusicRestart to 1.
    Game.MusicStop();
    EXPECT_EQ(Game.MusicChannel, idle);
    EXPECT_EQ(Game.MusicRestart, 1);
    if (!HaveDevice())
        return;
    StartTrack(2.0, 1);
    const auto playing = Game.MusicChannel;
    // Stopping a playing track stops its channel and replaces it with a new one.
    Game.MusicStop();
    EXPECT_NE(Game.MusicChannel, playing);
    EXPECT_FALSE(playing->Playing());
}

TEST_F(AudioGame, SpeechInterruptsOnlyWhenAskedTo) {
    if (!HaveDevice())
        GTEST_SKIP() << "needs a device for a speech in progress";
    auto first = Effect("first.wav", 2.0);
    auto second = Effect("second.wav", 2.0);
    Game.SpeechVolume = 60;
    Game.SpeechPlay(first, 0);
    EXPECT_EQ(Game.SpeechChannel->Sample(), first->sound);
    EXPECT_FLOAT_EQ(Game.SpeechChannel->Volume(), 0.6f);
    // Without the interrupt flag a second speech is ignored while the first plays, and with the
    // flag it replaces the first.
    Game.SpeechPlay(second, 0);
    EXPECT_EQ(Game.SpeechChannel->Sample(), first->sound);
    Game.SpeechPlay(second, 1);
    EXPECT_EQ(Game.SpeechChannel->Sample(), second->sound);

    // SpeechOff and SpeechOn return 1 when they change the state, and SpeechOn returns 0 when
    // speech is already on.
    EXPECT_EQ(Game.SpeechOff(), 1);
    EXPECT_FALSE(Game.SpeechChannel->Audible());
    EXPECT_EQ(Game.SpeechOn(), 1);
    EXPECT_TRUE(Game.SpeechChannel->Audible());
    EXPECT_EQ(Game.SpeechOn(), 0);
}

TEST_F(AudioGame, GameSoundPlayUsesTheSoundsVolumePitchPanAndTheScreenFade) {
    auto effect = Effect("click.wav", 1.0);
    effect->volume = 0.5f;
    effect->pitch = 1.25f;
    Game.SoundVolume = 80;
    Game.GameFade.Active = 1;
    Game.GameFade.Ratio = 0.5f;
    ChannelPtr channel = platform::AllocChannel();
    effect->PlayInChannel(channel, -0.5f);
    // Volume is the sound's 0.5 times 80 / 100 times fade ratio 0.5, giving 0.2. The pitch becomes
    // the channel's rate and the argument becomes its pan.
    EXPECT_FLOAT_EQ(channel->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(channel->Rate(), 1.25f);
    EXPECT_FLOAT_EQ(channel->Pan(), -0.5f);
    EXPECT_EQ(channel->Sample(), effect->sound);
    if (HaveDevice()) {
        EXPECT_TRUE(channel->Audible());
    }

    ChannelPtr none;
    effect->PlayInChannel(none, 0); // no channel: nothing plays
    EXPECT_EQ(none, nullptr);
}

TEST_F(AudioGame, SoundEffectsStaySilentWhileSoundIsOff) {
    auto effect = Effect("click.wav", 1.0);
    Game.SoundOff();
    ChannelPtr channel = platform::AllocChannel();
    // With sound off none of the three play calls puts a sample on a channel, and
    // SoundPlayReturnChannel leaves the returned pointer null.
    Game.GameSoundPlay(channel, effect, 0);
    Game.SoundPlaySameChannel(channel, effect->sound);
    ChannelPtr returned;
    Game.SoundPlayReturnChannel(returned, effect->sound, 1.0f);
    EXPECT_EQ(channel->Sample(), nullptr);
    EXPECT_EQ(returned, nullptr);
}

TEST_F(AudioGame, SoundPlayReturnChannelLeavesTheOldSoundPlayingQuietly) {
    auto effect = Effect("click.wav", 2.0);
    Game.SoundVolume = 70;
    ChannelPtr channel;
    // Given no channel, SoundPlayReturnChannel allocates one at 70 / 100 with the given rate.
    Game.SoundPlayReturnChannel(channel, effect->sound, 0.8f);
    ASSERT_NE(channel, nullptr);
    const ChannelPtr first = channel;
    EXPECT_FLOAT_EQ(first->Volume(), 0.7f);
    EXPECT_FLOAT_EQ(first->Rate(), 0.8f);
    // Called again with that channel, it hands back a new one while the old channel keeps playing
    // at 0.1.
    Game.SoundPlayReturnChannel(channel, effect->sound, 1.0f);
    EXPECT_NE(channel, first);
    if (HaveDevice()) {
        EXPECT_TRUE(first->Audible());
        EXPECT_FLOAT_EQ(first->Volume(), 0.1f);
    }
}

TEST_F(AudioGame, EscapeSoundPlaysOnItsOwnChannel) {
    WriteToneWav(Sound("buttonclick.wav"), 1.0);
    Game.SetEscapeSound("buttonclick");
    ASSERT_TRUE(Game.EscapeSound);
    // The sound is looked up by name and stored upper-cased.
    EXPECT_EQ(Game.EscapeSound->name, "BUTTONCLICK");
    Game.EscapeSoundPlay();
    EXPECT_EQ(Game.EscapeChannel->Sample(), Game.EscapeSound->sound);
    if (HaveDevice()) {
        EXPECT_TRUE(Game.EscapeChannel->Audible());
    }
    // A name with no file behind it throws TGameError.
    EXPECT_THROW(Game.SetEscapeSound("absent"), TGameError);
}

TEST_F(AudioGame, FailedDriverChoiceIsStoredAsNone) {
    // The test expects this driver to fail, so "None" is stored, saved to the settings and marked
    // changed.
    Game.ChangeSoundDriver("DirectSound", 1);
    EXPECT_EQ(Game.SoundDriver, "None");
    EXPECT_EQ(Setting("Sound Driver"), "None");
    EXPECT_TRUE(ChangeMarked());
    Game.ChangeSoundDriver("OpenAL Generic Software", 0);
    // The outcome depends on whether an OpenAL device exists.
    EXPECT_EQ(Game.SoundDriver, HaveDevice() ? "OpenAL Generic Software" : "None");
}

TEST_F(AudioGame, WithoutADeviceEverythingRunsSilently) {
    Game.ChangeSoundDriver("None", 0);
    EXPECT_EQ(Game.SoundDriver, "None");
    // The pool, sound, speech and music calls below all run under the None driver. Nothing ends up
    // playing, and the pool keeps its 16 entries through SoundStop.
    Game.AllocateAudioChannels();
    Game.ChannelsCreate(16);
    auto effect = Effect("click.wav", 0.5);
    Game.Channels->PlayGameSound(effect, nullptr, 1.0f, 0);
    Game.SoundPlay(effect->sound);
    Game.SpeechPlay(effect, 1);
    StartTrack(0.5, 0);
    Game.MusicOff();
    Game.MusicOn();
    Game.SoundStop();
    EXPECT_FALSE(Game.MusicChannel->Playing());
    EXPECT_EQ(Game.Channels->CountPlaying(), 0);
    EXPECT_EQ(Game.Channels->Entries.size(), 16u);
}

} // namespace
