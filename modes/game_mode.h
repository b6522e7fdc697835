#pragma once
// The mode contract the play controller drives, and the common behaviour of the three play modes:
// the grid, its undo history, the puzzle as generated, help box, saving and loading.

#include "puzzle/crossword_play_state.h"
#include "puzzle/grid_types.h"

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

class TCrosswordHighScoreList;
class TGenerationJob;

namespace gametype {
constexpr int Editor = 1;
constexpr int Fillin = 2;
constexpr int Jigsaw = 3;
constexpr int Cipher = 4;
} // namespace gametype

// Results of starting or reshuffling a puzzle.
namespace generation {
constexpr int Ready = 0;  // the puzzle is generated and play can start
constexpr int GaveUp = 2; // no usable board: the caller shows the message and leaves play
} // namespace generation

// Text key of the message shown when a level could not be generated.
constexpr const char* GenerationFailedTextKey = "Generation Failed";

// A new puzzle for a mode (a level started or a reshuffle), being built on a worker thread into a
// grid of its own. The game thread keeps off Grid until the job has finished, then hands the
// order to the mode's TakePuzzle, which swaps the grid in.
struct TPuzzleOrder {
    std::string LevelPath;
    bool IsCustom = false;
    bool NewLevel = false; // Init rather than Shuffle
    CrosswordPtr Grid;
    std::shared_ptr<std::string> UnreadableFile; // set by the worker: a file it could not read
    std::shared_ptr<std::mt19937> Random;        // the generation's generator, handed to the game's
    std::shared_ptr<TGenerationJob> Job;
};
using PuzzleOrderPtr = std::shared_ptr<TPuzzleOrder>;

// The mode's own part of a new puzzle (cipher key, jigsaw pieces), run on the worker with the
// generation's generator. False when a file it needs cannot be read (its path in unreadable).
using ModePartsBuilder =
    std::function<bool(TCrossword& grid, std::mt19937& random, std::string& unreadable)>;

class TGameMode {
public:
    int GameType = 0;
    bool ShowHelpMessage = false;
    // The last Init or Shuffle could not build a complete puzzle. The mode then takes no input
    // and draws nothing; the caller reports it and goes back to the level list.
    bool GenerationFailed = false;

    virtual ~TGameMode() = default;

    virtual int AddUndo() { return 0; }
    virtual int Check() { return 0; }
    virtual int Clear() { return 0; }
    virtual int Draw() { return 0; }
    virtual std::shared_ptr<TCrosswordHighScoreList> GetHighscoreList() { return nullptr; }
    virtual int Init(const std::string& levelPath, int isCustom);
    virtual int IsGameFinished() { return 0; }
    // 1 when the saved game was loaded, 0 when it was refused (it did not read back completely).
    virtual int LoadGame(const std::string& /*path*/) { return 0; }
    virtual int Logic() { return 0; }
    virtual int Reset() { return 0; }
    virtual int ResetHintTimer(int /*value*/) { return 0; }
    virtual int SaveGame(const std::string& /*path*/) { return 0; }
    virtual int Shuffle() { return 0; }
    virtual int StopHelpMessage();
    virtual int Undo() { return 0; }

    // Init and Shuffle in two halves, for building on a worker: the order starts the worker
    // (none when the mode has nothing to build; the work is then done already), TakePuzzle
    // takes the finished order's grid on the game thread and returns what Init or Shuffle would.
    virtual PuzzleOrderPtr OrderNewPuzzle(const std::string& levelPath, int isCustom);
    virtual PuzzleOrderPtr OrderShuffle();
    virtual int TakePuzzle(TPuzzleOrder& /*order*/, int result) { return result; }
};

// One undo step. The puzzle as generated is held as a whole deep copy of the grid. A step of play
// holds only what moves change (letters, jigsaw places, word marks, pieces, cipher tables)
// against a grid copy it shares with the steps before it, which is all a move can reach; a step
// whose grid differs from that copy in anything else gets a copy of its own to stand on.
// TFillinUndo, TJigsawUndo and TCipherUndo are the same shape, so they share this class.
class TCrosswordUndo {
public:
    CrosswordPtr Crossword; // the whole grid, or none when the step holds only the play state

    void Clear();
    // Holds a deep copy of the mode's grid (the puzzle as generated).
    void SetFromCurrentValues(const class TPlayMode& mode);
    // Holds the mode's grid as a step of play: only what moves change, against the grid copy
    // the mode's latest step or generated puzzle stands on when the rest of the grid matches it.
    void SetStepFromCurrentValues(const TPlayMode& mode);
    // Gives the mode a new deep copy of the grid the snapshot stands for.
    void SetAsCurrentValues(TPlayMode& mode) const;
    // For a snapshot about to be dropped: the same as SetAsCurrentValues, but a grid no one
    // else can see is given to the mode instead of being copied.
    void HandOverTo(TPlayMode& mode);
    // The grid the snapshot stands for: the held grid itself, or a new copy for a step.
    CrosswordPtr Grid() const;
    // The grid copy a following step can stand on, or none.
    const CrosswordBasePtr& StepBase() const { return Base; }

private:
    CrosswordBasePtr Base; // the copy a step stands on; for a whole grid, that grid
    TCrosswordPlayState State;
};
using TFillinUndo = TCrosswordUndo;
using TJigsawUndo = TCrosswordUndo;
using TCipherUndo = TCrosswordUndo;
using UndoPtr = std::shared_ptr<TCrosswordUndo>;

// What Fill-in, Jigsaw and Cipher have in common. Each mode supplies its rules through the
// virtual operations and the few hooks at the end.
class TPlayMode : public TGameMode {
public:
    CrosswordPtr Crossword;
    UndoPtr OriginalPuzzle;
    std::shared_ptr<std::vector<UndoPtr>> UndoList; // oldest first; none until the first AddUndo

    // Init and Shuffle return generation::Ready, or generation::GaveUp (GenerationFailed set).
    // Both are their order and TakePuzzle with a wait between.
    int AddUndo() override;
    int Clear() override;
    int Draw() override;
    int Init(const std::string& levelPath, int isCustom) override;
    int LoadGame(const std::string& path) override;
    int Logic() override;
    int Reset() override;
    int SaveGame(const std::string& path) override;
    // The saved-game file's contents: time played, level, custom flag, the puzzle as generated
    // (the undo start) and the grid as played.
    std::string SavedGameRecord() const;
    int Shuffle() override;
    int Undo() override;
    PuzzleOrderPtr OrderNewPuzzle(const std::string& levelPath, int isCustom) override;
    PuzzleOrderPtr OrderShuffle() override;
    int TakePuzzle(TPuzzleOrder& order, int result) override;

    virtual int AddOriginalUndo();
    virtual int ClearUndoes();
    virtual int DrawHelpMessage();
    virtual int DrawTextMessage(const std::string& textKey, bool highlighted);
    virtual int LoadSaveGame(const std::string& path);
    virtual int ManageAnimations() { return 0; }

    // Shared by the letter modes (Fill-in, Cipher): solved when every slot reads a word of the
    // list, and the check flashes every entered letter that differs from the solution.
    int AllWordsEntered() const;
    int FlashWrongLetters();

    // The text key DrawHelpMessage shows now, or "" when the help box stays empty.
    std::string HelpMessageKey(bool& highlighted) const;

protected:
    // Mode hooks.
    virtual std::string SaveExtension() const = 0;      // ".fsave", ".jsave", ".csave"
    virtual std::string SaveHeader() const = 0;         // first line of the saved game
    virtual std::string HelpTextKey() const = 0;        // "Fillin Information" ...
    virtual bool HasClearMode() const { return false; } // Fill-in and Cipher: the eraser
    // Game thread, after a new puzzle has been swapped in (cipher: the given letters).
    virtual int PrepareShuffledPuzzle() { return 0; }
    // Worker thread: the cipher key or the jigsaw pieces; none for Fill-in.
    virtual ModePartsBuilder ModeParts() const { return nullptr; }
    // Game thread, when a new level's puzzle is taken (Jigsaw: the preview image).
    virtual void TakeNewLevel(const std::string& /*levelPath*/) {}

private:
    PuzzleOrderPtr StartOrder(PuzzleOrderPtr order);
    int Finish(PuzzleOrderPtr order);
};
