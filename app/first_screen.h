#pragma once
// The screen start-up hands over to.

#include <memory>

class TScreen;

std::shared_ptr<TScreen> CreateFirstScreen();
