// The engine's own generator: seeding makes the stream repeatable, and the draws the shuffle
// takes modulo a list's length spread over the whole list.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/engine_state.h"

namespace {

std::vector<EngineRandom::result_type> Draws(EngineRandom& random, int count) {
    std::vector<EngineRandom::result_type> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random());
    return draws;
}

TEST(EngineRandomTest, SeedingRestartsTheSameStreamAndSeedsDiffer) {
    EngineRandom a;
    EngineRandom b;
    a.seed(42);
    b.seed(42);
    std::vector<EngineRandom::result_type> first = Draws(a, 100);
    EXPECT_EQ(first, Draws(b, 100));
    a.seed(42);
    EXPECT_EQ(Draws(a, 100), first);
    b.seed(43);
    EXPECT_NE(Draws(b, 100), first);
}

TEST(EngineRandomTest, DrawsModuloAListLengthReachEveryPlaceEvenly) {
    EngineRandom random;
    random.seed(1);
    for (unsigned length : {2u, 7u, 26u, 1000u}) {
        std::vector<int> hits(length, 0);
        const int perPlace = 200;
        for (unsigned i = 0; i < length * perPlace; ++i)
            ++hits[random() % length];
        for (int count : hits) {
            EXPECT_GT(count, perPlace / 2) << "length " << length;
            EXPECT_LT(count, perPlace * 2) << "length " << length;
        }
    }
}

} // namespace
