#pragma once
// The puzzle in memory: a 19 x 19 array of cells (a one-cell empty frame around the 17 x 17 inner
// block), the answer words its slots define, the Cipher tables and the Jigsaw pieces.

#include "puzzle/cell.h"
#include "puzzle/jigsaw_piece.h"
#include "puzzle/solution_word.h"

#include <array>
#include <iosfwd>
#include <string>
#include <vector>

class TCrossword {
public:
    std::vector<WordPtr> Words;
    std::array<std::array<CellPtr, grid::Size>, grid::Size> Cells; // [x][y]
    bool IsLevelEditor = false;
    bool DrawWordList = false;
    std::vector<std::string> UsedCiphers;       // "A07": letter and its two-digit cipher number
    std::array<int, 26> Ciphers{};              // letter -> cipher number - 1
    std::array<std::string, 26> CurrentCiphers; // letter -> player's number, or ""
    std::array<std::string, 27> CurrentCipherNumbers; // number -> player's letter, or ""
    CellPtr SelectedCell;
    std::array<int, 26> AvailableCiphers{}; // 1 when the letter occurs in the puzzle
    std::vector<PiecePtr> JigsawList;
    PiecePtr MovingPiece;
    int WordListX1 = 0, WordListX2 = 0, WordListY1 = 0, WordListY2 = 0;
    int MouseOverWord = -1;
    bool multipleColumns = false;
    float AreaStartX = 299, AreaStartY = 80;
    float AreaEndX = 299 + 608, AreaEndY = 80 + 608;
    float AreaJigsawStartX = 480, AreaJigsawStartY = 177;
    float AreaJigsawEndX = 480 + 608, AreaJigsawEndY = 177 + 608;
    float DrawStartX = 299 + 16, DrawStartY = 80 + 16;
    float DrawJigsawStartX = 480 + 16, DrawJigsawStartY = 177 + 16;
    ImagePtr CellCipherImage, CellImage, BlockImage, WordBoxImage, WordBox2Image, PieceBoxImage;
    WordPtr ClickedSolutionWord, PreviewSolutionWord;
    bool JigsawClickedOnCell = false;
    bool DecorationFull = false;
    bool DecorationTopLeftRight = false, DecorationBottomLeftRight = false;
    bool DecorationLeftTopBottom = false, DecorationRightTopBottom = false;
    bool DecorationTopLeft = false, DecorationTopRight = false;
    bool DecorationBottomLeft = false, DecorationBottomRight = false;

    // The grid refers to itself from its cells: it neither copies nor moves.
    TCrossword();
    TCrossword(const TCrossword&) = delete;
    TCrossword& operator=(const TCrossword&) = delete;

    int Clear();
    int Init() { return Clear(); }
    CrosswordPtr Clone() const;
    bool HasEveryCell() const; // every place of the array holds a cell (a cleared grid)
    int SetupCells();

    // Slots and answers.
    int CreateEmptyWordsList();
    int ClearWordsList();
    int SortWords();
    static int CompareWordsFunction(const TSolutionWord& a, const TSolutionWord& b);
    bool IsWordInSolutionList(const std::string& text) const;
    int UpdateProperlyPlacedWords();
    bool DoesAllSolutionWordsMatchEnteredWord() const;

    // Cells by place.
    CellPtr GetCellAtLocation(int x, int y) const; // none on or outside the frame's top/left
    int GetCellTypeAtLocation(int x, int y) const; // -1 where there is no cell
    CellPtr GetCellAtMouseLocation(float mx, float my) const;
    float GetCellLocationX(float mx, float my) const;
    float GetCellLocationY(float mx, float my) const;
    int GetNonEmptyCellCount() const;
    bool IsLetterCell(int x, int y) const { return GetCellTypeAtLocation(x, y) == grid::Letter; }

    // Jigsaw.
    bool IsAnyJigsawCellOnLocation(const TCell& cell) const;
    bool IsJigsawFinished() const;
    PiecePtr FindCellAndPiece(float x, float y, int& column, int& row) const;
    int SetBackMovingPiece();
    int SetCellsJigsawPosition();

    // Walls around the puzzle's shape.
    int UpdateDrawWall();
    bool* DecorationFlag(int shape); // by wall_choice::Decoration, nullptr for none

    // Layout and template files (layout_file.cpp).
    int LoadLayout(const std::string& path);
    int SaveLayout(const std::string& path) const;
    // Reads a template and cuts the pieces to the shape of the layout already in the cells.
    int LoadJigsawTemplate(const std::string& path);
    PiecePtr GetJigsawPieceWithID(const std::string& id);
    // The layout text itself, and reading it from memory (used by the file operations).
    std::string LayoutText() const;
    void ReadLayoutText(std::istream& in);
    void ReadJigsawTemplateText(std::istream& in);

    // Drawing (grid_draw.cpp, grid_lists_draw.cpp).
    int Draw();
    int DrawCells();
    int DrawCipherWords();
    int DrawFillinWords();
    int DrawJigsaw();

    // Generation (puzzle_generation.cpp): 0 filled, 1 accepted with an unfilled cell, 2 gave up.
    int GeneratePuzzle(const std::string& layoutPath);
    int GenerateCiphers();
    int GenerateJigsaw();

    // Frame logic (crossword_logic.cpp) and the grid-level rule of each mode (fillin_rules.cpp,
    // jigsaw_rules.cpp, cipher_rules.cpp).
    int Logic();
    int LogicCells();
    int LogicWords();
    int LogicFillin();
    int LogicJigsaw();
    int LogicCipher();

    // Saved-game grid record (grid_record.cpp). Load runs the Fill-in marks when gameType is 2;
    // it returns 1 when the record read back completely, 0 when lines were missing (the grid is
    // then still safe to use, but it is not the record that was saved).
    int Save(std::ostream* stream) const;
    int Load(std::istream* stream, int gameType = 0);

private:
    // Deep-copy steps, in this order: the words (without cells), the cells linked to those words,
    // then each word's cells.
    void CloneWordsFrom(const TCrossword& source);
    void CloneCellsFrom(const TCrossword& source);
    void CloneWordCellsFrom(const TCrossword& source);
    void ClonePiecesFrom(const TCrossword& source);
    WordPtr StartWord(int x, int y, int dx, int dy);
    int NumberFor(const TCell& first, bool across, int& counter) const;
};
