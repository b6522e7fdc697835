#pragma once
// The best-time screen: the ten best times of one mode at a time, rows sliding into place, with
// a button per mode and "clear" (after a question) to restore a table's default entries.

#include "screens/front_end.h"
#include "toolkit/slide_line.h"

#include <memory>

class TCrosswordHighScoreList;
class TDialogYesNo;

class THighScoreScreen : public TPanelScreen {
public:
    static constexpr float RankX = 290, NameX = 330, TimeX = 640;
    static constexpr float HeadY = 212, FirstRowY = 250, RowStep = 31;

    std::shared_ptr<TCrosswordHighScoreList> Table;
    std::shared_ptr<TDialogYesNo> ClearQuestion;
    TSlideLineList Rows;

    THighScoreScreen() { name = "highscores"; }

    void Load() override;
    void SetSlideLines();
    void Start() override;
    void PostFadeIn() override; // the rows slide in once the screen is shown
    void Logic() override;
    void Draw() override;
    int SetEscDestination() override;
    void Kill() override;

    void ShowTable(const std::shared_ptr<TCrosswordHighScoreList>& table);
    void ClearTable(); // the shown table back to its ten default entries, saved

private:
    void DrawHeads();
    void DrawRanks();
    void DrawRows();
};
