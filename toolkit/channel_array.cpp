/*
 * Implements the sound channel pool. Each TGameChannel wraps one platform channel with its volume
 * and hand-out flags, and TChannelArray keeps a list of them with Current marking the entry handed
 * out last. PlayGameSound takes an entry from GetChannel's round-robin scan, records its volume
 * and rebalances every channel. StopGameChannel swaps a stopped entry for a fresh one, and Manage
 * rebalances each frame.
 */
#include "toolkit/channel_array.h"

#include "platform/audio.h"
#include "toolkit/game_services.h"
#include "toolkit/game_sound.h"

#include <algorithm>

std::shared_ptr<TGameChannel> TGameChannel::Create() {
    auto entry = std::make_shared<TGameChannel>();
    entry->Channel = platform::AllocChannel();
    return entry;
}

void TGameChannel::Kill() {
    if (Channel)
        Channel->Stop();
    Channel.reset();
}

namespace {

bool IsPlaying(const TChannelArray::Entry& entry) {
    return entry && entry->Channel && entry->Channel->Playing();
}

bool Available(const TChannelArray::Entry& entry) {
    // Reserved entries are never free; an entry that may be taken over is free even while playing.
    return !entry->Reserved && (entry->PlayWhenFinished == 0 || !IsPlaying(entry));
}

} // namespace

std::shared_ptr<TChannelArray> TChannelArray::Create(int n) {
    auto pool = std::make_shared<TChannelArray>();
    for (int i = 0; i < n; ++i)
        pool->Entries.push_back(TGameChannel::Create());
    if (!pool->Entries.empty())
        pool->Current = pool->Entries.front();
    return pool;
}

TChannelArray::Entry TChannelArray::GetChannel() {
    if (Entries.empty())
        return nullptr;
    auto start = std::find(Entries.begin(), Entries.end(), Current);
    // If Current is no longer in the list, the scan starts from the first entry.
    if (start == Entries.end())
        start = Entries.begin();
    auto it = start;
    for (;;) {
        // Each step moves Current, so a failed search ends with Current back at the start; e.g.
        // with A, B, C and Current A, B and C are tried, then reaching A gives up.
        if (++it == Entries.end())
            it = Entries.begin();
        Current = *it;
        if (it == start)
            return nullptr;
        if (Available(*it))
            return *it;
    }
}

TChannelArray::Entry TChannelArray::PlayGameSound(const std::shared_ptr<TGameSound>& gameSound,
                                                  Entry entry, float volume, float pan) {
    if (!gameSound)
        return nullptr;
    if (!entry)
        entry = GetChannel();
    if (!entry)
        return nullptr;
    entry->OriginalVolume = volume;
    // BalanceVolumes(1) counts this sound as one more playing; e.g. MaxVol 1.5 with two already
    // playing gives 0.5, so the sound gets half its volume.
    gameSound->volume = BalanceVolumes(1) * volume;
    gameSound->PlayInChannel(entry->Channel, pan);
    return entry;
}

void TChannelArray::StopGameChannel(const Entry& entry) {
    if (!entry)
        return;
    if (entry->Channel)
        entry->Channel->Stop();
    auto found = std::find(Entries.begin(), Entries.end(), entry);
    if (found == Entries.end())
        return; // not one of ours: the pool keeps its size
    Entries.erase(found);
    // The pool keeps its size: the fresh entry goes to the back and becomes Current.
    Entries.push_back(TGameChannel::Create());
    Current = Entries.back();
}

float TChannelArray::BalanceVolumes(int extra) {
    const int n = CountPlaying() + extra;
    // Spreads MaxVol over the playing count, capped at 1: with MaxVol 1.5, one sound gets 1, three
    // get 0.5 each.
    const float v = n == 0 ? 1.0f : std::min(1.0f, MaxVol / static_cast<float>(n));
    SetVolume(v);
    return v;
}

void TChannelArray::SetVolume(float v) {
    // The final volume is the entry's own volume times the balance times SoundVolume read as a
    // percentage.
    const float sound = static_cast<float>(GameServices().SoundVolume) / 100.0f;
    for (const Entry& entry : Entries) {
        if (entry->Channel)
            entry->Channel->SetVolume(entry->OriginalVolume * v * sound);
    }
}

int TChannelArray::CountPlaying() const {
    return static_cast<int>(std::count_if(Entries.begin(), Entries.end(), IsPlaying));
}

TChannelArray::Entry TChannelArray::ChannelByIndex(int i) const {
    if (i < 1)
        return nullptr;
    for (const Entry& entry : Entries) {
        // Counts i down, so index 1 is the front entry.
        if (--i == 0)
            return entry;
    }
    return nullptr;
}

void TChannelArray::Kill() {
    for (const Entry& entry : Entries)
        entry->Kill();
    Entries.clear();
    Current.reset();
}
