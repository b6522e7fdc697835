// Writes small, valid seed files for the fuzz targets whose inputs the repository does not hold
// as plain files: saved games of the three modes, a jigsaw template, archives of both versions,
// a bitmap font description and a best-time table. They are made with the game's own writers
// where it has them.
//   fuzz_make_seeds OUTPUT_FOLDER LAYOUT_FILE

#include "modes/game_mode_cipher.h"
#include "modes/game_mode_fillin.h"
#include "modes/game_mode_jigsaw.h"
#include "modes/game_play.h"
#include "modes/highscore_list.h"
#include "modes/puzzle_timer.h"
#include "platform/clock.h"
#include "puzzle/crossword.h"
#include "puzzle/grid_types.h"
#include "shell/pak_file.h"

#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Creates the parent folders first, so each seed can go into its own subfolder without main making
// them. The stream is binary, so the "\r\n" line ends reach the file byte for byte.
void WriteFile(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Every 3 x 3 block of the grid is one piece, named a, b, c ...
std::string TemplateText() {
    // The text is a header line, a "-" line, then grid::Inner rows of one character per cell. A
    // block's row is multiplied by 6, so x = 7, y = 4 gives piece 1 * 6 + 2 = 8, written 'i'.
    // Pieces 0 to 25 take 'a' to 'z' and later ones take capitals, so piece 27 becomes 'B'.
    std::string text = "Lattice Marquee Layout\r\n-\r\n";
    for (int y = 0; y < grid::Inner; ++y) {
        for (int x = 0; x < grid::Inner; ++x) {
            int piece = (y / 3) * 6 + x / 3;
            text += static_cast<char>(piece < 26 ? 'a' + piece : 'A' + piece - 26);
        }
        text += "\r\n";
    }
    return text;
}

// Letters in every letter cell, half of them entered by the player, and cipher tables.
void FillGrid(TCrossword& grid) {
    // n counts only letter cells, row by row, so correct letters run A, B, C ... over them and
    // start again after Z. After n++ the count is odd for the first, third ... letter cell, and
    // only those get their letter entered. The cipher number is the letter's place plus one, so A
    // gets "1" and Z gets "26".
    int n = 0;
    for (int y = 1; y <= grid::Inner; ++y) {
        for (int x = 1; x <= grid::Inner; ++x) {
            TCell& cell = *grid.Cells[x][y];
            if (cell.Contents != grid::Letter) {
                continue;
            }
            int letter = n++ % 26;
            cell.CorrectLetter = std::string(1, static_cast<char>('A' + letter));
            cell.CurrentLetter = n % 2 ? cell.CorrectLetter : "";
            cell.CipherLetter = std::to_string(letter + 1);
        }
    }
    // Each letter's cipher is the letter itself. Only the first ten letters are marked available
    // and listed as used, each as its letter and a two-digit number: letter 2 gives "C03", which
    // fits in used[8] with its terminator.
    for (int letter = 0; letter < 26; ++letter) {
        grid.Ciphers[static_cast<size_t>(letter)] = letter;
        grid.AvailableCiphers[static_cast<size_t>(letter)] = letter < 10 ? 1 : 0;
        if (letter < 10) {
            char used[8];
            std::snprintf(used, sizeof used, "%c%02d", 'A' + letter, letter + 1);
            grid.UsedCiphers.push_back(used);
        }
    }
    // Sets one entry in each current-cipher table, so those fields are not empty in the saved
    // seed.
    grid.CurrentCiphers[0] = "1";
    grid.CurrentCipherNumbers[1] = "A";
}

// Any type other than Jigsaw or Cipher gets a Fill-in mode.
std::shared_ptr<TPlayMode> ModeOf(int gameType) {
    if (gameType == gametype::Jigsaw) {
        return std::make_shared<TGameModeJigsaw>();
    }
    if (gameType == gametype::Cipher) {
        return std::make_shared<TGameModeCipher>();
    }
    return std::make_shared<TGameModeFillin>();
}

// A saved game as the game writes it: the grid as generated, then as played, with every second
// entered letter taken out again and (in Jigsaw) the first piece back in the tray.
void WriteSavedGame(int gameType, const TCrossword& grid, const std::string& layout,
                    const fs::path& folder) {
    // The virtual clock starts at 100000 and is advanced by 754321 before saving, so the time
    // played in every seed is the same on every run. The saved-game fuzzer starts its clock at
    // 100000 as well.
    fs::create_directories(folder);
    platform::UseVirtualClock(100000);
    StartPuzzleTimer();
    GamePlay.CurrentLevel = layout;
    // Only the Cipher seed is marked custom, so the seeds hold both values of the flag.
    GamePlay.IsCustomLevel = gameType == gametype::Cipher;
    std::shared_ptr<TPlayMode> mode = ModeOf(gameType);
    mode->GameType = gameType;
    // The mode works on a clone, so main's grid is not changed. AddOriginalUndo takes the grid as
    // generated before any letters are removed.
    mode->Crossword = grid.Clone();
    mode->AddOriginalUndo();
    int n = 0;
    for (const auto& column : mode->Crossword->Cells) {
        for (const CellPtr& cell : column) {
            // Null cells are skipped. The first, third ... cell that holds an entered letter is
            // cleared, so the played grid differs from the generated one.
            if (cell && !cell->CurrentLetter.empty() && n++ % 2 == 0) {
                cell->CurrentLetter.clear();
            }
        }
    }
    // Sending the first piece back to the tray happens only in the played grid.
    // SetCellsJigsawPosition then brings the cells in line with the piece's new place.
    if (!mode->Crossword->JigsawList.empty()) {
        mode->Crossword->JigsawList.front()->Location = TJigsawPiece::InTray;
        mode->Crossword->SetCellsJigsawPosition();
    }
    platform::AdvanceVirtualClock(754321);
    // The array is indexed by the type numbers main passes (2, 3, 4). SaveGame gets the name
    // without an extension.
    const char* names[] = {"", "", "fillin", "jigsaw", "cipher"};
    mode->SaveGame((folder / names[gameType]).string());
}

// Writes the four bytes least significant first, so 258 gives 02 01 00 00. The value is cast to
// unsigned first, so negative values shift cleanly.
std::string Int32(int32_t value) {
    std::string out;
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((static_cast<uint32_t>(value) >> shift) & 0xFF);
    }
    return out;
}

// compressBound gives the largest size zlib can produce. compress replaces size with the real
// length, and resize trims the spare bytes.
std::string Deflate(const std::string& data) {
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    compress(reinterpret_cast<Bytef*>(out.data()), &size,
             reinterpret_cast<const Bytef*>(data.data()), static_cast<uLong>(data.size()));
    out.resize(size);
    return out;
}

// Pads the name with NUL bytes up to width, or cuts it to width when it is longer. A 10-character
// name in a 16-byte field gets 6 NULs.
std::string NameField(const std::string& name, size_t width) {
    std::string field = name;
    field.resize(width, '\0');
    return field;
}

// Both archive versions hold these same two items, which is why each header writes a count of 2.
const std::pair<std::string, std::string> kPakItems[] = {
    {"readme.txt", "Lattice Marquee\r\nresource archive\r\n"},
    {"Title.PNG", std::string("\x89PNG\r\n\x1a\n", 8) + "not really an image"},
};

// After the magic, version and count, each item's fixed header (name field, kind, packed size,
// unpacked size) comes straight before its packed bytes.
std::string PakVersion1() {
    std::string out = Int32(TPakFile::MAGIC) + Int32(TPakFile::VERSION_1) + Int32(2);
    for (const auto& [name, data] : kPakItems) {
        std::string packed = Deflate(data);
        out += NameField(name, TPakFile::NAME_SIZE_1) + Int32(PakKindOfFileName(name)) +
               Int32(static_cast<int32_t>(packed.size())) +
               Int32(static_cast<int32_t>(data.size())) + packed;
    }
    return out;
}

// Each table entry's offset is the length of the item data written so far. The first item is at 0
// and the second at the first item's packed size, counted from where the item data starts.
std::string PakVersion2() {
    std::string table, items;
    for (const auto& [name, data] : kPakItems) {
        std::string packed = Deflate(data);
        table += Int32(static_cast<int32_t>(packed.size())) +
                 Int32(static_cast<int32_t>(items.size())) +
                 Int32(static_cast<int32_t>(data.size())) + Int32(PakKindOfFileName(name)) +
                 NameField(name, TTableItem::NAME_SIZE);
        items += packed;
    }
    // The table is compressed on its own. The header gives its packed and unpacked sizes, then
    // come the packed table and all items' data back to back.
    std::string packedTable = Deflate(table);
    return Int32(TPakFile::MAGIC) + Int32(TPakFile::VERSION_2) + Int32(2) +
           Int32(static_cast<int32_t>(packedTable.size())) +
           Int32(static_cast<int32_t>(table.size())) + packedTable + items;
}

// Five characters sit side by side in one row. x starts at 2 and moves 11 for each 9-pixel glyph
// (2, 13, 24, 35, 46), leaving a 2-pixel gap. The ids include values above 127 and above 255.
std::string FontDescription() {
    std::string text = "scaleF=0.50\r\n"
                       "info face=\"Seed\" size=13 bold=0 italic=0\r\n"
                       "common lineHeight=17  base=13  scaleW=256  scaleH=128  pages=1\r\n"
                       "page id=0 file=\"seed.png\"\r\n"
                       "chars count=5\r\n";
    const int ids[] = {32, 65, 66, 233, 8364};
    int x = 2;
    for (int id : ids) {
        char line[160];
        std::snprintf(line, sizeof line,
                      "char id=%-5d x=%-4d y=2    width=9   height=12  xoffset=0   yoffset=1   "
                      "xadvance=10  page=0  chnl=15\r\n",
                      id, x);
        text += line;
        x += 11;
    }
    return text + "kernings count=0\r\n";
}

// Fills every position, with times rising by 60000 per place. The table is full and already in
// order, with the lowest time first.
std::string HighscoreTable() {
    std::list<TCrosswordHighScore> entries;
    for (int i = 1; i <= TCrosswordHighScoreList::numPositions; ++i) {
        entries.push_back({"Player " + std::to_string(i), 60000 * i});
    }
    return TCrosswordHighScoreList::Encode(entries);
}

} // namespace

// Exits with 2 on wrong arguments and 1 when the layout does not load.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER LAYOUT_FILE\n", argv[0]);
        return 2;
    }
    const fs::path out = argv[1];
    const std::string layout = argv[2];
    // The template is written first because the Jigsaw seed loads it.
    const fs::path templatePath = out / "template" / "blocks.layout";
    WriteFile(templatePath, TemplateText());

    // Each mode gets a freshly loaded grid, because FillGrid and the jigsaw steps change it.
    for (int gameType : {2, 3, 4}) {
        TCrossword grid;
        if (grid.LoadLayout(layout) != 1) {
            return 1;
        }
        grid.CreateEmptyWordsList();
        FillGrid(grid);
        if (gameType == 3) {
            grid.LoadJigsawTemplate(templatePath.string());
            // Pieces are laid out at y 65 in a row from x 50, 3.5 apart: 50, 53.5, 57 and so on.
            float place = 50;
            for (const PiecePtr& piece : grid.JigsawList) {
                piece->OriginalX = place;
                piece->OriginalY = 65;
                place += 3.5f;
            }
            // The first piece is on the grid in the record taken as generated. WriteSavedGame then
            // moves it to the tray for the played record.
            grid.JigsawList.front()->Location = TJigsawPiece::OnGrid;
            grid.SetCellsJigsawPosition();
        }
        WriteSavedGame(gameType, grid, layout, out / "savegame");
    }
    WriteFile(out / "archive" / "version1.pak", PakVersion1());
    WriteFile(out / "archive" / "version2.pak", PakVersion2());
    WriteFile(out / "bitmapfont" / "seed.fnt", FontDescription());
    WriteFile(out / "highscore" / "players.hsdat", HighscoreTable());
    return 0;
}
