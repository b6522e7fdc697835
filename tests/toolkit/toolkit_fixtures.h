#pragma once
// Shared set-up for the toolkit tests: 5 ms logic ticks at normal speed, whole ticks.

#include "shell/game.h"
#include "toolkit/globals.h"

#include <gtest/gtest.h>

class TickTest : public ::testing::Test {
protected:
    void SetUp() override {
        Game.FixedRateLogic.MS = 5;
        Game.CurrentSpeed = 1;
        Delta = 1;
    }
    void TearDown() override { Delta = 1; }
};
