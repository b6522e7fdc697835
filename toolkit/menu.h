#pragma once
// An ordered list of buttons with shared sounds and shadow. The menu lays its buttons out, runs
// them once per logic frame and reports by (upper-case) name which one the pointer is over and
// which one was clicked. Insertion order is also the order of management and drawing, so of two
// overlapping buttons the earlier one takes the press.

#include <memory>
#include <string>
#include <vector>

class TButton;
class TGameSound;

class TMenu {
public:
    using ButtonPtr = std::shared_ptr<TButton>;

    static std::shared_ptr<TMenu> Create(const std::string& soundMO, const std::string& soundClick,
                                         float x, float y, int gap);
    void Init(const std::string& soundMO, const std::string& soundClick, float x, float y, int gap);

    float x = 0, y = 0;
    float OX = 0, OY = 0;
    int w = 0, h = 0;
    std::string MouseOverName;
    std::string ClickedName;
    std::shared_ptr<TGameSound> SoundMouseOver;
    std::shared_ptr<TGameSound> SoundClick;
    int NextY = 0;
    int Gap = 0;
    int AddGap = 0;
    int NoSound = 0;
    int Shadow = 0;
    float ShadowX = 3, ShadowY = 3;
    float ShadowAlpha = 0.5f;
    int ClearClickedName = 1;
    int ClearMouseOverName = 0;
    int AcceptInput = 1;

    // The buttons in menu order. Public so that owners (and the script harness, which clicks a
    // button's centre by name) can walk them; use Buttons() for a copy safe against changes.
    std::vector<ButtonPtr> List;
    std::vector<ButtonPtr> Buttons() const { return List; }

    // --- adding ---
    ButtonPtr DoAddNew(const std::string& image, const std::string& imageMO,
                       const std::string& name, int cellW, int cellH, int frames);
    ButtonPtr AddNew(const std::string& image, const std::string& imageMO, const std::string& name,
                     int cellW, int cellH, int frames);
    void IncreaseHeight(const ButtonPtr& button);
    void IncreaseHeightBy(int height);
    ButtonPtr AddQuick(const std::string& image, const std::string& name);
    ButtonPtr AddQuickAuto(const std::string& image, const std::string& name);
    void AddPair(const std::string& image1, const std::string& image2, int gap,
                 const std::string& name);
    void SetPairX(const std::string& name1, const std::string& name2, float newX);
    ButtonPtr FindButton(const std::string& name) const;

    // --- layout ---
    void CalcLeft();
    void CalcTop();
    int CalcWidth();
    int CalcHeight();
    void CalcCoords();
    void SetX(float newX);
    void SetY(float newY);
    void CentreHoriz();
    void CentreVert();
    void Centre();
    void MakeColumn(int gap);
    void MakeRow(int gap);
    void StoreOriginalCoords();
    void ScaleMenu(float sx, float sy);

    // --- appearance ---
    void SetShadow(int on, float sx, float sy, float alpha);
    void ResetShadow(int on, float sx, float sy, float alpha);
    void ChangeShadow(int on, float sx, float sy, float alpha);
    void SetAlpha(float a);
    void SetButtonCaptionRoundCoords(int round, int roundX, int roundY);

    // --- state ---
    void ClearScale();
    void ClearGlow();
    void ClearMouseClick();
    void ClearMouseOver();
    void ClearStates();

    // --- per frame ---
    int Manage(float offX, float offY);
    void ManageNoSound(float offX, float offY);
    void ManageFixedGlowOnly();
    void ManageScaleOnMO();
    void Draw(float offX, float offY);
    int Clicked(const std::string& name);
    int MouseOver(const std::string& name);
    void Precache();
    void Kill();

private:
    void GiveMenuSounds(const ButtonPtr& button) const;
};
