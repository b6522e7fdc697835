#pragma once
// The shared pool of sound-effect channels: handed out round-robin, with the volume of
// everything playing balanced when many sounds play at once.

#include <list>
#include <memory>
#include <string>

namespace platform {
class AudioChannel;
}
class TGameSound;

class TGameChannel {
public:
    std::shared_ptr<platform::AudioChannel> Channel;
    std::string name;
    int Reserved = 0;         // 1 = never handed out by the pool
    int PlayWhenFinished = 1; // 1 = handed out only when not playing; 0 = may be taken over
    float OriginalVolume = 1.0f;

    // A new entry with a newly allocated channel.
    static std::shared_ptr<TGameChannel> Create();
    // Stops the channel when there is one and drops it.
    void Kill();
};

class TChannelArray {
public:
    using Entry = std::shared_ptr<TGameChannel>;

    std::list<Entry> Entries;
    float MaxVol = 1.5f;
    Entry Current; // the entry handed out last

    static std::shared_ptr<TChannelArray> Create(int n);

    // The next free entry after Current, round-robin; none when a whole round finds nothing
    // (the entry handed out last is not looked at, so a pool of one never hands one out).
    Entry GetChannel();
    // Plays the sound on the given entry, or on GetChannel() when entry is none; returns the
    // entry used, or none when the pool is full (the sound is dropped).
    Entry PlayGameSound(const std::shared_ptr<TGameSound>& gameSound, Entry entry, float volume,
                        float pan);
    // Stops the entry's channel and replaces the entry with a fresh one, which becomes Current.
    void StopGameChannel(const Entry& entry);
    float BalanceVolumes(int extra);
    void SetVolume(float v);
    int CountPlaying() const;
    Entry ChannelByIndex(int i) const; // counting from 1; none past the end
    void Manage() { BalanceVolumes(0); }
    void Kill();
};
