#pragma once
// The level chooser of the mode screens: the levels of one folder as pages of eight thumbnails in
// two rows, the selected level glowing, a tick on completed levels, two page arrows, the arrow
// keys, and a double click to start a level.

#include "puzzle/grid_types.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TMenu;
class TIniFile;
class TSineCounter;

// How a mode screen sets its list up.
struct QLLevelListSetup {
    std::string FolderPath;            // folder of the level files, ending in "/"
    std::string FilePrefix = "layout"; // the level files' extension
    std::string CurrentLevel;          // level to select, file name without extension
    std::string LevelSizeText;         // caption before a level's cell count
    std::string NoLevelsText;          // shown when the folder holds no levels
    bool TrimLevelTextZeros = true;
    int DrawOffsetX = 0, DrawOffsetY = 0;
    std::string LevelCompletedFile = "standard"; // completion file without folder and ".ini"
    std::string LevelCompletedPath;              // its folder
    int DrawStartX = 0, DrawStartY = 0;
    bool DrawLevelInfo = true;
    int ArrowDist = 0;
};

class QLLevelList {
public:
    using ImageMaker = std::function<ImagePtr(const std::string& path, int& cellCount, int index)>;

    static constexpr int ItemHalfWidth = 80; // hit box of an item around its centre
    static constexpr int ItemHalfHeight = 50;
    static constexpr int ItemSpacingX = 200;
    static constexpr int FirstItemX = 100;
    static constexpr int UpperRowY = 217;
    static constexpr int LowerRowY = 360;
    static constexpr int ItemsPerRow = 4;

    std::shared_ptr<TMenu> NavigationMenu;
    std::string FolderPath;
    std::string FilePrefix = "layout";
    std::string LevelCompletedFile = "standard";
    std::string LevelCompletedPath;
    std::vector<std::string> LevelList;
    // The listed files' own names, in LevelList's order: the extension keeps the case it has on
    // disk ("001.LAYOUT"), so a level is opened by the name it was listed under.
    std::vector<std::string> LevelFileNames;
    std::vector<ImagePtr> ImageList;
    std::vector<std::string> LevelSizeList;
    std::vector<std::string> LevelCompletedList;
    std::shared_ptr<TIniFile> CompletedIniFile;
    int CurrentPagePosition = -1;
    std::string CurrentLevel;
    int CurrentLevelID = 0;
    bool StartLevel = false;
    std::string LevelSizeText;
    std::string NoLevelsText;
    bool TrimLevelTextZeros = true;
    int DrawOffsetX = 0, DrawOffsetY = 0;
    int DrawStartX = 0, DrawStartY = 0;
    bool DrawLevelInfo = true;
    int ArrowDist = 0;
    std::shared_ptr<TSineCounter> GlowCounter;
    float Glow = 0;
    int NumLevelItems = 8;
    ImageMaker CreateLevelImageFunction;
    // A short note drawn over a level's thumbnail ("" for none), asked once per page.
    std::function<std::string(const std::string& path)> LevelNoteFunction;
    std::vector<std::string> LevelNoteList;
    // The big label of an item is its place in the list, not its name (the player's own layouts
    // have names, not numbers; the name goes under the item).
    bool NumberByPlace = false;

    static std::shared_ptr<QLLevelList> Create(const QLLevelListSetup& setup);

    int CalculateCurrentPagePosition(int index) const;
    bool CheckLevelCompleted(const std::string& path);
    void CreateImages(bool updatePage);
    void CreateMenu();
    void Draw();
    void DrawLevels();
    void DrawLevelImage(float x, float y, int item);
    void DrawMenu();
    int GetIndexOfLevelList(const std::string& levelName) const;
    void Init();
    void Manage();
    void ManageGlowAnimation();
    void ManageKeyboard();
    void ManageLevels();
    void ManageLevelItem(float x, float y, int item);
    void ManageMenu();
    void MoveLeft();
    void MoveRight();
    void ScanLevelFolder();
    static bool CompareStringFunction(const std::string& a, const std::string& b);
    void UpdateCurrentPagePosition();

    // Centre of page item 0..7.
    float ItemX(int item) const;
    float ItemY(int item) const;
    // Number of levels on the current page.
    int ItemsOnPage() const;
    // Path of a level of the list by name.
    std::string LevelPath(const std::string& levelName) const;
    // Path of the selected level, "" when there is none.
    std::string CurrentLevelPath() const;

private:
    void SelectItem(int item);
    std::string LevelNumberText(const std::string& levelName) const;
};
