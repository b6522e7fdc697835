#pragma once
// The long-lived screens. Start-up creates each one once; screens name each other through these
// when they ask for a change of screen, so only the base type is needed here.

#include <memory>

class TScreen;

extern std::shared_ptr<TScreen> TitleScreen;
extern std::shared_ptr<TScreen> GameScreen;
extern std::shared_ptr<TScreen> PlayScreen;
extern std::shared_ptr<TScreen> FillinPlayScreen;
extern std::shared_ptr<TScreen> JigsawPlayScreen;
extern std::shared_ptr<TScreen> CipherPlayScreen;
extern std::shared_ptr<TScreen> OptionsScreen;
extern std::shared_ptr<TScreen> HighScoreScreen;
extern std::shared_ptr<TScreen> HelpScreen;
