/*
 * Holds the shared keyboard arrays and a 256-slot ring of typed characters. Reading a key hit
 * clears it and reading a character removes it, so each press or character is reported only once.
 */
#include "toolkit/globals.h"

float Delta = 0;
int FlipSync = 1;
int StartTime = 0;
std::array<int, 256> KeyHits{};
std::array<int, 256> KeysDown{};
TCharQueue CharQueue;

bool TCharQueue::Push(int code) {
    // Waiting counts unread codes; both counters index modulo 256, so the queue is full at 256
    // unread.
    if (Waiting() >= static_cast<int>(Codes.size())) {
        return false;
    }
    Codes[WriteCount % Codes.size()] = code;
    ++WriteCount;
    return true;
}

int TCharQueue::Pop() {
    if (Waiting() <= 0) {
        return 0;
    }
    int code = Codes[ReadCount % Codes.size()];
    ++ReadCount;
    // Resetting both counters once everything is read keeps them from growing without bound.
    if (ReadCount == WriteCount) {
        Clear();
    }
    return code;
}

namespace {
bool ValidKey(int key) {
    return key >= 0 && key < 256;
}
} // namespace

int GameKeyHit(int key) {
    if (!ValidKey(key) || KeyHits[key] == 0) {
        return 0;
    }
    KeyHits[key] = 0;
    return 1;
}

int GameKeyDown(int key) {
    return ValidKey(key) ? KeysDown[key] : 0;
}

int GameGetChar() {
    return CharQueue.Pop();
}

int FirstKeyHit() {
    for (int key = 0; key < 256; ++key) {
        if (KeyHits[key] == 1) {
            return key;
        }
    }
    return -1;
}

void FlushKeys() {
    KeyHits.fill(0);
    KeysDown.fill(0);
    CharQueue.Clear();
}
