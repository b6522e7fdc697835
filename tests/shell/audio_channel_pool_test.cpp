/*
 * Checks TChannelArray, the pool of entries from which game sounds take a channel. Entries are
 * numbered from 1, and Current holds the entry handed out last. GetChannel walks forward
 * round-robin from Current, skipping busy and reserved entries, and never returns the entry it
 * started from. PlayGameSound takes a channel this way unless it is given an entry, then sets the
 * channel volume from SoundVolume, a balance of MaxVol over the number of playing sounds capped at
 * 1, and the requested volume. Tests that need channels actually playing skip themselves or stop
 * early when no audio device is present.
 */
#include "audio_test_support.h"

#include "toolkit/game_sound.h"

#include <vector>

namespace {

using audio_test::AudioGameTest;
using Entry = TChannelArray::Entry;

class AudioChannelPool : public AudioGameTest {
protected:
    void SetUp() override {
        AudioGameTest::SetUp();
        // A three-second tone keeps a channel busy for the length of any test.
        audio_test::WriteToneWav(Sound("long.wav"), 3.0);
        longSound_ = TGameSound::Create(Sound("long.wav"), 0);
    }

    // Starts the long sound straight on an entry's channel, bypassing the pool's choice.
    void Occupy(const Entry& entry) {
        // Playing the sound directly leaves Reserved, PlayWhenFinished and Current as they were,
        // so the pool sees a busy channel it did not hand out.
        entry->Channel->Cue(longSound_->sound);
        entry->Channel->Resume();
    }

    std::shared_ptr<TGameSound> longSound_;
};

TEST_F(AudioChannelPool, APoolOfOneNeverHandsOutItsChannel) {
    auto pool = TChannelArray::Create(1);
    // Searching starts after Current and stops when it reaches Current again, so a pool of one has
    // nothing to try and PlayGameSound plays nothing.
    EXPECT_EQ(pool->GetChannel(), nullptr);
    EXPECT_EQ(pool->PlayGameSound(longSound_, nullptr, 1.0f, 0), nullptr);
    EXPECT_EQ(pool->CountPlaying(), 0);
}

TEST_F(AudioChannelPool, ChannelsAreHandedOutRoundRobin) {
    auto pool = TChannelArray::Create(3);
    const Entry first = pool->ChannelByIndex(1), second = pool->ChannelByIndex(2),
                third = pool->ChannelByIndex(3);
    // A new pool's Current is entry 1, so the first hand-out is entry 2 and the round wraps after
    // entry 3 back to entry 1.
    EXPECT_EQ(pool->Current, first);
    EXPECT_EQ(pool->GetChannel(), second);
    EXPECT_EQ(pool->GetChannel(), third);
    EXPECT_EQ(pool->GetChannel(), first);
    EXPECT_EQ(pool->Current, first);
    // Indexes run from 1 to the pool size, so 0 and size + 1 give nullptr.
    EXPECT_EQ(pool->ChannelByIndex(4), nullptr);
    EXPECT_EQ(pool->ChannelByIndex(0), nullptr);
}

TEST_F(AudioChannelPool, BusyReservedAndTakeOverChannels) {
    if (!HaveDevice())
        GTEST_SKIP() << "needs a device for busy channels";
    auto pool = TChannelArray::Create(4);
    const Entry e1 = pool->ChannelByIndex(1), e2 = pool->ChannelByIndex(2),
                e3 = pool->ChannelByIndex(3), e4 = pool->ChannelByIndex(4);
    Occupy(e2);
    e3->Reserved = 1;
    EXPECT_EQ(pool->GetChannel(), e4); // e2 busy, e3 reserved
    Occupy(e4);
    Occupy(e1);
    EXPECT_EQ(pool->GetChannel(), nullptr); // the round ends back at e4
    // Clearing PlayWhenFinished is what lets a playing entry be chosen.
    e2->PlayWhenFinished = 0;
    EXPECT_EQ(pool->GetChannel(), e2); // may be taken over while playing
}

TEST_F(AudioChannelPool, AFullPoolDropsTheSound) {
    if (!HaveDevice())
        GTEST_SKIP() << "needs a device for busy channels";
    auto pool = TChannelArray::Create(3);
    std::vector<Entry> used;
    for (int i = 0; i < 3; ++i)
        used.push_back(pool->PlayGameSound(longSound_, nullptr, 1.0f, 0));
    // Three sounds take entries 2, 3 and 1 in turn, which leaves Current at entry 1.
    EXPECT_EQ(used, (std::vector<Entry>{pool->ChannelByIndex(2), pool->ChannelByIndex(3),
                                        pool->ChannelByIndex(1)}));
    EXPECT_EQ(pool->CountPlaying(), 3);
    // Even a free channel is not found when it is the one handed out last.
    pool->Current->Channel->Stop();
    EXPECT_EQ(pool->PlayGameSound(longSound_, nullptr, 1.0f, 0), nullptr);
    // A given entry is used whatever it is doing.
    EXPECT_EQ(pool->PlayGameSound(longSound_, used[0], 1.0f, 0), used[0]);
}

TEST_F(AudioChannelPool, VolumesAreBalancedWhenManySoundsPlay) {
    Game.SoundVolume = 50;
    auto pool = TChannelArray::Create(4);
    // Channel volume is SoundVolume / 100 times the balance times the entry's OriginalVolume.
    pool->MaxVol = 2;
    EXPECT_FLOAT_EQ(pool->BalanceVolumes(0), 1.0f); // nothing playing
    // With nothing playing the balance is 1, so entry 1 gets 0.5 * 1 * 1.
    EXPECT_FLOAT_EQ(pool->ChannelByIndex(1)->Channel->Volume(), 0.5f);
    pool->ChannelByIndex(3)->OriginalVolume = 0.5f;
    // Without a device nothing counts as playing, so the balanced figures below cannot be reached.
    if (!HaveDevice())
        return;
    for (int i = 1; i <= 4; ++i)
        Occupy(pool->ChannelByIndex(i));
    EXPECT_FLOAT_EQ(pool->BalanceVolumes(1), 0.4f); // 2 / (4 + 1)
    // 0.5 * 0.4 * 1 = 0.2, and for entry 3 with OriginalVolume 0.5, 0.5 * 0.4 * 0.5 = 0.1.
    EXPECT_FLOAT_EQ(pool->ChannelByIndex(1)->Channel->Volume(), 0.2f);
    EXPECT_FLOAT_EQ(pool->ChannelByIndex(3)->Channel->Volume(), 0.1f);
}

TEST_F(AudioChannelPool, PlayGameSoundBalancesIntoTheSoundsVolume) {
    Game.SoundVolume = 100;
    auto pool = TChannelArray::Create(16);
    pool->MaxVol = 16;
    // The requested 0.5 is stored as OriginalVolume. The sound's volume becomes 0.5 * balance 1,
    // and the channel gets 100 / 100 * 0.5 with the given pan.
    const Entry entry = pool->PlayGameSound(longSound_, nullptr, 0.5f, 0.25f);
    ASSERT_NE(entry, nullptr);
    EXPECT_FLOAT_EQ(entry->OriginalVolume, 0.5f);
    EXPECT_FLOAT_EQ(longSound_->volume, 0.5f); // balance 1 until a 17th sound
    EXPECT_FLOAT_EQ(entry->Channel->Volume(), 0.5f);
    EXPECT_FLOAT_EQ(entry->Channel->Pan(), 0.25f);
}

TEST_F(AudioChannelPool, StoppingAnEntryReplacesIt) {
    auto pool = TChannelArray::Create(3);
    const Entry second = pool->ChannelByIndex(2), third = pool->ChannelByIndex(3);
    const auto oldChannel = second->Channel;
    Occupy(second);
    // The old channel is stopped and the entry removed. A new entry with a new channel is appended
    // and becomes Current, so the pool keeps its size and entry 3 moves to index 2.
    pool->StopGameChannel(second);
    EXPECT_FALSE(oldChannel->Playing());
    EXPECT_EQ(pool->Entries.size(), 3u);
    EXPECT_EQ(pool->ChannelByIndex(2), third); // the new entry goes to the end
    EXPECT_EQ(pool->ChannelByIndex(3), pool->Current);
    EXPECT_NE(pool->Current, second);
    EXPECT_NE(pool->Current->Channel, nullptr);

    // An entry that is not in the pool is stopped but does not grow the pool.
    auto stranger = TGameChannel::Create();
    pool->StopGameChannel(stranger);
    EXPECT_EQ(pool->Entries.size(), 3u);
}

TEST_F(AudioChannelPool, KillEmptiesThePool) {
    // ChannelsCreate builds the game's pool with MaxVol equal to its size.
    Game.ChannelsCreate(16);
    EXPECT_FLOAT_EQ(Game.Channels->MaxVol, 16.0f);
    EXPECT_EQ(Game.Channels->Entries.size(), 16u);
    auto entry = Game.Channels->ChannelByIndex(5);
    // ChannelsKill drops the pool and clears the entries' channels, so entry 5, held here, has no
    // channel left.
    Game.ChannelsKill();
    EXPECT_EQ(Game.Channels, nullptr);
    EXPECT_EQ(entry->Channel, nullptr);
}

TEST_F(AudioChannelPool, SoundStopGivesEveryEntryAFreshChannel) {
    Game.ChannelsCreate(4);
    auto entry = Game.Channels->ChannelByIndex(1);
    const auto old = entry->Channel;
    Occupy(entry);
    // SoundStop stops the playing channel and gives the same entry object a new channel, keeping
    // the entry count.
    Game.SoundStop();
    EXPECT_FALSE(old->Playing());
    EXPECT_NE(entry->Channel, old);
    EXPECT_EQ(Game.Channels->Entries.size(), 4u);
}

} // namespace
