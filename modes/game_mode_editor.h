#pragma once
// The hidden layout editor: the player paints letter cells and blocks on the 17 x 17 area, checks
// that the shape can be filled with words and stores it as a layout file to play as a custom
// level. The buttons and dialogs around it belong to the in-game interface.

#include "modes/game_mode.h"
#include "puzzle/grid_types.h"

#include <memory>
#include <random>
#include <string>

class TDialog;

// Results of IsLayoutValid.
namespace layoutcheck {
constexpr int Valid = 0;
constexpr int UnusedCells = 1; // a letter cell no word of three or more fills
constexpr int Unsolvable = 2;  // generation gave up
constexpr int Empty = 3;       // nothing painted
constexpr int NotValid = 4;    // the layout could not even be written for the test
constexpr int Pending = -1;    // the test fill has still to run
} // namespace layoutcheck

class TGenerationJob;

// A fillability check: the layout as written for the test, and the grid the test fill goes into,
// which the worker owns while it runs.
struct TLayoutCheck {
    int Answer = layoutcheck::Pending;
    std::string TemporaryPath;
    CrosswordPtr TestGrid;
    std::shared_ptr<std::mt19937> Random; // the test fill's generator, handed to the game's
};

class TGameModeEditor : public TGameMode {
public:
    static constexpr int GridStep = 15; // pointer snapping of GetPositionX/Y
    // The editable window: everything outside is darkened.
    static constexpr float BoundsLeft = 316, BoundsTop = 109;
    static constexpr float BoundsRight = 891, BoundsBottom = 659;

    CrosswordPtr Crossword;
    std::shared_ptr<TDialog> SaveGameManager;   // spare: the in-game interface owns the chooser
    std::shared_ptr<TDialog> SaveGameNameInput; // spare: the in-game interface owns the prompt
    bool UseGrid = true;
    int CellContents = grid::Letter; // the brush

    TGameModeEditor();

    int Check() override { return 0; }
    int Clear() override;
    int Draw() override;
    int Init(const std::string& levelPath, int isCustom) override; // an empty layout
    int Logic() override;

    void DrawBounds() const;
    void DrawMouseCell() const;
    void DrawTextMessage() const;
    int GetPositionX() const;
    int GetPositionY() const;
    static int GetGridX(int v);
    static int GetGridY(int v);
    // layoutcheck::Valid, or why the layout cannot be saved. Waits for the test fill.
    int IsLayoutValid();
    // The check in steps, so the test fill can run on a worker. Prepare (game thread) writes the
    // layout for the test and answers what needs no fill; Start sets the worker filling;
    // Finish (game thread, with the fill's result) gives the answer.
    std::shared_ptr<TLayoutCheck> PrepareLayoutCheck();
    static std::shared_ptr<TGenerationJob> StartLayoutCheck(const TLayoutCheck& check);
    static int FinishLayoutCheck(const TLayoutCheck& check, int generated);

    // The text key of the message for a check result.
    static std::string LayoutCheckTextKey(int result);
    // Writes the layout; 1 written, 0 not (reported as a fatal error by the layout writer).
    int SaveLayout(const std::string& path) const;
    // Reads a layout into a fresh editable grid.
    int LoadLayout(const std::string& path);
    // profile folder + "layout.temp": the layout under test.
    static std::string TemporaryLayoutPath();

    // Painting at a pointer position, as one frame of Logic does.
    void PaintAt(float x, float y);
    void EraseAt(float x, float y);
    void SwitchBrush();

private:
    CellPtr PaintableCellAt(float x, float y) const;
};
