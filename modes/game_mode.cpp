#include "modes/game_mode.h"

#include "modes/game_gui.h"
#include "modes/game_play.h"
#include "modes/puzzle_timer.h"
#include "modes/state.h"
#include "platform/clock.h"
#include "platform/system.h"
#include "puzzle/crossword.h"
#include "puzzle/file_errors.h"
#include "puzzle/generation_job.h"
#include "puzzle/grid_draw_context.h"
#include "puzzle/grid_record.h"
#include "puzzle/line_reader.h"
#include "puzzle/puzzle_generation.h"
#include "shell/game.h"
#include "shell/game_text.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/button.h"
#include "toolkit/error_report.h"
#include "toolkit/game_image.h"
#include "toolkit/random.h"
#include "toolkit/text_helpers.h"
#include "toolkit/toolkit_globals.h"

#include <fstream>
#include <sstream>

namespace {
constexpr float HelpBoxX = 653;
constexpr float HelpBoxY = 716;
constexpr float HelpTextY = 700;
constexpr float HelpLineHeight = 25;

std::string Text(const std::string& key) {
    return GameText ? GameText->FindString(key) : key;
}

bool PointerOver(const std::shared_ptr<TButton>& button) {
    return button && button->Active == 1 && button->PointerOver();
}

std::string ReadLine(std::istream& in) {
    std::string line;
    ReadFileLine(in, line);
    return line;
}

int ReadNumberLine(std::istream& in) {
    return gridrecord::ParseInt(ReadLine(in)).value_or(0);
}
} // namespace

// ---- TGameMode ----

int TGameMode::Init(const std::string& /*levelPath*/, int /*isCustom*/) {
    return Clear();
}

int TGameMode::StopHelpMessage() {
    ShowHelpMessage = false;
    return 0;
}

PuzzleOrderPtr TGameMode::OrderNewPuzzle(const std::string& levelPath, int isCustom) {
    Init(levelPath, isCustom);
    return nullptr;
}

PuzzleOrderPtr TGameMode::OrderShuffle() {
    Shuffle();
    return nullptr;
}

// ---- snapshots ----

void TCrosswordUndo::Clear() {
    Crossword = nullptr;
    Base = nullptr;
}

void TCrosswordUndo::SetFromCurrentValues(const TPlayMode& mode) {
    Clear();
    if (mode.Crossword) {
        Crossword = mode.Crossword->Clone();
        // Later steps stand on this copy; it is only ever copied from, never changed.
        Base = std::make_shared<TCrosswordBase>(Crossword);
    }
}

namespace {
// The copy the mode's next step can stand on: its latest step's, or the generated puzzle's.
CrosswordBasePtr LatestBase(const TPlayMode& mode, const TCrosswordUndo* besides) {
    if (mode.UndoList && !mode.UndoList->empty() && mode.UndoList->back().get() != besides)
        if (CrosswordBasePtr base = mode.UndoList->back()->StepBase())
            return base;
    if (mode.OriginalPuzzle && mode.OriginalPuzzle.get() != besides)
        return mode.OriginalPuzzle->StepBase();
    return nullptr;
}
} // namespace

void TCrosswordUndo::SetStepFromCurrentValues(const TPlayMode& mode) {
    Clear();
    if (!mode.Crossword) {
        return;
    }
    const TCrossword& grid = *mode.Crossword;
    if (CrosswordBasePtr base = LatestBase(mode, this); base && State.Take(grid, *base)) {
        Base = std::move(base);
        return;
    }
    // The grid changed beyond play (a loaded game, new walls): a copy of its own, which the
    // following steps can stand on.
    CrosswordPtr copy = grid.Clone();
    auto base = std::make_shared<TCrosswordBase>(copy);
    if (State.Take(grid, *base)) {
        Base = std::move(base);
    } else {
        Crossword = std::move(copy); // a grid a copy cannot match (cells missing)
    }
}

void TCrosswordUndo::SetAsCurrentValues(TPlayMode& mode) const {
    if (Crossword) {
        mode.Crossword = Crossword->Clone();
    } else if (Base) {
        mode.Crossword = Grid(); // a fresh copy of the base with this step applied
    }
}

// A held grid, or a step's base that no other step or snapshot shares, is a fresh deep copy that
// nothing has touched since, so it can stand in for a second copy of itself; anyone else still
// holding it would see it change, so then it is copied.
void TCrosswordUndo::HandOverTo(TPlayMode& mode) {
    if (Crossword && Crossword.use_count() == 1) {
        mode.Crossword = std::move(Crossword);
    } else if (!Crossword && Base && Base.use_count() == 1 && Base->Grid().use_count() == 1) {
        CrosswordPtr grid = Base->Grid();
        Base = nullptr;
        State.ApplyTo(*grid);
        mode.Crossword = std::move(grid);
    } else {
        SetAsCurrentValues(mode);
    }
}

CrosswordPtr TCrosswordUndo::Grid() const {
    if (Crossword || !Base) {
        return Crossword;
    }
    CrosswordPtr grid = Base->Grid()->Clone();
    State.ApplyTo(*grid);
    return grid;
}

// ---- starting, restarting, reshuffling ----

int TPlayMode::Init(const std::string& levelPath, int isCustom) {
    return Finish(OrderNewPuzzle(levelPath, isCustom));
}

int TPlayMode::Shuffle() {
    return Finish(OrderShuffle());
}

int TPlayMode::Finish(PuzzleOrderPtr order) {
    return TakePuzzle(*order, order->Job->Wait());
}

PuzzleOrderPtr TPlayMode::OrderNewPuzzle(const std::string& levelPath, int isCustom) {
    auto order = std::make_shared<TPuzzleOrder>();
    order->LevelPath = levelPath;
    order->IsCustom = isCustom != 0;
    order->NewLevel = true;
    order->Grid = std::make_shared<TCrossword>();
    order->Grid->Init();
    order->Grid->IsLevelEditor = false;
    order->Grid->DrawWordList = true;
    order->Grid->LoadLayout(levelPath);
    order->Grid->UpdateDrawWall();
    return StartOrder(std::move(order));
}

PuzzleOrderPtr TPlayMode::OrderShuffle() {
    auto order = std::make_shared<TPuzzleOrder>();
    order->LevelPath = GamePlay.CurrentLevel;
    order->IsCustom = GamePlay.IsCustomLevel;
    // The puzzle as generated, without the player's moves, as a copy the worker owns: the grid
    // on screen stays as it is until the new one is ready (or the reshuffle is cancelled).
    CrosswordPtr generated = OriginalPuzzle ? OriginalPuzzle->Grid() : Crossword;
    if (generated) {
        order->Grid = generated->Clone();
    } else {
        order->Grid = std::make_shared<TCrossword>();
        order->Grid->Init();
        order->Grid->DrawWordList = true;
        order->Grid->LoadLayout(order->LevelPath);
        order->Grid->UpdateDrawWall();
    }
    return StartOrder(std::move(order));
}

namespace {
void ClearWordMarks(TCrossword& grid) {
    for (auto& column : grid.Cells) {
        for (const CellPtr& cell : column) {
            if (cell) {
                cell->IsFirstCellInSolutionHorizontal = false;
                cell->IsFirstCellInSolutionVertical = false;
                cell->ClearWordLinks();
            }
        }
    }
}
} // namespace

// Everything the worker needs is drawn or copied here, on the game thread: its grid, the seed
// of its generator and the mode's part. It touches nothing else.
PuzzleOrderPtr TPlayMode::StartOrder(PuzzleOrderPtr order) {
    order->UnreadableFile = std::make_shared<std::string>();
    order->Random = std::make_shared<TGenerationRandom>();
    auto work = [grid = order->Grid, path = order->LevelPath, seed = GenerationSeed(),
                 parts = ModeParts(), random = order->Random,
                 unreadable = order->UnreadableFile](const std::atomic<bool>& cancel) {
        ClearWordMarks(*grid);
        // A board with an unfilled cell ("?") cannot be played any more than no board at all:
        // the player could never complete it, and the cipher key has no number for "?".
        if (generate::Puzzle(*grid, path, seed, *random, &cancel) != 0) {
            return generation::GaveUp;
        }
        if (parts && !parts(*grid, *random, *unreadable)) {
            return generation::GaveUp;
        }
        return generation::Ready;
    };
    order->Job = std::make_shared<TGenerationJob>(std::move(work));
    return order;
}

int TPlayMode::TakePuzzle(TPuzzleOrder& order, int result) {
    if (order.Random) {
        ContinueRndFrom(*order.Random);
    }
    if (order.UnreadableFile && !order.UnreadableFile->empty()) {
        ReportFileError("Could Not Read File", *order.UnreadableFile);
    }
    if (order.NewLevel) {
        GamePlay.CurrentLevel = order.LevelPath;
        GamePlay.IsCustomLevel = order.IsCustom;
        Clear();
        OriginalPuzzle = nullptr;
        TakeNewLevel(order.LevelPath);
    }
    ClearUndoes();
    State.Clear();
    if (result != generation::Ready) {
        GenerationFailed = true;
        if (order.NewLevel) {
            Crossword = order.Grid; // the layout without a board: nothing is drawn or played
        }
        return generation::GaveUp;
    }
    GenerationFailed = false;
    Crossword = order.Grid;
    PrepareShuffledPuzzle();
    AddOriginalUndo();
    return generation::Ready;
}

int TPlayMode::Clear() {
    // The old grid is simply let go: its cells and words only link to each other weakly, so
    // emptying it first (a whole new set of cells and walls) bought nothing.
    Crossword = std::make_shared<TCrossword>();
    Crossword->Init();
    Crossword->IsLevelEditor = false;
    Crossword->DrawWordList = true;
    ClearUndoes();
    StartPuzzleTimer();
    ShowHelpMessage = true;
    return 0;
}

int TPlayMode::Reset() {
    if (OriginalPuzzle) {
        OriginalPuzzle->SetAsCurrentValues(*this);
    }
    Crossword->UpdateDrawWall();
    StartPuzzleTimer();
    ClearUndoes();
    State.Clear();
    ShowHelpMessage = true;
    return 0;
}

// ---- undo ----

int TPlayMode::AddUndo() {
    auto snapshot = std::make_shared<TCrosswordUndo>();
    snapshot->SetStepFromCurrentValues(*this);
    if (!UndoList) {
        UndoList = std::make_shared<std::vector<UndoPtr>>();
    }
    UndoList->push_back(snapshot);
    return 0;
}

int TPlayMode::Undo() {
    if (!UndoList || UndoList->empty()) {
        return 0;
    }
    UndoPtr last = std::move(UndoList->back());
    UndoList->pop_back();
    // An undone step is gone for good, so its grid is taken rather than copied.
    last->HandOverTo(*this);
    return 0;
}

int TPlayMode::AddOriginalUndo() {
    OriginalPuzzle = std::make_shared<TCrosswordUndo>();
    OriginalPuzzle->SetFromCurrentValues(*this);
    return 0;
}

int TPlayMode::ClearUndoes() {
    UndoList = nullptr;
    return 0;
}

// ---- frame ----

int TPlayMode::Logic() {
    if (GenerationFailed || !Crossword) {
        return 0;
    }
    if (!GridDrawContextProvider) {
        InstallPlayContext();
    }
    if (!State.disableButtons) {
        // Held here: a rule may replace the mode's grid (undo) while the old one is running.
        CrosswordPtr grid = Crossword;
        grid->Logic();
    }
    ManageAnimations();
    return 0;
}

int TPlayMode::Draw() {
    if (GenerationFailed || !Crossword) {
        return 0;
    }
    // A new puzzle is about to replace this one: the game screen fades out towards itself.
    const TGameFade& fade = Game.GameFade;
    if (fade.Active && fade.Out && Game.DestinationTScreen &&
        Game.DestinationTScreen == Game.CurrentTScreen) {
        return 0;
    }
    Crossword->Draw();
    if (!State.stateFinished) {
        DrawHelpMessage();
    }
    return 0;
}

std::string TPlayMode::HelpMessageKey(bool& highlighted) const {
    highlighted = false;
    const bool eraser = HasClearMode() && GamePlay.ClearMode;
    if (PointerOver(GameGUI.MusicButton)) {
        return "Music Button Information";
    }
    if (PointerOver(GameGUI.MenuButton)) {
        return "Menu Button Information";
    }
    if (PointerOver(GameGUI.HintButton)) {
        return "Hint Button Information";
    }
    if (PointerOver(GameGUI.UndoButton)) {
        return "Undo Button Information";
    }
    if (PointerOver(GameGUI.CheckButton)) {
        return "Check Button Information";
    }
    if (!eraser && PointerOver(GameGUI.ClearButton)) {
        return "Clear Button Information";
    }
    if (PointerOver(GameGUI.HighlightButton)) {
        return "Highlight Button Information";
    }
    highlighted = true;
    if (eraser) {
        return "Clear Information";
    }
    if (ShowHelpMessage) {
        return HelpTextKey();
    }
    highlighted = false;
    return "";
}

int TPlayMode::DrawHelpMessage() {
    bool highlighted = false;
    std::string key = HelpMessageKey(highlighted);
    if (!key.empty()) {
        DrawTextMessage(key, highlighted);
    }
    return 0;
}

int TPlayMode::DrawTextMessage(const std::string& textKey, bool highlighted) {
    if (ImageBank) {
        if (auto back = ImageBank->Find(highlighted ? "helptextback2" : "helptextback")) {
            back->Draw(HelpBoxX, HelpBoxY);
        }
    }
    if (!BitmapFont25) {
        return 0;
    }
    float y = HelpTextY;
    for (const std::string& line : SplitLines(Text(textKey))) {
        DrawBitmapText(line, HelpBoxX, y, *BitmapFont25, 0, 0, 0, 1);
        y += HelpLineHeight;
    }
    return 0;
}

// ---- saved games ----

int TPlayMode::SaveGame(const std::string& path) {
    const std::string file = path + SaveExtension();
    if (!platform::WriteFileAtomic(file, SavedGameRecord())) {
        ShowError(Text("Could Not Create File") + file + "'", 1);
        return 0;
    }
    return 1;
}

std::string TPlayMode::SavedGameRecord() const {
    // The current grid stands in for the generated one when there is none (never in play).
    const CrosswordPtr& original =
        OriginalPuzzle && OriginalPuzzle->Crossword ? OriginalPuzzle->Crossword : Crossword;
    std::ostringstream out;
    // The time played, not the clock since the start: saving happens from the in-game menu,
    // while the timer stands.
    out << SaveHeader() << "\r\n"
        << PuzzleElapsedTime() << "\r\n"
        << GamePlay.CurrentLevel << "\r\n"
        << (GamePlay.IsCustomLevel ? 1 : 0) << "\r\n";
    original->Save(&out);
    out << "-\r\n";
    Crossword->Save(&out);
    return out.str();
}

int TPlayMode::LoadSaveGame(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ShowError(Text("Could Not Read File") + path + "'", 1);
        return 0;
    }
    Clear();
    ReadLine(in); // header
    const int elapsed = ReadNumberLine(in);
    PuzzleStartTime = platform::MilliSecs() - elapsed;
    GamePlay.CurrentLevel = ReadLine(in);
    GamePlay.IsCustomLevel = ReadNumberLine(in) != 0;
    bool whole = Crossword->Load(&in, GameType) == 1;
    ReadLine(in); // "-"
    AddOriginalUndo();
    Clear();
    PuzzleStartTime = platform::MilliSecs() - elapsed;
    whole = Crossword->Load(&in, GameType) == 1 && whole;
    if (!whole) {
        // A damaged or cut file would be an empty grid that counts as solved at once: refused.
        ClearUndoes();
        Clear();
        return 0;
    }
    GenerationFailed = false;
    return 1;
}

int TPlayMode::LoadGame(const std::string& path) {
    if (!LoadSaveGame(path)) {
        return 0;
    }
    Crossword->UpdateDrawWall();
    return 1;
}

int TPlayMode::AllWordsEntered() const {
    return Crossword && Crossword->DoesAllSolutionWordsMatchEnteredWord() ? 1 : 0;
}

int TPlayMode::FlashWrongLetters() {
    if (!Crossword)
        return 0;
    for (const auto& column : Crossword->Cells)
        for (const CellPtr& cell : column)
            if (cell && cell->Contents == grid::Letter && !cell->CurrentLetter.empty() &&
                cell->CurrentLetter != cell->CorrectLetter)
                cell->StartIncorrectAnimation();
    return 0;
}
