#pragma once
// The player's own layouts (the files the layout editor saves in the profile folder) as a second
// list on the mode screens: two tabs in the top right corner switch between the game's levels and
// "My Layouts"; a layout is played as a custom level, Jigsaw only takes layouts that lie inside
// its region (the others say so on their thumbnails), and deleting one asks first.

#include <memory>
#include <string>

class QLLevelList;
class TDialogYesNo;
struct QLLevelListSetup;

class TCustomLevels {
public:
    // Jigsaw's pieces and tray leave the grid only these columns and rows.
    static constexpr int JigsawFirstColumn = 1, JigsawLastColumn = 12;
    static constexpr int JigsawFirstRow = 1, JigsawLastRow = 14;
    // The tabs and the delete link, right-aligned at the top right, clear of the header.
    static constexpr float TabsRight = 1010, TabsY = 14, DeleteY = 50;
    static constexpr float TabGap = 24;

    enum class Step { None, Busy, Rebuild };

    explicit TCustomLevels(int gameType);

    int GameType;
    bool Showing = false; // the player's layouts are listed instead of the game's levels
    std::shared_ptr<TDialogYesNo> DeleteDialog;
    std::string DeletePath;

    // Points a level-list setup at the player's layouts in profilePath.
    void AdjustSetup(QLLevelListSetup& setup, const std::string& profilePath,
                     const std::string& playerName) const;
    // Numbers the player's layouts by place (their names go under them) and notes the ones
    // Jigsaw cannot play.
    void AdjustList(QLLevelList& list) const;
    // False for a layout Jigsaw cannot cut: one with a cell outside the jigsaw region.
    bool Playable(const std::string& path) const;
    // The tabs, the delete link (Delete key too) and the confirmation. Busy while the question
    // is up; Rebuild when the list must be made again (switched or a layout deleted).
    Step Manage(const QLLevelList* list);
    void Draw(const QLLevelList* list) const;
    void Kill();

    static bool FitsJigsawRegion(const std::string& path);

private:
    void AskDelete(const std::string& path);
    Step ManageDeleteDialog();
};
