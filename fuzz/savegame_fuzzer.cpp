// Saved games: the whole file as a play mode reads it (TPlayMode::LoadGame: header, time played,
// level, custom flag, the puzzle as generated, "-", the grid as played), for Fill-in, Jigsaw and
// Cipher. Then what play does with it: the undo copy of the grid, and the game saved again, which
// must load and save to the same file (both grid records, time, level and custom flag).

#include "fuzz_support.h"

#include "modes/game_mode_cipher.h"
#include "modes/game_mode_fillin.h"
#include "modes/game_mode_jigsaw.h"
#include "modes/game_play.h"
#include "platform/clock.h"
#include "puzzle/crossword.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

std::string RecordOf(const TCrossword& grid) {
    std::ostringstream out;
    grid.Save(&out);
    return out.str();
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The game knows the mode from the file's extension. Here the header line names it, so a seed
// keeps its mode while the fuzzer changes the rest of the file.
struct ModeChoice {
    std::shared_ptr<TPlayMode> mode;
    int gameType;
    const char* extension;
};

// A mode as the game starts one: it knows its own type (Fill-in marks the words already placed).
template <class Mode> std::shared_ptr<TPlayMode> Fresh(int gameType) {
    auto mode = std::make_shared<Mode>();
    mode->GameType = gameType;
    return mode;
}

ModeChoice ChooseMode(const uint8_t* data, size_t size) {
    const std::string header(reinterpret_cast<const char*>(data),
                             std::find(data, data + size, '\n') - data);
    if (header.find("Jigsaw") != std::string::npos) {
        return {Fresh<TGameModeJigsaw>(gametype::Jigsaw), gametype::Jigsaw, ".jsave"};
    }
    if (header.find("Cipher") != std::string::npos) {
        return {Fresh<TGameModeCipher>(gametype::Cipher), gametype::Cipher, ".csave"};
    }
    return {Fresh<TGameModeFillin>(gametype::Fillin), gametype::Fillin, ".fsave"};
}

// The undo copy play takes before every move writes the same record as the grid.
void CheckUndoCopy(const TCrossword& grid) {
    fuzz::Check(RecordOf(*grid.Clone()) == RecordOf(grid),
                "the undo copy of a loaded grid differs");
}

// Loads the file the way the game does. Jigsaw's own LoadGame also draws a preview of the level
// named in the file; that is the layout reader's business, not this file's.
void Load(TPlayMode& mode, const std::string& path) {
    mode.TPlayMode::LoadGame(path);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    platform::UseVirtualClock(100000); // the time played is written back exactly
    const ModeChoice choice = ChooseMode(data, size);
    const std::string path = fuzz::WriteInput(std::string("game") + choice.extension, data, size);

    TPlayMode& mode = *choice.mode;
    Load(mode, path);
    fuzz::Check(mode.Crossword != nullptr, "no grid after loading");
    fuzz::Check(mode.OriginalPuzzle && mode.OriginalPuzzle->Crossword,
                "no generated puzzle after loading");
    fuzz::Check(!mode.UndoList, "a loaded game has undo steps");
    CheckUndoCopy(*mode.Crossword);

    const std::string level = GamePlay.CurrentLevel;
    const bool custom = GamePlay.IsCustomLevel;
    fuzz::Check(mode.SaveGame(fuzz::Folder() + "again") == 1, "a loaded game could not be saved");
    const std::string saved = FileText(fuzz::Folder() + "again" + choice.extension);

    ModeChoice other = ChooseMode(reinterpret_cast<const uint8_t*>(saved.data()), saved.size());
    fuzz::Check(other.gameType == choice.gameType, "a saved game names another mode");
    Load(*other.mode, fuzz::Folder() + "again" + choice.extension);
    fuzz::Check(GamePlay.CurrentLevel == level && GamePlay.IsCustomLevel == custom,
                "the level of a saved game does not read back");
    other.mode->SaveGame(fuzz::Folder() + "twice");
    fuzz::Check(FileText(fuzz::Folder() + "twice" + choice.extension) == saved,
                "a saved game does not load and save the same");
    return 0;
}
