/*
 * Lists the level files of one folder and shows them as pages of NumLevelItems items in two rows
 * of four. ScanLevelFolder fills the sorted name and file-name lists. CreateImages builds the
 * per-page thumbnails, cell counts, notes and completion marks, indexed by the item's slot on the
 * page. The selection is kept both as CurrentLevel and as CurrentLevelID, its slot on the page
 * starting at CurrentPagePosition; SelectItem, the page moves and the keys keep the two in step.
 * Each frame, Manage handles the arrows, the glow, mouse clicks and then the keys.
 */
#include "screens/level_list.h"

#include "platform/render.h"
#include "screens/level_progress.h"
#include "shell/game.h"
#include "shell/ini_file.h"
#include "toolkit/animation.h"
#include "toolkit/bitmap_font.h"
#include "toolkit/button.h"
#include "toolkit/game_image.h"
#include "toolkit/globals.h"
#include "toolkit/menu.h"
#include "toolkit/ql_mouse.h"
#include "toolkit/toolkit_globals.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <utility>

namespace {
constexpr float GlowSpeed = 1.5f; // degrees per tick: one glow cycle in about 1.2 s
constexpr int ArrowRowOffset = 450;
constexpr int NoLevelsTextOffset = 250;

// The item of a page one row up or down, or the same item when there is none.
constexpr int RowStep = QLLevelList::ItemsPerRow;

// Items 4 to 7 of a page are the lower row.
bool IsLowerRow(int item) {
    return item >= RowStep;
}

void DrawImageCentred(const TGameImage& image, float x, float y, float alpha) {
    if (!image.image) {
        return;
    }
    platform::SetAlpha(alpha);
    // A midhandled image is already drawn from its centre; any other image is shifted up and left
    // by half its size.
    const float left = image.midhandled ? x : x - image.w2;
    const float top = image.midhandled ? y : y - image.h2;
    platform::DrawImage(*image.image, left, top);
    // Alpha goes back to 1 so later draws are not faded.
    platform::SetAlpha(1);
}

ImagePtr BankImage(const std::string& name) {
    if (!ImageBank) {
        return nullptr;
    }
    // Bank names are looked up upper-cased; a missing bank or name gives null, and the callers
    // then draw nothing.
    auto found = ImageBank->Images.find(UpperName(name));
    return found == ImageBank->Images.end() ? nullptr : found->second;
}
} // namespace

std::shared_ptr<QLLevelList> QLLevelList::Create(const QLLevelListSetup& setup) {
    auto list = std::make_shared<QLLevelList>();
    list->FolderPath = setup.FolderPath;
    list->FilePrefix = setup.FilePrefix;
    list->CurrentLevel = setup.CurrentLevel;
    list->LevelSizeText = setup.LevelSizeText;
    list->NoLevelsText = setup.NoLevelsText;
    list->TrimLevelTextZeros = setup.TrimLevelTextZeros;
    list->DrawOffsetX = setup.DrawOffsetX;
    list->DrawOffsetY = setup.DrawOffsetY;
    list->LevelCompletedFile = setup.LevelCompletedFile;
    list->LevelCompletedPath = setup.LevelCompletedPath;
    list->DrawStartX = setup.DrawStartX;
    list->DrawStartY = setup.DrawStartY;
    list->DrawLevelInfo = setup.DrawLevelInfo;
    list->ArrowDist = setup.ArrowDist;
    list->GlowCounter = TSineCounter::Create(0, 360, GlowSpeed, 0);
    // CreateMenu reads DrawStartX, DrawStartY and ArrowDist, so it must run after they are copied.
    // CurrentPagePosition stays -1 until a page is built.
    list->CreateMenu();
    return list;
}

// ---- the folder and the pages ----

bool QLLevelList::CompareStringFunction(const std::string& a, const std::string& b) {
    // Plain byte order: "10" sorts before "9", and upper case sorts before lower case.
    return a < b;
}

void QLLevelList::ScanLevelFolder() {
    LevelList.clear();
    LevelFileNames.clear();
    std::error_code error;
    // The error_code overloads report a missing or unreadable folder instead of throwing.
    std::filesystem::directory_iterator entries(FolderPath, error);
    if (error) {
        return; // a missing folder lists no levels
    }
    // The upper-cased extension is compared with "." plus the upper-cased prefix (".LAYOUT" for
    // "layout"), so the case of the extension on disk does not matter.
    std::string wanted = ".";
    wanted += UpperName(FilePrefix);
    std::vector<std::pair<std::string, std::string>> levels; // name, file name
    for (const auto& entry : entries) {
        const std::string fileName = entry.path().filename().string();
        if (fileName == "." || fileName == ".." || entry.is_directory(error)) {
            continue;
        }
        if (UpperName(FileExtension(fileName)) == wanted) {
            levels.emplace_back(StripFolderAndExtension(fileName), fileName);
        }
    }
    // Names and file names are sorted as pairs, so the two lists keep the same order.
    std::sort(levels.begin(), levels.end(),
              [](const auto& a, const auto& b) { return CompareStringFunction(a.first, b.first); });
    for (auto& [name, fileName] : levels) {
        LevelList.push_back(std::move(name));
        LevelFileNames.push_back(std::move(fileName));
    }
}

void QLLevelList::Init() {
    ScanLevelFolder();
}

int QLLevelList::GetIndexOfLevelList(const std::string& levelName) const {
    auto found = std::find(LevelList.begin(), LevelList.end(), levelName);
    // Gives the first match, or -1 when the name is not listed.
    return found == LevelList.end() ? -1 : static_cast<int>(found - LevelList.begin());
}

int QLLevelList::CalculateCurrentPagePosition(int index) const {
    if (index < 0) {
        return 0;
    }
    const int count = static_cast<int>(LevelList.size());
    // Rounds down to a page start, then pulls the last page back so it is full. With 20 levels,
    // index 18 gives 16, capped at 20 - 8 = 12, so the page shows levels 12 to 19. With fewer than
    // 8 levels the cap is negative, and the max brings it to 0.
    int page = (index / NumLevelItems) * NumLevelItems;
    page = std::min(page, count - NumLevelItems);
    return std::max(page, 0);
}

void QLLevelList::UpdateCurrentPagePosition() {
    const int index = GetIndexOfLevelList(CurrentLevel);
    if (index >= 0) {
        CurrentPagePosition = CalculateCurrentPagePosition(index);
        CurrentLevelID = index - CurrentPagePosition;
        return;
    }
    CurrentPagePosition = 0;
    CurrentLevelID = 0;
    // An unlisted current level falls back to the first level on page 0, or to "" when the folder
    // is empty.
    CurrentLevel = LevelList.empty() ? std::string() : LevelList.front();
}

int QLLevelList::ItemsOnPage() const {
    const int count = static_cast<int>(LevelList.size());
    // A page still at -1 counts as 0.
    const int page = std::max(CurrentPagePosition, 0);
    // With 20 levels on page 12 this gives 8 items; with 5 levels it gives 5.
    return std::clamp(count - page, 0, NumLevelItems);
}

std::string QLLevelList::LevelPath(const std::string& levelName) const {
    const int index = GetIndexOfLevelList(levelName);
    if (index >= 0 && static_cast<size_t>(index) < LevelFileNames.size()) {
        return FolderPath + LevelFileNames[static_cast<size_t>(index)];
    }
    // An unlisted name still gets a path, built from the name and the prefix.
    return FolderPath + levelName + "." + FilePrefix;
}

std::string QLLevelList::CurrentLevelPath() const {
    if (CurrentLevel.empty() || GetIndexOfLevelList(CurrentLevel) < 0) {
        return "";
    }
    return LevelPath(CurrentLevel);
}

bool QLLevelList::CheckLevelCompleted(const std::string& path) {
    // The file is read once and kept until CreateImages drops it. A file that cannot be read
    // leaves the set empty, so no level counts as completed.
    if (!CompletedIniFile) {
        CompletedIniFile = std::make_shared<TIniFile>();
        CompletedIniFile->FileName = LevelCompletedPath + LevelCompletedFile;
        std::vector<std::string> lines;
        if (IniReadLines(CompletedIniFile->Path(), lines)) {
            std::string key, value;
            for (const auto& line : lines) {
                IniSplitLine(line, key, value);
                CompletedIniFile->Add(key, value);
            }
        }
    }
    // Only the value "1" counts as completed.
    return CompletedIniFile->Get(LevelCompletionKey(path)) == "1";
}

void QLLevelList::CreateImages(bool updatePage) {
    if (updatePage) {
        UpdateCurrentPagePosition();
    }
    ImageList.clear();
    LevelSizeList.clear();
    LevelCompletedList.clear();
    LevelNoteList.clear();
    CompletedIniFile.reset(); // marks may have changed since the last page
    const int first = std::max(CurrentPagePosition, 0);
    // The four lists are filled in step, one entry per slot, so entry n of each belongs to page
    // item n.
    for (int item = 0; item < ItemsOnPage(); ++item) {
        const std::string path = LevelPath(LevelList[static_cast<size_t>(first + item)]);
        // Without an image maker the thumbnail is null and the size shows "0".
        int cellCount = 0;
        ImagePtr image;
        if (CreateLevelImageFunction) {
            image = CreateLevelImageFunction(path, cellCount, item);
        }
        ImageList.push_back(image);
        LevelSizeList.push_back(std::to_string(cellCount));
        LevelCompletedList.push_back(CheckLevelCompleted(path) ? "1" : "0");
        LevelNoteList.push_back(LevelNoteFunction ? LevelNoteFunction(path) : std::string());
    }
}

// ---- navigation ----

void QLLevelList::SelectItem(int item) {
    // An index outside the list leaves the selection as it was.
    const int index = std::max(CurrentPagePosition, 0) + item;
    if (index < 0 || index >= static_cast<int>(LevelList.size())) {
        return;
    }
    CurrentLevelID = item;
    CurrentLevel = LevelList[static_cast<size_t>(index)];
}

void QLLevelList::MoveLeft() {
    const int oldPage = CurrentPagePosition;
    // Goes back one page, never below 0. The first item is then selected, and the page is rebuilt
    // only if it changed.
    CurrentPagePosition = std::max(CurrentPagePosition - NumLevelItems, 0);
    SelectItem(0);
    if (CurrentPagePosition != oldPage) {
        CreateImages(false);
    }
}

void QLLevelList::MoveRight() {
    const int oldPage = CurrentPagePosition;
    // The next page start is capped at the last full page. With 20 levels it goes from 0 to 8,
    // from 8 to 12 (not 16), and from 12 it stays. With 8 or fewer levels the cap is at most 0, so
    // the page stays 0.
    const int lastPage = static_cast<int>(LevelList.size()) - NumLevelItems;
    const int next = CurrentPagePosition + NumLevelItems;
    CurrentPagePosition = std::max(next < lastPage ? next : lastPage, 0);
    SelectItem(0);
    if (CurrentPagePosition != oldPage) {
        CreateImages(false);
    }
}

// ---- per frame ----

void QLLevelList::Manage() {
    // Mouse clicks are handled before the keys, so a key that moves the selection in the same
    // frame wins over a click.
    ManageMenu();
    ManageGlowAnimation();
    ManageLevels();
    ManageKeyboard();
}

void QLLevelList::ManageMenu() {
    if (!NavigationMenu) {
        return;
    }
    NavigationMenu->Manage(0, 0);
    // The menu still runs with no levels, but its arrows do nothing.
    if (LevelList.empty()) {
        return;
    }
    if (NavigationMenu->Clicked("arrowLeft")) {
        MoveLeft();
    }
    if (NavigationMenu->Clicked("arrowRight")) {
        MoveRight();
    }
}

void QLLevelList::ManageGlowAnimation() {
    GlowCounter->Manage();
    // Glow is half the counter's ratio; the highlight draws at 0.5 plus this value.
    Glow = 0.5f * GlowCounter->ratio;
}

float QLLevelList::ItemX(int item) const {
    // For item 5 the column is 5 % 4 = 1, so x = DrawStartX + 100 + 200 = DrawStartX + 300; ItemY
    // puts it on the lower row at DrawStartY + 360.
    return static_cast<float>(DrawStartX + FirstItemX + (item % ItemsPerRow) * ItemSpacingX);
}

float QLLevelList::ItemY(int item) const {
    return static_cast<float>(DrawStartY + (IsLowerRow(item) ? LowerRowY : UpperRowY));
}

void QLLevelList::ManageLevels() {
    // Cleared every frame, so StartLevel is true only in the frame of a double click.
    StartLevel = false;
    for (int item = 0; item < ItemsOnPage(); ++item) {
        ManageLevelItem(ItemX(item), ItemY(item), item);
    }
}

void QLLevelList::ManageLevelItem(float x, float y, int item) {
    if (!ClickMouse) {
        return;
    }
    const float dx = std::abs(static_cast<float>(ClickMouse->x) - x);
    const float dy = std::abs(static_cast<float>(ClickMouse->y) - y);
    // The hit box is 160 by 100 around the item's centre.
    if (dx > ItemHalfWidth || dy > ItemHalfHeight) {
        return;
    }
    if (ClickMouse->LeftClick() > 0) {
        SelectItem(item);
    }
    // A double click inside the box sets StartLevel whether or not a left click was reported this
    // frame.
    if (ClickMouse->DoubleClick()) {
        StartLevel = true;
    }
}

void QLLevelList::ManageKeyboard() {
    if (LevelList.empty()) {
        return;
    }
    const int count = static_cast<int>(LevelList.size());
    const int page = std::max(CurrentPagePosition, 0);
    int item = CurrentLevelID;
    bool moved = false;
    if (GameKeyHit(VK::Up)) {
        if (IsLowerRow(item)) {
            // Up moves from the lower row to the item above, for example from 6 to 2; in the upper
            // row the item stays.
            item -= RowStep;
        }
        moved = true;
    }
    if (GameKeyHit(VK::Down)) {
        // Down moves only when a level exists below. On page 12 of 20 levels, item 3 is index 15,
        // and 15 + 4 = 19 < 20, so it goes to item 7.
        if (!IsLowerRow(item) && page + item + RowStep < count) {
            item += RowStep;
        }
        moved = true;
    }
    if (GameKeyHit(VK::Left)) {
        if (item > 0) {
            --item;
        } else {
            const int oldPage = CurrentPagePosition;
            MoveLeft();
            // Crossing to the previous page selects its last item; on the first page the selection
            // stays at 0.
            item = CurrentPagePosition != oldPage ? NumLevelItems - 1 : 0;
        }
        moved = true;
    }
    if (GameKeyHit(VK::Right)) {
        if (item < NumLevelItems - 1) {
            if (std::max(CurrentPagePosition, 0) + item + 1 < count) {
                ++item;
            }
        } else {
            const int oldPage = CurrentPagePosition;
            MoveRight();
            // Crossing to the next page selects its first item; with no next page the selection
            // stays on the last slot.
            item = CurrentPagePosition != oldPage ? 0 : NumLevelItems - 1;
        }
        moved = true;
    }
    if (moved) {
        // Clamped to the last item on the page, which matters when the whole list holds fewer than
        // eight levels.
        SelectItem(std::min(item, ItemsOnPage() - 1));
    }
}

// ---- drawing ----

void QLLevelList::CreateMenu() {
    NavigationMenu = TMenu::Create("buttonMO", "buttonclick", 0, 0, 0);
    NavigationMenu->AddQuick("arrowLeft", "arrowLeft");
    NavigationMenu->AddQuick("arrowRight", "arrowRight");
    NavigationMenu->MakeRow(ArrowDist);
    // Centred under the page, whose items span DrawStartX + 100 to DrawStartX + 700.
    const float pageCentre =
        static_cast<float>(DrawStartX + FirstItemX) + 1.5f * static_cast<float>(ItemSpacingX);
    NavigationMenu->SetX(pageCentre - static_cast<float>(NavigationMenu->CalcWidth()) / 2);
    NavigationMenu->SetY(static_cast<float>(DrawStartY + ArrowRowOffset));
}

void QLLevelList::Draw() {
    DrawLevels();
    DrawMenu();
}

void QLLevelList::DrawMenu() {
    if (NavigationMenu && !LevelList.empty()) {
        NavigationMenu->Draw(0, 0);
    }
}

void QLLevelList::DrawLevels() {
    // Alpha blending is set before any item or the empty-folder text is drawn.
    platform::SetBlend(platform::Blend::Alpha);
    // An empty folder shows NoLevelsText centred where the page would be, 250 below DrawStartY.
    if (LevelList.empty()) {
        if (BitmapFont25) {
            const float centre = static_cast<float>(DrawStartX + FirstItemX) +
                                 1.5f * static_cast<float>(ItemSpacingX);
            BitmapFont25->DrawAlignedWithShadow(
                NoLevelsText, centre, static_cast<float>(DrawStartY + NoLevelsTextOffset), 1, 1, 1);
        }
        return;
    }
    for (int item = 0; item < ItemsOnPage(); ++item) {
        DrawLevelImage(ItemX(item), ItemY(item), item);
    }
}

std::string QLLevelList::LevelNumberText(const std::string& levelName) const {
    if (!TrimLevelTextZeros) {
        return levelName;
    }
    // "007" becomes "7", an all-zero name such as "000" becomes "0", and an empty name stays
    // empty.
    const size_t firstDigit = levelName.find_first_not_of('0');
    if (firstDigit == std::string::npos) {
        return levelName.empty() ? levelName : "0";
    }
    return levelName.substr(firstDigit);
}

void QLLevelList::DrawLevelImage(float x, float y, int item) {
    // index is the level's place in the whole list; slot is its place in the per-page lists.
    const auto index = static_cast<size_t>(std::max(CurrentPagePosition, 0) + item);
    if (index >= LevelList.size()) {
        return;
    }
    // The slot checks let an item draw without its thumbnail, note, tick or size while the
    // per-page lists are shorter than the page, as before the first CreateImages.
    const auto slot = static_cast<size_t>(item);
    if (auto back = BankImage("levelback")) {
        DrawImageCentred(*back, x, y, 1);
    }
    if (item == CurrentLevelID) {
        if (auto highlight = BankImage("levelhighlight")) {
            // Clamped so the alpha stays in 0..1 whatever the glow gives.
            DrawImageCentred(*highlight, x, y, std::clamp(0.5f + Glow, 0.0f, 1.0f));
        }
    }
    // The thumbnail on the left of the item, the number and the size on the right.
    const float thumbCentreX = x - 32;
    if (slot < ImageList.size() && ImageList[slot]) {
        DrawImageCentred(*ImageList[slot], thumbCentreX, y, 1);
    }
    if (slot < LevelNoteList.size() && !LevelNoteList[slot].empty() && BitmapFont13) {
        BitmapFont13->DrawAlignedWithShadow(LevelNoteList[slot], thumbCentreX, y - 6, 1, 1, 1);
    }
    if (slot < LevelCompletedList.size() && LevelCompletedList[slot] == "1") {
        if (auto tick = BankImage("check")) {
            DrawImageCentred(*tick, x + 58, y + 47, 1); // under the size, in the text column
        }
    }
    const float textX = x + 58 + static_cast<float>(DrawOffsetX);
    if (BitmapFont45) {
        // With NumberByPlace, item 2 on page 8 shows "11"; otherwise the label is the name, with
        // its zeros trimmed when asked.
        const std::string label =
            NumberByPlace ? std::to_string(index + 1) : LevelNumberText(LevelList[index]);
        BitmapFont45->DrawAlignedWithShadow(label, textX, y - 54 + static_cast<float>(DrawOffsetY),
                                            1, 1, 1);
    }
    if (BitmapFont13 && slot < LevelSizeList.size()) {
        BitmapFont13->DrawAlignedWithShadow(LevelSizeText, textX, y - 2, 1, 1, 1);
        BitmapFont13->DrawAlignedWithShadow(LevelSizeList[slot], textX, y + 11, 1, 1, 1);
    }
    if (DrawLevelInfo && BitmapFont13) {
        // The full level name is drawn under the item, untrimmed.
        BitmapFont13->DrawAlignedWithShadow(LevelList[index], x, y + 52, 1, 1, 1);
    }
}
