#pragma once
// Solvers for the tests: each finishes a puzzle through the mode's own input paths, the way a
// player would, and leaves it to the game to notice the finished puzzle.

class TGameModeCipher;
class TGameModeFillin;
class TGameModeJigsaw;

// Gives every letter that is not yet on its number to its number by selecting a cell and typing
// the letter (one undo step per letter). Needs play input to be open (State.disableButtons clear).
void SolveCipher(TGameModeCipher& mode);

// Carries every piece that is not in its place to its place with the clicks a player would make
// (one undo step per piece). Needs play input to be open (State.disableButtons clear).
void SolveJigsaw(TGameModeJigsaw& mode);

// Puts every word into its own slot the way a drop from the list does (one undo step per word).
void SolveFillin(TGameModeFillin& mode);
