// Every generated asset of the game: where it goes and how it is made.
//
// This is the one list. lm-assetgen draws/synthesises exactly these files (and refuses to run if
// a recipe is missing); the tools test checks that the built game folder holds every one of them.
// Paths are relative to the runnable game folder; items with `packed` set live inside
// data/resources/data.pak instead of on disk.
#pragma once

#include <string>
#include <vector>

namespace assetgen {

// Each value names one drawing or synthesis routine. An AssetSpec carries one of them plus the
// numbers a, b and c, whose meaning depends on the recipe. The group comments give the folder the
// manifest puts each kind in; the enum itself enforces none of it.
enum class Recipe {
    // data/graphics
    Pointer,
    SplashLogo,
    LoadingBar,
    LoadingBarEmpty,
    LoadingText,
    Logo,
    Icon,
    Header,
    Panel,
    Cell,
    CellCipher,
    Block,
    CellSmall,
    WordBox,
    WordBox2,
    PieceBox,
    Wall,
    Decoration,
    Badge,
    HelpImage,
    Slider,
    Marker,
    LevelBack,
    LevelHighlight,
    // data/menus
    Button,
    CheckBox,
    Arrow,
    Toggle,
    BackgroundChoice,
    // inside data.pak
    Background,
    Particle,
    TrueTypeFont,
    // data/resources
    BitmapFontImage,
    BitmapFontText,
    Archive,
    // data/sound, data/music
    Sound,
    Music,
};

// Button looks (parameter `a` of Recipe::Button).
enum ButtonStyle {
    // AddButton passes this as parameter a of Recipe::Button. The declaration order fixes the
    // values 0 to 7, so reordering changes what a stored a means.
    kLargeButton,  // title screen
    kMenuButton,   // in-game menu, end-of-puzzle menu, editor column
    kSmallButton,  // ok, back, play and similar
    kDialogButton, // dialogs
    kColumnButton, // in-game button column (with an icon)
    kCornerButton, // the music switch in the top right corner
    kModeButton,   // the three play modes, with a picture
    kTabButton,    // mode tabs of the help and best-time screens
};

// Icons of column buttons (parameter `c` of Recipe::Button).
enum ButtonIcon {
    // kNoIcon is 0, the default AddButton passes for buttons without a picture; the real icons
    // start at 1.
    kNoIcon,
    kIconMenu,
    kIconBulb,
    kIconUndo,
    kIconTick,
    kIconEraser,
    kIconMarker,
    kIconNote,
    kIconFillin,
    kIconJigsaw,
    kIconCipher
};

// State bits of menu images (parameter `b`).
enum ButtonState { kNormal = 0, kMouseOver = 1, kOn = 2 };

// Panels (parameter `a` of Recipe::Panel), badges (Recipe::Badge) and sounds (Recipe::Sound).
enum PanelLook { kPlainPanel, kGlowPanel };
enum BadgeKind { kBadgePaused, kBadgeGenerating, kBadgeTick, kBadgeMusic, kBadgeSound };
enum SoundKind { kSoundClick, kSoundHover, kSoundClick2, kSoundPop, kSoundApplause, kSoundChime };

// Which sides of an empty cell touch the puzzle (parameter `a` of Recipe::Wall).
enum WallBits {
    // The four sides take bits 1 to 8 and the four diagonal corners bits 16 to 128, so a shape is
    // the OR of everything it touches. For example, wall-topleftse is kWallT | kWallL | kWallSE =
    // 4 + 1 + 128 = 133.
    kWallL = 1,
    kWallR = 2,
    kWallT = 4,
    kWallB = 8,
    kWallNW = 16,
    kWallNE = 32,
    kWallSW = 64,
    kWallSE = 128,
};

// Describes one output file. For packed items folder holds the archive path, so Path() yields a
// name inside data.pak, such as data/resources/data.pak/calibri.ttf, rather than a file on disk.
struct AssetSpec {
    std::string folder; // relative to the game folder ("data/graphics") or the archive path
    std::string file;   // file name with extension
    // Has no default, so every brace initialiser must supply it; Add and the AddArchive lambda
    // always do.
    Recipe recipe;
    std::string text; // caption, title or other wording drawn into the asset
    // The meaning depends on the recipe. Panel: a is the PanelLook, b and c the width and height.
    // Button: a is the ButtonStyle, b the ButtonState bits, c the ButtonIcon. Wall and Decoration:
    // a holds WallBits. Bitmap fonts: a is the pixel size. Background and Particle: a is the
    // picture number.
    int a = 0;        // recipe parameters (style, size, bits ...)
    int b = 0;
    int c = 0;
    bool packed = false; // stored inside data.pak rather than as a file

    std::string Path() const { return folder + "/" + file; }
};

// Inline variables give one definition across every file that includes this header; they convert
// to std::string when passed as a folder.
inline const char* kGraphics = "data/graphics";
inline const char* kMenus = "data/menus";
inline const char* kResources = "data/resources";
inline const char* kSoundFolder = "data/sound";
inline const char* kMusicFolder = "data/music";
inline const char* kArchive = "data/resources/data.pak";

namespace manifest_detail {

// Appends one on-disk item with packed left false; only the lambda in AddArchive sets packed.
inline void Add(std::vector<AssetSpec>& out, const std::string& folder, const std::string& name,
                Recipe recipe, const std::string& text = "", int a = 0, int b = 0, int c = 0) {
    out.push_back(AssetSpec{folder, name, recipe, text, a, b, c, false});
}

// A menu button with its mouse-over image, and the "On" pair for two-state buttons.
inline void AddButton(std::vector<AssetSpec>& out, const std::string& name,
                      const std::string& label, ButtonStyle style, bool twoState = false,
                      ButtonIcon icon = kNoIcon) {
    // The loop counter doubles as the ButtonState bits, so the file name and parameter b always
    // agree. s = 0 gives name.png, 1 gives nameMO.png, 2 gives nameOn.png and 3 gives nameOnMO.png
    // with b = 3. Without twoState only the first two are made.
    const int states = twoState ? 4 : 2;
    for (int s = 0; s < states; ++s) {
        std::string file = name + ((s & kOn) ? "On" : "") + ((s & kMouseOver) ? "MO" : "") + ".png";
        Add(out, kMenus, file, Recipe::Button, label, style, s, icon);
    }
}

// Uses the same naming and state bits as AddButton, for menu images that are not buttons (toggles,
// check boxes, arrows, background choices). Here a is a recipe-specific variant and c stays 0.
inline void AddStates(std::vector<AssetSpec>& out, const std::string& name, Recipe recipe,
                      bool twoState, const std::string& text = "", int a = 0) {
    const int states = twoState ? 4 : 2;
    for (int s = 0; s < states; ++s) {
        std::string file = name + ((s & kOn) ? "On" : "") + ((s & kMouseOver) ? "MO" : "") + ".png";
        Add(out, kMenus, file, recipe, text, a, s);
    }
}

struct WallName {
    const char* name;
    int bits;
};

// The wall shapes of the grid drawing, by the neighbours that hold puzzle cells.
inline const std::vector<WallName>& WallShapes() {
    // Built once on first call (a function-local static initialises once, even under threads) and
    // returned by reference. The order here is the order of the wall entries in the manifest. All
    // 46 entries have different masks.
    static const std::vector<WallName> shapes = {
        {"wall-full", kWallL | kWallR | kWallT | kWallB},
        {"wall-lefttopbottom", kWallL | kWallT | kWallB},
        {"wall-righttopbottom", kWallR | kWallT | kWallB},
        {"wall-topleftright", kWallL | kWallR | kWallT},
        {"wall-bottomleftright", kWallL | kWallR | kWallB},
        {"wall-leftright", kWallL | kWallR},
        {"wall-topbottom", kWallT | kWallB},
        {"wall-topleftse", kWallT | kWallL | kWallSE},
        {"wall-topleft", kWallT | kWallL},
        {"wall-toprightsw", kWallT | kWallR | kWallSW},
        {"wall-topright", kWallT | kWallR},
        {"wall-bottomleftne", kWallB | kWallL | kWallNE},
        {"wall-bottomleft", kWallB | kWallL},
        {"wall-bottomrightnw", kWallB | kWallR | kWallNW},
        {"wall-bottomright", kWallB | kWallR},
        {"wall-bottomnwne", kWallB | kWallNW | kWallNE},
        {"wall-bottomnw", kWallB | kWallNW},
        {"wall-bottomne", kWallB | kWallNE},
        {"wall-topswse", kWallT | kWallSW | kWallSE},
        {"wall-topsw", kWallT | kWallSW},
        {"wall-topse", kWallT | kWallSE},
        {"wall-leftnese", kWallL | kWallNE | kWallSE},
        {"wall-leftne", kWallL | kWallNE},
        {"wall-leftse", kWallL | kWallSE},
        {"wall-rightnwsw", kWallR | kWallNW | kWallSW},
        {"wall-rightnw", kWallR | kWallNW},
        {"wall-rightsw", kWallR | kWallSW},
        {"wall-nwneswse", kWallNW | kWallNE | kWallSW | kWallSE},
        {"wall-neswse", kWallNE | kWallSW | kWallSE},
        {"wall-nwnese", kWallNW | kWallNE | kWallSE},
        {"wall-nwnesw", kWallNW | kWallNE | kWallSW},
        {"wall-nwswse", kWallNW | kWallSW | kWallSE},
        {"wall-nese", kWallNE | kWallSE},
        {"wall-nesw", kWallNE | kWallSW},
        {"wall-nwne", kWallNW | kWallNE},
        {"wall-nwse", kWallNW | kWallSE},
        {"wall-nwsw", kWallNW | kWallSW},
        {"wall-swse", kWallSW | kWallSE},
        {"wall-corner-outside-nw", kWallNW},
        {"wall-corner-outside-ne", kWallNE},
        {"wall-corner-outside-sw", kWallSW},
        {"wall-corner-outside-se", kWallSE},
        {"wall-left", kWallL},
        {"wall-right", kWallR},
        {"wall-top", kWallT},
        {"wall-bottom", kWallB},
    };
    return shapes;
}

// The nine shapes that may carry an ornament.
inline const std::vector<WallName>& DecorationShapes() {
    // Holds the same masks as the first five WallShapes entries and its four two-side corners,
    // under names ending in "decoration". They become Recipe::Decoration items, so a shape such as
    // wall-full gets both a plain and an ornamented file.
    static const std::vector<WallName> shapes = {
        {"wall-fulldecoration", kWallL | kWallR | kWallT | kWallB},
        {"wall-lefttopbottomdecoration", kWallL | kWallT | kWallB},
        {"wall-righttopbottomdecoration", kWallR | kWallT | kWallB},
        {"wall-topleftrightdecoration", kWallL | kWallR | kWallT},
        {"wall-bottomleftrightdecoration", kWallL | kWallR | kWallB},
        {"wall-topleftdecoration", kWallT | kWallL},
        {"wall-toprightdecoration", kWallT | kWallR},
        {"wall-bottomleftdecoration", kWallB | kWallL},
        {"wall-bottomrightdecoration", kWallB | kWallR},
    };
    return shapes;
}

// Adds every data/graphics item in a fixed order. The text argument carries the words drawn into
// headers, logos and badges; images without words pass an empty string.
inline void AddGraphics(std::vector<AssetSpec>& out) {
    Add(out, kGraphics, "pointer.png", Recipe::Pointer);
    Add(out, kGraphics, "quorvantalogo.png", Recipe::SplashLogo, "Quorvanta Games");
    Add(out, kGraphics, "loadingbar.png", Recipe::LoadingBar);
    Add(out, kGraphics, "loadingbarempty.png", Recipe::LoadingBarEmpty);
    Add(out, kGraphics, "loading.png", Recipe::LoadingText, "Loading");
    Add(out, kGraphics, "logo.png", Recipe::Logo, "Lattice Marquee");
    Add(out, kGraphics, "icon.png", Recipe::Icon, "LM");
    Add(out, kGraphics, "playoptionsheader.png", Recipe::Header, "Choose a Game");
    Add(out, kGraphics, "selectlevel.png", Recipe::Header, "Select a Puzzle");
    Add(out, kGraphics, "helpheader.png", Recipe::Header, "How to Play");
    Add(out, kGraphics, "highscoresheader.png", Recipe::Header, "Best Times");
    Add(out, kGraphics, "optionsheader.png", Recipe::Header, "Options");

    // Panels: width and height in b and c.
    Add(out, kGraphics, "blackback.png", Recipe::Panel, "", kPlainPanel, 840, 480);
    Add(out, kGraphics, "input.png", Recipe::Panel, "", kPlainPanel, 460, 210);
    Add(out, kGraphics, "inputlong.png", Recipe::Panel, "", kPlainPanel, 620, 210);
    Add(out, kGraphics, "entername.png", Recipe::Panel, "", kPlainPanel, 460, 210);
    Add(out, kGraphics, "manager.png", Recipe::Panel, "", kPlainPanel, 580, 440);
    Add(out, kGraphics, "menu.png", Recipe::Panel, "", kPlainPanel, 330, 480);
    Add(out, kGraphics, "endlevelback.png", Recipe::Panel, "", kPlainPanel, 330, 230);
    Add(out, kGraphics, "textback.png", Recipe::Panel, "", kPlainPanel, 600, 76);
    Add(out, kGraphics, "helptextback.png", Recipe::Panel, "", kPlainPanel, 536, 90);
    // The only glowing panel: a = kGlowPanel = 1, at the same 536 × 90 size as helptextback.png.
    Add(out, kGraphics, "helptextback2.png", Recipe::Panel, "", kGlowPanel, 536, 90);

    Add(out, kGraphics, "cell.png", Recipe::Cell);
    Add(out, kGraphics, "cellcipher.png", Recipe::CellCipher);
    Add(out, kGraphics, "block.png", Recipe::Block);
    // a selects one of four small-cell variants, 0 to 3, passed to the recipe unchanged.
    Add(out, kGraphics, "cellnormalsmall.png", Recipe::CellSmall, "", 0);
    Add(out, kGraphics, "cellmarblesmall.png", Recipe::CellSmall, "", 1);
    Add(out, kGraphics, "cellnormalsmall2.png", Recipe::CellSmall, "", 2);
    Add(out, kGraphics, "cellmarblesmall2.png", Recipe::CellSmall, "", 3);
    Add(out, kGraphics, "wordbox.png", Recipe::WordBox);
    Add(out, kGraphics, "wordbox2.png", Recipe::WordBox2);
    Add(out, kGraphics, "piecebox.png", Recipe::PieceBox);
    // Adds one file per table entry, named from the table with its mask in a: 46 wall files here
    // and 9 decoration files below.
    for (const WallName& wall : WallShapes()) {
        Add(out, kGraphics, std::string(wall.name) + ".png", Recipe::Wall, "", wall.bits);
    }
    for (const WallName& deco : DecorationShapes()) {
        Add(out, kGraphics, std::string(deco.name) + ".png", Recipe::Decoration, "", deco.bits);
    }

    Add(out, kGraphics, "paused.png", Recipe::Badge, "Paused", kBadgePaused);
    Add(out, kGraphics, "generating.png", Recipe::Badge, "Building your puzzle", kBadgeGenerating);
    Add(out, kGraphics, "check.png", Recipe::Badge, "", kBadgeTick);
    Add(out, kGraphics, "music.png", Recipe::Badge, "", kBadgeMusic);
    Add(out, kGraphics, "sound.png", Recipe::Badge, "", kBadgeSound);
    // a takes 2, 3 and 4 here; the HelpImage recipe receives them unchanged.
    Add(out, kGraphics, "helpimage.png", Recipe::HelpImage, "", 2);
    Add(out, kGraphics, "helpimage2.png", Recipe::HelpImage, "", 3);
    Add(out, kGraphics, "helpimage3.png", Recipe::HelpImage, "", 4);
    Add(out, kGraphics, "slider.png", Recipe::Slider);
    Add(out, kGraphics, "marker.png", Recipe::Marker);
    Add(out, kGraphics, "levelback.png", Recipe::LevelBack);
    Add(out, kGraphics, "levelhighlight.png", Recipe::LevelHighlight);
}

// Adds everything in data/menus, grouped by screen. Each AddButton or AddStates call adds two
// files, or four with twoState; clear2, for instance, yields clear2.png, clear2MO.png,
// clear2On.png and clear2OnMO.png.
inline void AddMenus(std::vector<AssetSpec>& out) {
    // Title screen.
    AddButton(out, "play", "Play", kLargeButton);
    AddButton(out, "help", "How to Play", kLargeButton);
    AddButton(out, "options", "Options", kLargeButton);
    AddButton(out, "highscore", "Best Times", kLargeButton);
    AddButton(out, "exit", "Exit", kLargeButton);
    AddButton(out, "changeplayer", "Change Player", kSmallButton);
    // Play screen and level screens.
    AddButton(out, "fillin", "Fill-in", kModeButton, false, kIconFillin);
    AddButton(out, "jigsaw", "Jigsaw", kModeButton, false, kIconJigsaw);
    AddButton(out, "cipher", "Cipher", kModeButton, false, kIconCipher);
    AddButton(out, "backsmall", "Back", kSmallButton);
    AddButton(out, "playsmall", "Play", kSmallButton);
    AddButton(out, "loadsavegame", "Saved Games", kSmallButton);
    AddButton(out, "continue", "Continue", kSmallButton);
    // All arrows share one recipe and a picks the variant: 0 and 1 here, 2 and 3 for the dialog Up
    // and Down arrows at the end.
    AddStates(out, "arrowLeft", Recipe::Arrow, false, "", 0);
    AddStates(out, "arrowRight", Recipe::Arrow, false, "", 1);
    // Options, help and best-time screens.
    AddButton(out, "oksmall", "OK", kSmallButton);
    AddButton(out, "clear", "Clear Times", kSmallButton);
    AddButton(out, "fillinbutton", "Fill-in", kTabButton);
    AddButton(out, "jigsawbutton", "Jigsaw", kTabButton);
    AddButton(out, "cipherbutton", "Cipher", kTabButton);
    AddStates(out, "fullscreen", Recipe::Toggle, true);
    AddStates(out, "showtimer", Recipe::Toggle, true);
    AddStates(out, "showclue", Recipe::Toggle, true);
    AddStates(out, "showjigsawhighlight", Recipe::Toggle, true);
    AddStates(out, "check", Recipe::CheckBox, true);
    // background0 is the only choice with a caption. The loop adds 1 to 5, the same numbers
    // AddArchive uses for gamescreen1 to gamescreen5.
    AddStates(out, "background0", Recipe::BackgroundChoice, false, "Random", 0);
    for (int n = 1; n <= 5; ++n) {
        AddStates(out, "background" + std::to_string(n), Recipe::BackgroundChoice, false, "", n);
    }
    // In-game button column, the music switch and the editor column.
    AddButton(out, "menu", "Menu", kColumnButton, false, kIconMenu);
    AddButton(out, "hint", "Hint", kColumnButton, false, kIconBulb);
    AddButton(out, "undo", "Undo", kColumnButton, false, kIconUndo);
    AddButton(out, "checkpuzzle", "Check", kColumnButton, false, kIconTick);
    AddButton(out, "clear2", "Erase", kColumnButton, true, kIconEraser);
    AddButton(out, "highlight", "Mark", kColumnButton, true, kIconMarker);
    // The label is empty because the corner switch shows only its icon. twoState adds soundOn.png
    // and soundOnMO.png to the pair.
    AddButton(out, "sound", "", kCornerButton, true, kIconNote);
    AddButton(out, "savecustom", "Save Layout", kMenuButton);
    AddButton(out, "loadcustom", "Load Layout", kMenuButton);
    AddButton(out, "reset", "Clear Layout", kMenuButton);
    // In-game menu and end-of-puzzle menu.
    AddButton(out, "resume", "Resume", kMenuButton);
    AddButton(out, "restartpuzzle", "Restart Puzzle", kMenuButton);
    AddButton(out, "shufflepuzzle", "New Puzzle", kMenuButton);
    AddButton(out, "helpsmall", "How to Play", kMenuButton);
    AddButton(out, "optionssmall", "Options", kMenuButton);
    AddButton(out, "savegame", "Save Game", kMenuButton);
    AddButton(out, "backtomenu", "Quit to Menu", kMenuButton);
    AddButton(out, "nextpuzzle", "Next Puzzle", kMenuButton);
    // Dialog buttons.
    AddButton(out, "OK", "OK", kDialogButton);
    AddButton(out, "Yes", "Yes", kDialogButton);
    AddButton(out, "No", "No", kDialogButton);
    AddButton(out, "Cancel", "Cancel", kDialogButton);
    AddButton(out, "Create", "New", kDialogButton);
    AddButton(out, "Delete", "Delete", kDialogButton);
    AddButton(out, "Load", "Load", kDialogButton);
    AddStates(out, "Up", Recipe::Arrow, false, "", 2);
    AddStates(out, "Down", Recipe::Arrow, false, "", 3);
}

// The lambda gives packed items the archive path as folder and packed = true. The data.pak entry
// itself is added last, after everything it holds.
inline void AddArchive(std::vector<AssetSpec>& out) {
    auto pack = [&out](const std::string& name, Recipe recipe, const std::string& text, int a) {
        out.push_back(AssetSpec{kArchive, name, recipe, text, a, 0, 0, true});
    };
    pack("calibri.ttf", Recipe::TrueTypeFont, "", 0);
    for (int n = 1; n <= 5; ++n) {
        pack("gamescreen" + std::to_string(n) + ".jpg", Recipe::Background, "", n);
    }
    // 6 and 7 continue the background numbering past the five game screens. backgrounds.cpp gives
    // 6 its own bokeh and vignette settings and draws the stage arch only for 7.
    pack("playscreen.jpg", Recipe::Background, "", 6);
    pack("titlescreen.jpg", Recipe::Background, "", 7);
    pack("particle1.png", Recipe::Particle, "", 1);
    pack("particle2.png", Recipe::Particle, "", 2);
    Add(out, kResources, "data.pak", Recipe::Archive);
}

inline void AddFonts(std::vector<AssetSpec>& out) {
    // Each size gives an image and its .fnt text file, ten files in all, with the size in a.
    for (int size : {13, 16, 20, 25, 45}) {
        const std::string name = "font" + std::to_string(size);
        Add(out, kResources, name + ".png", Recipe::BitmapFontImage, "", size);
        Add(out, kResources, name + ".fnt", Recipe::BitmapFontText, "", size);
    }
}

inline void AddAudio(std::vector<AssetSpec>& out) {
    // a is the SoundKind, and two files may share one kind, as buttonmo and buttonMO do below.
    Add(out, kSoundFolder, "buttonclick.wav", Recipe::Sound, "", kSoundClick);
    Add(out, kSoundFolder, "buttonmo.wav", Recipe::Sound, "", kSoundHover);
    // Menus name their hover sound "buttonMO"; the file system is case-sensitive.
    Add(out, kSoundFolder, "buttonMO.wav", Recipe::Sound, "", kSoundHover);
    Add(out, kSoundFolder, "buttonclick2.wav", Recipe::Sound, "", kSoundClick2);
    Add(out, kSoundFolder, "buttonclick3.ogg", Recipe::Sound, "", kSoundPop);
    Add(out, kSoundFolder, "applause.ogg", Recipe::Sound, "", kSoundApplause);
    Add(out, kSoundFolder, "splash.wav", Recipe::Sound, "", kSoundChime);
    Add(out, kMusicFolder, "music1.ogg", Recipe::Music);
}

} // namespace manifest_detail

// The full list, archive items before the archive that holds them.
inline const std::vector<AssetSpec>& AssetManifest() {
    // Built once by an immediately invoked lambda. AddArchive runs after graphics, menus and fonts
    // and before audio, and within it the packed items come before data.pak.
    static const std::vector<AssetSpec> all = [] {
        std::vector<AssetSpec> out;
        manifest_detail::AddGraphics(out);
        manifest_detail::AddMenus(out);
        manifest_detail::AddFonts(out);
        manifest_detail::AddArchive(out);
        manifest_detail::AddAudio(out);
        return out;
    }();
    return all;
}

} // namespace assetgen
