// Draws a small grid headless with the game's own art and checks a few pixels. The picture is kept
// as puzzle-grid.png in the test output folder for a person to look at.
#include "grid_fixtures.h"
#include "platform/render.h"
#include "puzzle/grid_draw_context.h"
#include "puzzle/jigsaw_piece.h"
#include "puzzle/level_image.h"
#include "toolkit/animation.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/game_image.h"
#include "toolkit/toolkit_globals.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct Rgb {
    int r, g, b;
};

class GridDrawing : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        setenv("SDL_VIDEODRIVER", "dummy", 0);
        std::string error;
        ASSERT_TRUE(platform::OpenDisplay(platform::DisplaySettings{}, error)) << error;
        if (!std::filesystem::exists("data/graphics/cell.png"))
            GTEST_SKIP() << "the generated art is not built";
        ImageBank = std::make_shared<TImageBank>();
        ImageBank->SetPath("data/graphics/");
        WallBank = std::make_shared<TImageBank>();
        WallBank->SetPath("data/graphics/");
        for (const char* name :
             {"cell", "block", "cellcipher", "wordbox", "wordbox2", "piecebox", "helptextback"})
            ImageBank->Load(name, "", -1, 1);
        for (const auto& entry : std::filesystem::directory_iterator("data/graphics")) {
            std::string stem = entry.path().stem().string();
            if (stem.rfind("wall-", 0) == 0)
                WallBank->Load(stem, "", -1, 1);
        }
        BitmapFont13 = TBitmapFont::Create("data/resources/font13", -1, 1, 0, ".png");
        BitmapFont16 = TBitmapFont::Create("data/resources/font16", -1, 1, 0, ".png");
        BitmapFont25 = TBitmapFont::Create("data/resources/font25", -1, 1, 0, ".png");
    }
    static void TearDownTestSuite() {
        ImageBank.reset();
        WallBank.reset();
        BitmapFont13.reset();
        BitmapFont16.reset();
        BitmapFont25.reset();
        GridDrawContextProvider = nullptr;
        platform::ShutdownVideo();
    }
    void SetUp() override {
        platform::ResetDrawState();
        platform::SetClsColor(0, 0, 0);
        platform::Cls();
    }

    static Rgb At(int x, int y) {
        auto pixmap = platform::GrabPixmap(x, y, 1, 1);
        const uint8_t* p = pixmap->Pixel(0, 0);
        return {p[0], p[1], p[2]};
    }
    // Pixels of the 32 x 32 square centred on (cx, cy) that match a test.
    template <typename Test> static int Count(float cx, float cy, Test test) {
        auto pixmap = platform::GrabPixmap(int(cx) - 16, int(cy) - 16, 32, 32);
        int n = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const uint8_t* p = pixmap->Pixel(x, y);
                n += test(Rgb{p[0], p[1], p[2]});
            }
        return n;
    }
    static bool IsRed(Rgb c) { return c.r > 180 && c.g < 90 && c.b < 90; }
    static bool IsBlack(Rgb c) { return c.r < 8 && c.g < 8 && c.b < 8; }
};

TEST_F(GridDrawing, WallsBesideTheShapeAndLetterColours) {
    auto grid = GridOf({".....", ".   .", ".....", "  # "});
    SolveWith(*grid, {"", "XCAT"});
    GridDrawContextProvider = [] { return TGridDrawContext{}; };
    grid->Cells[2][2]->CurrentLetter = "C";
    grid->Cells[3][2]->CurrentLetter = "A";
    grid->Cells[3][2]->IncorrectAnimation = TAnimation::Create(1000, 0, 0, 0, 0);
    grid->Cells[3][2]->IncorrectAnimation->Start();
    grid->Cells[4][2]->CurrentLetter = "T";
    grid->Draw();

    auto output =
        std::filesystem::path(std::getenv("LM_GAME_DIR") ? std::getenv("LM_GAME_DIR") : ".") /
        ".." / "test-output";
    std::filesystem::create_directories(output);
    platform::GrabPixmap(0, 0, 1024, 768)->SavePng((output / "puzzle-grid.png").string());

    const TCell& wall = *grid->Cells[1][2]; // empty, a letter cell to its right
    EXPECT_EQ(wall.WallImageName, "wall-right");
    EXPECT_GT(Count(wall.X, wall.Y, [](Rgb c) { return !IsBlack(c); }), 20);
    const TCell& far = *grid->Cells[10][10];
    EXPECT_EQ(Count(far.X, far.Y, [](Rgb c) { return !IsBlack(c); }), 0);
    // The red letter A carries red pixels; the white C none.
    const TCell& red = *grid->Cells[3][2];
    const TCell& white = *grid->Cells[2][2];
    EXPECT_GT(Count(red.X, red.Y, IsRed), 10);
    EXPECT_EQ(Count(white.X, white.Y, IsRed), 0);
}

// Pieces read as objects: a brass rim along the outline of a piece in the tray (inside corners
// too) and none between two of its own cells; the carried piece casts a shadow.
TEST_F(GridDrawing, JigsawPiecesHaveARimAlongTheirOutlineAndTheCarriedOneAShadow) {
    auto grid = SolvedJigsawBlock(); // a: (0,0) (0,1) (0,2) (1,2); b: (0,0) (1,0) (0,1) (1,1) (1,2)
    GridDrawContextProvider = [] {
        TGridDrawContext context;
        context.GameType = 3;
        return context;
    };
    platform::SetClsColor(100, 100, 100);
    platform::Cls();
    PiecePtr a = grid->GetJigsawPieceWithID("a"), b = grid->GetJigsawPieceWithID("b");
    a->MoveCellsTo(100, 100); // in the tray
    b->Location = TJigsawPiece::Carried;
    grid->MovingPiece = b;
    b->MoveCellsTo(700, 560);
    grid->Draw();
    platform::GrabPixmap(0, 0, 1024, 768)
        ->SavePng(
            (std::filesystem::path(std::getenv("LM_GAME_DIR") ? std::getenv("LM_GAME_DIR") : ".") /
             ".." / "test-output" / "jigsaw-pieces.png")
                .string());

    auto brass = [](Rgb c) { return c.r > 180 && c.g > 120 && c.r > c.b + 60; };
    EXPECT_TRUE(brass(At(100, 84))) << "top of a";
    EXPECT_TRUE(brass(At(84, 132))) << "left of a";
    EXPECT_TRUE(brass(At(116, 132))) << "the inside corner of a";
    EXPECT_TRUE(brass(At(132, 180))) << "bottom of a";
    EXPECT_FALSE(brass(At(100, 116))) << "between two cells of a";
    EXPECT_FALSE(brass(At(116, 164))) << "between two cells of a";
    // The carried piece: lit rim, and a shadow below its lowest cell (732, 624) beside no cell.
    EXPECT_TRUE(brass(At(700, 544))) << "top of the carried piece";
    Rgb shadow = At(740, 648), floor = At(770, 648);
    EXPECT_LT(shadow.r, floor.r - 25) << "no shadow under the carried piece";
}

// Fill-in's highlight while a word is held: every slot of the word's length is tinted, not only
// the word's own slot (that would be a free hint); slots of other lengths are not.
TEST_F(GridDrawing, FillinHighlightTintsEverySlotOfTheHeldLength) {
    auto grid = GridOf({"   ", "", "   ", "", "    "});
    SolveWith(*grid, {"CAT", "", "DOG", "", "BIRD"});
    GridDrawContextProvider = [] {
        TGridDrawContext context;
        context.GameType = 2;
        context.FillinHighlight = true;
        return context;
    };
    for (const auto& word : grid->Words)
        if (word->CorrectWord == "CAT")
            grid->ClickedSolutionWord = word;
    ASSERT_TRUE(grid->ClickedSolutionWord);
    grid->Draw();
    auto tinted = [](Rgb c) { return c.r > c.g + 60 && c.r > c.b + 60; };
    for (int x = 1; x <= 3; ++x) {
        const TCell& own = *grid->Cells[x][1];
        const TCell& sameLength = *grid->Cells[x][3];
        EXPECT_GT(Count(own.X, own.Y, tinted), 100) << "CAT's own slot, column " << x;
        EXPECT_GT(Count(sameLength.X, sameLength.Y, tinted), 100) << "DOG's slot, column " << x;
    }
    for (int x = 1; x <= 4; ++x) {
        const TCell& longer = *grid->Cells[x][5];
        EXPECT_EQ(Count(longer.X, longer.Y, tinted), 0) << "BIRD's slot, column " << x;
    }
    GridDrawContextProvider = [] { return TGridDrawContext{}; };
}

// The green target a carried piece would cover is drawn only with the Jigsaw highlight option on.
TEST_F(GridDrawing, JigsawTargetHighlightFollowsTheOption) {
    auto grid = SolvedJigsawBlock();
    for (const auto& column : grid->Cells)
        for (const auto& cell : column)
            if (cell && cell->Contents != 0) {
                cell->JigsawX = cell->X + 600; // the pieces wait in the tray, off the board
                cell->JigsawY = cell->Y;
            }
    const TCell& target = *grid->Cells[1][1];
    grid->Cells[1][1]->JigsawHighlight = true;
    auto green = [](Rgb c) { return c.g > c.r + 60 && c.g > c.b + 60; };
    for (bool option : {true, false}) {
        GridDrawContextProvider = [option] {
            TGridDrawContext context;
            context.GameType = 3;
            context.JigsawHighlight = option;
            return context;
        };
        platform::Cls();
        grid->DrawJigsaw();
        if (option)
            EXPECT_GT(Count(target.X, target.Y, green), 100);
        else
            EXPECT_EQ(Count(target.X, target.Y, green), 0);
    }
    GridDrawContextProvider = [] { return TGridDrawContext{}; };
}

TEST_F(GridDrawing, LevelImageCountsCellsAndFitsTheShape) {
    TempFolder folder;
    std::string path = folder.File("l.layout");
    std::ofstream(path, std::ios::binary) << LayoutTextOf(
        {"  #", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "................ "});
    int count = -1;
    auto image = CreateLevelImage(path, count);
    EXPECT_EQ(count, 4);
    ASSERT_TRUE(image && image->image);
    EXPECT_EQ(image->image->Width(), int(5 + 0.1875f * 32 * 17 + 0.1875f * 32));
    JigsawPreviewScale = true;
    auto preview = CreateLevelImage(path, count);
    JigsawPreviewScale = false;
    ASSERT_TRUE(preview && preview->image);
    EXPECT_EQ(preview->image->Width(), 149);
}

} // namespace
