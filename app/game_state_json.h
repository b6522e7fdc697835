#pragma once
// The game's state as JSON for the script harness's "state" command.

#include <string>

std::string GameStateJson();
