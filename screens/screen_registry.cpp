/*
 * Holds the shared pointers to each of the game's screens, all starting empty until something
 * assigns them.
 */
#include "screens/screen_registry.h"

#include "shell/screen.h"

std::shared_ptr<TScreen> TitleScreen;
std::shared_ptr<TScreen> GameScreen;
std::shared_ptr<TScreen> PlayScreen;
std::shared_ptr<TScreen> FillinPlayScreen;
std::shared_ptr<TScreen> JigsawPlayScreen;
std::shared_ptr<TScreen> CipherPlayScreen;
std::shared_ptr<TScreen> OptionsScreen;
std::shared_ptr<TScreen> HighScoreScreen;
std::shared_ptr<TScreen> HelpScreen;
