/*
 * Serialises the running game into one JSON object by hand. GameStateJson writes the shell's
 * fields and calls WritePuzzle, which adds mode, level and timer fields and, when the mode is a
 * TPlayMode with a crossword, the grid as the player sees it, the solution words, and the jigsaw
 * pieces or cipher tables for those game types. Every string passes through Quote. Each helper
 * ends its key with ",\n" and relies on more keys following, so only the final field may drop the
 * comma.
 */
#include "app/game_state_json.h"

#include "modes/game_gui.h"
#include "modes/game_menu.h"
#include "modes/game_mode.h"
#include "modes/game_play.h"
#include "modes/puzzle_timer.h"
#include "modes/state.h"
#include "platform/audio.h"
#include "puzzle/cell.h"
#include "puzzle/crossword.h"
#include "puzzle/jigsaw_piece.h"
#include "puzzle/solution_word.h"
#include "shell/game.h"
#include "shell/screen.h"
#include "toolkit/dialog.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <vector>

namespace {
std::string Quote(const std::string& text) {
    std::string out = "\"";
    for (unsigned char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

const char* Bool(bool value) {
    return value ? "true" : "false";
}

// Jigsaw grid places: cell (c, r) is centred at the grid's draw origin plus 32 per cell.
bool JigsawPlace(const TCrossword& grid, const TCell& cell, int& col, int& row) {
    // Inverts the placement: a cell whose JigsawX is DrawJigsawStartX + 3 * CellSize plus a few
    // pixels rounds to column 3. Positions on the border or beyond the inner grid return false.
    col = static_cast<int>(std::lround((cell.JigsawX - grid.DrawJigsawStartX) / grid::CellSize));
    row = static_cast<int>(std::lround((cell.JigsawY - grid.DrawJigsawStartY) / grid::CellSize));
    return grid::IsInner(col, row);
}

// Rows 1-17 as the player sees them: "." empty, "#" block, the shown letter, " " for a letter
// cell with nothing in it. Jigsaw shows what the pieces put down on the grid.
std::vector<std::string> GridRows(const TCrossword& grid, int gameType) {
    // Strings are rows, so the cell at Cells[x][y] lands at rows[y - 1][x - 1]; the border rows
    // and columns 0 and Inner + 1 are never shown.
    std::vector<std::string> rows(grid::Inner, std::string(grid::Inner, '.'));
    for (int y = 1; y <= grid::Inner; ++y) {
        for (int x = 1; x <= grid::Inner; ++x) {
            const CellPtr& cell = grid.Cells[x][y];
            if (!cell || cell->Contents == grid::Empty) {
                continue;
            }
            char shown = ' ';
            // In jigsaw every non-empty grid cell, blocks included, starts as a space, and only
            // places covered by a piece on the grid get a letter or "#".
            if (gameType != gametype::Jigsaw) {
                shown = cell->Contents == grid::Block ? '#'
                        : cell->CurrentLetter.empty() ? ' '
                                                      : cell->CurrentLetter[0];
            }
            rows[y - 1][x - 1] = shown;
        }
    }
    if (gameType != gametype::Jigsaw) {
        return rows;
    }
    // Pieces still off the grid are left out; a piece shows its cells' correct letters, and where
    // two pieces cover one place the later one in JigsawList wins.
    for (const auto& piece : grid.JigsawList) {
        if (!piece || piece->Location != TJigsawPiece::OnGrid) {
            continue;
        }
        for (int i = 0; i < grid::PieceSpan; ++i) {
            for (int j = 0; j < grid::PieceSpan; ++j) {
                CellPtr cell = piece->CellAt(i, j);
                int col = 0, row = 0;
                // Offsets outside the piece's shape give null; cells placed off the inner grid are
                // skipped.
                if (!cell || !JigsawPlace(grid, *cell, col, row)) {
                    continue;
                }
                char shown = cell->Contents == grid::Block ? '#'
                             : cell->CorrectLetter.empty() ? ' '
                                                           : cell->CorrectLetter[0];
                rows[row - 1][col - 1] = shown;
            }
        }
    }
    return rows;
}

void WriteGrid(std::ostream& json, const TCrossword& grid, int gameType) {
    json << "  \"grid\": [";
    const auto rows = GridRows(grid, gameType);
    for (size_t i = 0; i < rows.size(); ++i) {
        json << (i ? ", " : "") << Quote(rows[i]);
    }
    json << "],\n";
}

void WriteWords(std::ostream& json, const TCrossword& grid) {
    json << "  \"words\": [";
    // The first flag, not the index, decides the comma, so skipped null entries leave no empty
    // slot.
    bool first = true;
    for (const auto& word : grid.Words) {
        if (!word) {
            continue;
        }
        json << (first ? "" : ", ") << "{\"word\": " << Quote(word->CorrectWord)
             << ", \"id\": " << word->id << ", \"properlyPlaced\": " << Bool(word->ProperlyPlaced)
             << "}";
        first = false;
    }
    json << "],\n";
}

void WritePieces(std::ostream& json, const TCrossword& grid) {
    json << "  \"pieces\": [";
    bool first = true;
    for (const auto& piece : grid.JigsawList) {
        if (!piece) {
            continue;
        }
        json << (first ? "" : ", ") << "{\"id\": " << Quote(piece->id)
             << ", \"location\": " << piece->Location
             << ", \"originalX\": " << static_cast<int>(piece->OriginalX)
             << ", \"originalY\": " << static_cast<int>(piece->OriginalY) << ", \"cells\": [";
        bool firstCell = true;
        // Offsets run row by row, j outer; each cell also gives its own grid column and row.
        for (int j = 0; j < grid::PieceSpan; ++j) {
            for (int i = 0; i < grid::PieceSpan; ++i) {
                CellPtr cell = piece->CellAt(i, j);
                if (!cell) {
                    continue;
                }
                json << (firstCell ? "" : ", ") << "{\"offset\": [" << i << ", " << j
                     << "], \"col\": " << cell->ArrayX << ", \"row\": " << cell->ArrayY << "}";
                firstCell = false;
            }
        }
        json << "]}";
        first = false;
    }
    json << "],\n";
}

void WriteCiphers(std::ostream& json, const TCrossword& grid) {
    json << "  \"ciphers\": [";
    // Slot 0 is always written as an empty string, whatever it holds, so the other entries keep
    // their indices.
    for (size_t n = 0; n < grid.CurrentCipherNumbers.size(); ++n) {
        json << (n ? ", " : "") << Quote(n == 0 ? "" : grid.CurrentCipherNumbers[n]);
    }
    json << "],\n  \"cipherNumbers\": [";
    for (int y = 1; y <= grid::Inner; ++y) {
        json << (y > 1 ? ", " : "") << "[";
        for (int x = 1; x <= grid::Inner; ++x) {
            const CellPtr& cell = grid.Cells[x][y];
            // A missing cell, an empty entry or text atoi cannot read all give 0.
            int number =
                cell && !cell->CipherLetter.empty() ? std::atoi(cell->CipherLetter.c_str()) : 0;
            json << (x > 1 ? ", " : "") << number;
        }
        json << "]";
    }
    json << "],\n  \"cipherLetters\": \"";
    // One letter per set flag, index 0 as A through index 25 as Z.
    for (int letter = 0; letter < 26; ++letter) {
        if (grid.AvailableCiphers[letter]) {
            json << static_cast<char>('A' + letter);
        }
    }
    json << "\",\n";
}

// Null when no mode is set or the mode is not a TPlayMode.
CrosswordPtr PlayedCrossword() {
    auto* mode = dynamic_cast<TPlayMode*>(GamePlay.GameMode.get());
    return mode ? mode->Crossword : nullptr;
}

void WritePuzzle(std::ostream& json) {
    const int gameType = GamePlay.GameMode ? GamePlay.GameMode->GameType : 0;
    json << "  \"gameType\": " << gameType << ",\n";
    json << "  \"level\": " << Quote(GamePlay.CurrentLevel) << ",\n";
    json << "  \"custom\": " << Bool(GamePlay.IsCustomLevel) << ",\n";
    json << "  \"finished\": " << Bool(State.stateFinished) << ",\n";
    json << "  \"puzzleMs\": " << PuzzleElapsedTime() << ",\n";
    json << "  \"menuOpen\": " << Bool(GameMenu.Active) << ",\n";
    json << "  \"dialogOpen\": " << Bool(TDialog::Current() != nullptr) << ",\n";
    CrosswordPtr grid = PlayedCrossword();
    // Without a crossword the grid, held word, word and piece keys are absent; the fields
    // GameStateJson writes afterwards keep the object valid.
    if (!grid) {
        return;
    }
    WriteGrid(json, *grid, gameType);
    const WordPtr& held = grid->ClickedSolutionWord;
    json << "  \"heldWord\": " << Quote(held ? held->CorrectWord : std::string()) << ",\n";
    WriteWords(json, *grid);
    if (gameType == gametype::Jigsaw) {
        WritePieces(json, *grid);
    }
    if (gameType == gametype::Cipher) {
        WriteCiphers(json, *grid);
    }
}
} // namespace

std::string GameStateJson() {
    std::ostringstream json;
    std::string screen = Game.CurrentTScreen ? Game.CurrentTScreen->name : "";
    json << "{\n";
    json << "  \"screen\": " << Quote(screen) << ",\n";
    json << "  \"paused\": " << Bool(Game.Paused) << ",\n";
    json << "  \"suspended\": " << Bool(Game.Suspended) << ",\n";
    json << "  \"fading\": " << Bool(Game.GameFade.Active) << ",\n";
    json << "  \"player\": " << Quote(Game.ProfileName) << ",\n";
    WritePuzzle(json);
    json << "  \"musicOn\": " << Bool(Game.Music) << ",\n";
    json << "  \"soundOn\": " << Bool(Game.Sound) << ",\n";
    json << "  \"audioDevice\": " << Bool(platform::AudioDeviceOpen()) << ",\n";
    json << "  \"fullScreen\": " << Bool(Game.FullScreen) << ",\n";
    json << "  \"musicVolume\": " << Game.MusicVolume << ",\n";
    json << "  \"soundVolume\": " << Game.SoundVolume << ",\n";
    json << "  \"showTimer\": " << Bool(GamePlay.ShowTimer) << ",\n";
    json << "  \"backgroundType\": " << GamePlay.BackgroundType << ",\n";
    json << "  \"fillinHighlight\": " << Bool(GamePlay.FillinHighlight) << ",\n";
    // The last field carries no comma; a field added after it must add one here.
    json << "  \"jigsawHighlight\": " << Bool(GamePlay.JigsawHighlight) << "\n";
    json << "}\n";
    return json.str();
}
