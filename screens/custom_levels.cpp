/*
 * The two tabs, the delete link and the delete confirmation that let a mode screen's level list
 * show the player's saved layouts instead of the game's levels. Manage reads clicks and keys and
 * returns a Step; the caller rebuilds the list on Rebuild, after first letting AdjustSetup and
 * AdjustList point the setup at the profile folder. While the yes/no question is open, Manage
 * gives it all input and reports Busy. Jigsaw checks each layout's filled cells against its
 * region, both to note the list entries and to refuse play.
 */
#include "screens/custom_levels.h"

#include "modes/game_mode.h"
#include "platform/render.h"
#include "puzzle/crossword.h"
#include "screens/level_list.h"
#include "screens/level_progress.h"
#include "shell/game_text.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/dialog_factories.h"
#include "toolkit/dialog_yes_no.h"
#include "toolkit/globals.h"
#include "toolkit/mouse_pointer.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <filesystem>

namespace {
// Gives an empty string when no game text is loaded, so labels then draw and measure as nothing.
std::string TextOf(const std::string& key) {
    return GameText ? GameText->FindString(key) : std::string();
}

struct TextBox {
    float Left, Top, Right, Bottom;
    // Edges are inclusive, so a click on the box's border counts.
    bool Holds(int x, int y) const {
        return static_cast<float>(x) >= Left && static_cast<float>(x) <= Right &&
               static_cast<float>(y) >= Top && static_cast<float>(y) <= Bottom;
    }
};

// Box of a text drawn right-aligned with its right edge at right.
TextBox RightAlignedBox(const std::string& text, float right, float top) {
    if (!BitmapFont25) {
        // Left above Right makes a box that Holds can never contain: without a font the labels
        // cannot be clicked.
        return {0, 0, -1, -1};
    }
    const auto width = static_cast<float>(BitmapFont25->StringWidth(text));
    const auto height = static_cast<float>(BitmapFont25->StringHeight(text));
    return {right - width, top, right, top + height};
}

TextBox MyLayoutsTab() {
    return RightAlignedBox(TextOf("My Layouts Tab"), TCustomLevels::TabsRight,
                           TCustomLevels::TabsY);
}

TextBox LevelsTab() {
    const TextBox mine = MyLayoutsTab();
    // The levels tab ends TabGap left of the layouts tab's left edge; with a layouts label 150
    // wide, its right edge is 1010 - 150 - 24 = 836.
    return RightAlignedBox(TextOf("Game Levels Tab"), mine.Left - TCustomLevels::TabGap,
                           TCustomLevels::TabsY);
}

TextBox DeleteLink() {
    return RightAlignedBox(TextOf("Delete Layout"), TCustomLevels::TabsRight,
                           TCustomLevels::DeleteY);
}

bool Clicked(const TextBox& box) {
    // Requires a left click this frame as well as the pointer inside the box.
    return ClickMouse && ClickMouse->LeftClick() > 0 && box.Holds(ClickMouse->x, ClickMouse->y);
}

void DrawLabel(const std::string& text, const TextBox& box, bool lit) {
    if (!BitmapFont25) {
        return;
    }
    // The shown list's tab in the header's gold, the other one greyed.
    if (lit) {
        platform::SetColor(255, 214, 120);
    } else {
        platform::SetColor(150, 150, 175);
    }
    BitmapFont25->DrawAlignedWithShadow(text, box.Right, box.Top, 2, 1, 1);
    // Colour is put back to white so later drawing is not tinted.
    platform::SetColor(255, 255, 255);
}
} // namespace

TCustomLevels::TCustomLevels(int gameType) : GameType(gameType) {}

void TCustomLevels::AdjustSetup(QLLevelListSetup& setup, const std::string& profilePath,
                                const std::string& playerName) const {
    // When the game's levels are listed, the setup is left as the caller made it.
    if (!Showing) {
        return;
    }
    setup.FolderPath = profilePath;
    setup.FilePrefix = "layout";
    setup.NoLevelsText = TextOf("No My Layouts");
    setup.TrimLevelTextZeros = false;
    setup.DrawLevelInfo = true;
    // Completion is read from the player's custom-level record, kept in the same profile folder as
    // the layouts.
    setup.LevelCompletedFile = LevelCompletionFileName(playerName, GameType, true);
    setup.LevelCompletedPath = profilePath;
}

void TCustomLevels::AdjustList(QLLevelList& list) const {
    if (!Showing) {
        return;
    }
    list.NumberByPlace = true;
    if (GameType == gametype::Jigsaw) {
        // An empty note means the layout fits; only Jigsaw gets a note function at all.
        list.LevelNoteFunction = [](const std::string& path) {
            return FitsJigsawRegion(path) ? std::string() : TextOf("Layout Outside Jigsaw");
        };
    }
}

bool TCustomLevels::FitsJigsawRegion(const std::string& path) {
    auto layout = std::make_shared<TCrossword>();
    layout->Init();
    // A layout that fails to load counts as not fitting, so it is noted and refused.
    if (layout->LoadLayout(path) != 1) {
        return false;
    }
    // x is the column and y the row; a filled cell at x = 0, or at y = 15, fails, while one at x =
    // 12, y = 14 still fits.
    for (int x = 0; x < grid::Size; ++x) {
        for (int y = 0; y < grid::Size; ++y) {
            const auto& cell = layout->Cells[x][y];
            if (!cell || cell->Contents == grid::Empty) {
                continue;
            }
            if (x < JigsawFirstColumn || x > JigsawLastColumn || y < JigsawFirstRow ||
                y > JigsawLastRow) {
                return false;
            }
        }
    }
    return true;
}

bool TCustomLevels::Playable(const std::string& path) const {
    // The file is loaded again on each call; only a Jigsaw list of the player's layouts is
    // checked.
    return !Showing || GameType != gametype::Jigsaw || FitsJigsawRegion(path);
}

TCustomLevels::Step TCustomLevels::Manage(const QLLevelList* list) {
    // An open question takes every frame's input until it is answered.
    if (DeleteDialog) {
        return ManageDeleteDialog();
    }
    // Clicking the tab already shown changes nothing and falls through to the checks below.
    if (Clicked(LevelsTab()) && Showing) {
        Showing = false;
        return Step::Rebuild;
    }
    if (Clicked(MyLayoutsTab()) && !Showing) {
        Showing = true;
        return Step::Rebuild;
    }
    const std::string selected = list ? list->CurrentLevelPath() : std::string();
    // Delete needs the layouts list and a selected entry, the same condition Draw uses to show the
    // link.
    if (Showing && !selected.empty() && (Clicked(DeleteLink()) || GameKeyHit(VK::Delete))) {
        AskDelete(selected);
        return Step::Busy;
    }
    return Step::None;
}

void TCustomLevels::AskDelete(const std::string& path) {
    DeletePath = path;
    std::string question = TextOf("Delete Layout Question");
    const std::string name = std::filesystem::path(path).stem().string();
    if (const auto at = question.find("%s"); at != std::string::npos) {
        // Only the first %s is replaced, by the file name without folder or extension; a question
        // without one is shown as written.
        question.replace(at, 2, name);
    }
    DeleteDialog = CreateYesNoDialog(question);
}

TCustomLevels::Step TCustomLevels::ManageDeleteDialog() {
    const int answer = DeleteDialog->Manage();
    // 0 means the question is still open.
    if (answer == 0) {
        return Step::Busy;
    }
    DeleteDialog->Kill();
    DeleteDialog.reset();
    // Flushing keeps the click or key that answered the question from also acting on the list.
    FlushKeysAndMouse();
    if (answer != 1) {
        return Step::Busy; // this frame's input closed the question
    }
    std::error_code error;
    // A failed removal is not reported; the list is rebuilt either way.
    std::filesystem::remove(DeletePath, error);
    DeletePath.clear();
    return Step::Rebuild;
}

void TCustomLevels::Draw(const QLLevelList* list) const {
    platform::SetBlend(platform::Blend::Alpha);
    DrawLabel(TextOf("Game Levels Tab"), LevelsTab(), !Showing);
    DrawLabel(TextOf("My Layouts Tab"), MyLayoutsTab(), Showing);
    if (Showing && list && !list->CurrentLevelPath().empty()) {
        DrawLabel(TextOf("Delete Layout"), DeleteLink(), false);
    }
    if (DeleteDialog) {
        // The question is drawn last, over the tabs and the link.
        DeleteDialog->Draw();
    }
}

void TCustomLevels::Kill() {
    if (DeleteDialog) {
        DeleteDialog->Kill();
        DeleteDialog.reset();
    }
}
