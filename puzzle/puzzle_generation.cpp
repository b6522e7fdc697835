// Turning a layout into a puzzle: the word-fill engine fills the slots, the letters go into the
// cells, the words are named and sorted, and boards that use a word twice are refused. Cipher
// puzzles then get their key, Jigsaw puzzles are cut into pieces and laid out in the tray.

#include "puzzle/puzzle_generation.h"

#include "engine/word_fill.h"
#include "platform/clock.h"
#include "puzzle/crossword.h"
#include "puzzle/file_errors.h"
#include "puzzle/jigsaw_cut.h"
#include "puzzle/layout_file.h"
#include "puzzle/piece_shape.h"
#include "shell/debug_log.h"
#include "shell/game.h"
#include "toolkit/random.h"

#include <algorithm>
#include <array>
#include <exception>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {
// Failed attempts before generation gives up. The engine itself is bounded in time, so this
// bounds the whole wait behind the generating screen.
constexpr int AttemptBound = 10;

// Tray of the Jigsaw pieces: up to four columns beside the grid, centred in the tray's panel,
// with room between the pieces for their rims and shadows so that each reads as one object.
// TrayStartX, TrayStartY are the centre of a piece's top-left cell; the bottom keeps the pieces
// inside the panel.
constexpr float TrayStartX = 44, TrayStartY = 65;
constexpr float TrayColumnStep = 108;
constexpr float TrayBottom = 770;
constexpr float TrayPieceGap = 10;
constexpr int TrayColumns = 4;
// A template that never fits is laid out afresh this many times; the last layout is then kept,
// spilling into further columns, so every piece still has a place.
constexpr int TrayLayoutBound = 200;
constexpr int TemplateCount = 10;

using Board = std::array<char, kFillBufferSize>;

// Copies an engine board into the cells. The engine writes its rows as wide as the layout's rows,
// so a narrower layout is read with that width; cells beyond the engine's board are empty ones.
// Returns whether it held an unfilled cell ("?"), or the board's size cannot be known.
bool CopyBoard(TCrossword& grid, const Board& board, const std::string& layoutPath) {
    int width = 0;
    int height = 0;
    if (!FillBoardSize(layoutPath.c_str(), &width, &height)) {
        return true;
    }
    bool unfilled = false;
    for (int y = 1; y <= grid::Inner; ++y) {
        std::string row;
        for (int x = 1; x <= grid::Inner; ++x) {
            const bool onBoard = x <= width && y <= height;
            char ch = onBoard ? board[static_cast<size_t>((y - 1) * width + (x - 1))] : '.';
            row += ch;
            if (ch != '#') {
                grid.Cells[x][y]->CorrectLetter = std::string(1, ch);
            }
            if (ch == '?') {
                unfilled = true;
            }
        }
        DebugLog(row);
    }
    return unfilled;
}

bool HasDuplicateWord(const TCrossword& grid) {
    std::string previous;
    for (const WordPtr& word : grid.Words) {
        if (word->CorrectWord == previous) {
            DebugLog("Duplicate!");
            return true;
        }
        previous = word->CorrectWord;
    }
    return false;
}

// After giving up the grid keeps nothing of a refused board.
void ForgetBoard(TCrossword& grid) {
    grid.ClearWordsList();
    for (auto& column : grid.Cells) {
        for (const CellPtr& cell : column) {
            if (cell) {
                cell->CorrectLetter.clear();
            }
        }
    }
}

bool Stopped(const std::atomic<bool>* cancel) {
    return cancel && cancel->load(std::memory_order_relaxed);
}

// One attempt: true when an accepted board is in the grid. unfilled is only ever set.
bool GenerationAttempt(TCrossword& grid, const std::string& layoutPath, Board& board,
                       bool& unfilled, uint32_t seed, TGenerationRandom& random,
                       const std::atomic<bool>* cancel) {
    DebugLog("Attempting generation.");
    try {
        random.seed(seed);
        if (GenerateFill(layoutPath.c_str(), board.data(), seed, cancel) == 0) {
            return false;
        }
        grid.ClearWordsList();
        if (CopyBoard(grid, board, layoutPath)) {
            unfilled = true;
        }
        for (const WordPtr& word : grid.Words) {
            word->CorrectWord = word->GetCellsCorrectString();
        }
        grid.SortWords();
        return !HasDuplicateWord(grid);
    } catch (const std::exception&) {
        DebugLog("Catched Generation exception!");
        return false;
    }
}

// One pass of the tray layout. False when the pieces ran out of columns and the layout must
// start again; with spill the pass never restarts and uses further columns instead. A piece is
// placed by the rows and columns its cells really take, so a piece without cells in its first
// row or column neither leaves a hole nor reaches into its neighbour.
bool LayOutTray(std::vector<PiecePtr>& pieces, bool spill, TGenerationRandom& random) {
    float x = TrayStartX;
    float y = TrayStartY;
    int column = 1;
    const int count = static_cast<int>(pieces.size());
    std::vector<bool> placed(pieces.size(), false);
    for (int place = 0; place < count; ++place) {
        int index = 0;
        do {
            index = generate::Draw(random, 0, count - 1);
        } while (placed[index]);
        placed[index] = true;
        const PiecePtr& piece = pieces[index];
        const pieceshape::Extent extent = pieceshape::ExtentOf(*piece);
        const float height = static_cast<float>(grid::CellSize * extent.rows);
        if (y + height + TrayPieceGap >= TrayBottom) {
            x += TrayColumnStep;
            y = TrayStartY;
            ++column;
            if (column > TrayColumns && !spill) {
                return false;
            }
        }
        piece->OriginalX = x - static_cast<float>(grid::CellSize * extent.left);
        piece->OriginalY = y - static_cast<float>(grid::CellSize * extent.top);
        piece->MoveCellsTo(piece->OriginalX, piece->OriginalY);
        y += height + TrayPieceGap;
    }
    return true;
}
} // namespace

uint32_t GenerationSeed() {
    return static_cast<uint32_t>(platform::MilliSecs());
}

namespace {
// The first attempt uses the seed itself; a retry must not repeat the attempt that failed. Never
// 0, which would make the engine take the clock.
uint32_t AttemptSeed(uint32_t seed, int attempt) {
    const uint32_t value = seed + static_cast<uint32_t>(attempt) * 0x9E3779B9u;
    return value != 0 ? value : 1;
}
} // namespace

int generate::Draw(TGenerationRandom& random, int low, int high) {
    if (high < low) {
        std::swap(low, high);
    }
    return std::uniform_int_distribution<int>(low, high)(random);
}

int generate::Puzzle(TCrossword& grid, const std::string& layoutPath, uint32_t seed,
                     TGenerationRandom& random, const std::atomic<bool>* cancel) {
    grid.CreateEmptyWordsList();
    Board board{};
    bool unfilled = false;
    for (int failed = 0; failed < AttemptBound && !Stopped(cancel); ++failed) {
        if (GenerationAttempt(grid, layoutPath, board, unfilled, AttemptSeed(seed, failed), random,
                              cancel)) {
            if (Stopped(cancel)) {
                break; // nobody waits for this board any more
            }
            return unfilled ? 1 : 0;
        }
    }
    ForgetBoard(grid);
    return 2;
}

void generate::Ciphers(TCrossword& grid, TGenerationRandom& random) {
    grid.Ciphers.fill(0);
    grid.CurrentCiphers.fill("");
    grid.CurrentCipherNumbers.fill("");
    grid.AvailableCiphers.fill(0);
    grid.UsedCiphers.clear();
    std::array<bool, 26> taken{};
    for (int letter = 0; letter < 26; ++letter) {
        int number = 0;
        do {
            number = Draw(random, 0, 25);
        } while (taken[number]);
        taken[number] = true;
        grid.Ciphers[letter] = number;
    }
    for (int x = 0; x < grid::Size; ++x) {
        for (int y = 0; y < grid::Size; ++y) {
            const CellPtr& cell = grid.Cells[x][y];
            if (!cell || cell->Contents != grid::Letter || cell->CorrectLetter.size() != 1) {
                continue;
            }
            const char letter = cell->CorrectLetter[0];
            // Only "A" to "Z" have a number; anything else would index outside the key.
            if (letter < 'A' || letter > 'Z') {
                continue;
            }
            const int index = letter - 'A';
            const int number = grid.Ciphers[index] + 1;
            cell->CipherLetter = std::to_string(number);
            std::string used = cell->CorrectLetter + (number < 10 ? "0" : "") + cell->CipherLetter;
            auto& list = grid.UsedCiphers;
            if (std::find(list.begin(), list.end(), used) == list.end()) {
                list.push_back(used);
            }
            grid.AvailableCiphers[index] = 1;
        }
    }
}

std::string generate::JigsawTemplateFolder() {
    return Game.DataPrefix + "layouts/templates/";
}

bool generate::Jigsaw(TCrossword& grid, TGenerationRandom& random,
                      const std::string& templateFolder, std::string& unreadable) {
    const int number = Draw(random, 1, TemplateCount);
    const std::string path = templateFolder + LevelNumberText(number) + "." + layoutfile::Extension;
    // Read here rather than through LoadJigsawTemplate: a missing file is reported by the game
    // thread, never from the worker.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        unreadable = path;
        return false;
    }
    grid.ReadJigsawTemplateText(in);
    jigsaw::CutToPuzzleShape(grid);
    for (const PiecePtr& piece : grid.JigsawList) {
        piece->OriginalX = 0;
        piece->OriginalY = 0;
        piece->Location = TJigsawPiece::InTray;
    }
    bool fitted = false;
    for (int layout = 0; layout < TrayLayoutBound && !fitted; ++layout) {
        fitted = LayOutTray(grid.JigsawList, false, random);
    }
    if (!fitted) {
        DebugLog("Jigsaw pieces do not fit the tray; keeping the last layout.");
        LayOutTray(grid.JigsawList, true, random);
    }
    grid.SetCellsJigsawPosition();
    return true;
}

// The game thread's forms: they leave the game's generator where generation left it.
int TCrossword::GeneratePuzzle(const std::string& layoutPath) {
    TGenerationRandom random;
    const int result = generate::Puzzle(*this, layoutPath, GenerationSeed(), random, nullptr);
    ContinueRndFrom(random);
    return result;
}

namespace {
// A generator that goes on from the game's, and gives its place back afterwards.
struct TBorrowedRandom {
    TGenerationRandom Random{static_cast<uint32_t>(Rand(0, std::numeric_limits<int>::max()))};
    ~TBorrowedRandom() { ContinueRndFrom(Random); }
};
} // namespace

int TCrossword::GenerateCiphers() {
    TBorrowedRandom borrowed;
    generate::Ciphers(*this, borrowed.Random);
    return 0;
}

int TCrossword::GenerateJigsaw() {
    TBorrowedRandom borrowed;
    std::string unreadable;
    if (!generate::Jigsaw(*this, borrowed.Random, generate::JigsawTemplateFolder(), unreadable)) {
        ReportFileError("Could Not Read File", unreadable);
    }
    return 0;
}
