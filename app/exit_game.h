#pragma once
// The single clean way out of the program.

[[noreturn]] void ExitGame(int status = 0);
