/*
 * Keeps one generator with a fixed starting seed, shared by SeedRnd, ContinueRndFrom and both
 * range draws.
 */
#include "toolkit/random.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator(12345);
    return generator;
}
} // namespace

void SeedRnd(uint32_t seed) {
    Generator().seed(seed);
}

void ContinueRndFrom(const std::mt19937& generator) {
    Generator() = generator;
}

int Rand(int low, int high) {
    // Swapped bounds are accepted: Rand(5, 2) draws from 2..5.
    if (high < low) {
        std::swap(low, high);
    }
    return std::uniform_int_distribution<int>(low, high)(Generator());
}

float Rnd(float low, float high) {
    if (!(high > low)) {
        return low;
    }
    float value = std::uniform_real_distribution<float>(low, high)(Generator());
    // Float rounding can yield high itself; that value is mapped to low.
    return value < high ? value : low;
}
