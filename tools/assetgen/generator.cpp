/*
 * Runs one generation pass. It checks the fonts and starts the music on a second thread, then
 * walks the asset manifest in order. Each asset is either drawn to a PNG or made as bytes, and
 * then either written to the game folder or kept for the archive. After that it writes the proof
 * pictures and desktop icons, waits for the music, and finally renders the contact sheet and the
 * per-section sheets from every picture added along the way. Generate turns any exception into a
 * message and exit code 1.
 */
#include "tools/assetgen/generator.h"

#include "tools/assetgen/asset_manifest.h"
#include "tools/assetgen/backgrounds.h"
#include "tools/assetgen/bitmap_font.h"
#include "tools/assetgen/contact_sheet.h"
#include "tools/assetgen/desktop_icons.h"
#include "tools/assetgen/fonts.h"
#include "tools/assetgen/music.h"
#include "tools/assetgen/proof_sheets.h"
#include "tools/assetgen/screen_art.h"
#include "tools/assetgen/sounds.h"
#include "tools/assetgen/tile_art.h"
#include "tools/assetgen/ui_art.h"
#include "tools/pak/pak_writer.h"

#include <chrono>
#include <fstream>
#include <future>
#include <iostream>
#include <iterator>
#include <optional>

namespace assetgen {
namespace {

namespace fs = std::filesystem;

// Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes through a temporary file; an unchanged file is left alone so its time stays put.
void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    // The size is compared first, so a full read happens only when the size already matches.
    if (fs::exists(path) && fs::file_size(path) == bytes.size() && ReadFile(path) == bytes) {
        return;
    }
    // The bytes go to a sibling ".tmp" file and are then renamed over the target, so the target
    // never holds a half-written file.
    const fs::path temp = path.string() + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            throw std::runtime_error("cannot write " + temp.string());
        }
    }
    fs::rename(temp, path);
}

// An image recipe, or nothing for the recipes that do not draw.
std::optional<Canvas> DrawImage(const AssetSpec& asset) {
    switch (asset.recipe) {
    case Recipe::Pointer:
        return MakePointer();
    case Recipe::SplashLogo:
        return MakeSplashLogo(asset);
    case Recipe::LoadingBar:
        return MakeLoadingBar(false);
    case Recipe::LoadingBarEmpty:
        return MakeLoadingBar(true);
    case Recipe::LoadingText:
        return MakeLoadingText(asset);
    case Recipe::Logo:
        return MakeLogo(asset);
    case Recipe::Icon:
        return MakeIcon(asset);
    case Recipe::Header:
        return MakeHeader(asset);
    case Recipe::Panel:
        return MakePanel(asset);
    case Recipe::Cell:
        return MakeCell();
    case Recipe::CellCipher:
        return MakeCellCipher();
    case Recipe::Block:
        return MakeBlock();
    case Recipe::CellSmall:
        return MakeCellSmall(asset.a);
    case Recipe::WordBox:
        return MakeWordBox(false);
    case Recipe::WordBox2:
        return MakeWordBox(true);
    case Recipe::PieceBox:
        return MakePieceBox();
    case Recipe::Wall:
        return MakeWall(asset.a);
    case Recipe::Decoration:
        return MakeDecoration(asset.a);
    case Recipe::Badge:
        return MakeBadge(asset);
    case Recipe::HelpImage:
        return MakeHelpImage(asset.a);
    case Recipe::Slider:
        return MakeSlider();
    case Recipe::Marker:
        return MakeMarker();
    case Recipe::LevelBack:
        return MakeLevelBack();
    case Recipe::LevelHighlight:
        return MakeLevelHighlight();
    case Recipe::Button:
        return MakeButton(asset);
    case Recipe::CheckBox:
        return MakeCheckBox(asset);
    case Recipe::Arrow:
        return MakeArrow(asset);
    case Recipe::Toggle:
        return MakeToggle(asset);
    case Recipe::BackgroundChoice:
        return MakeBackgroundChoice(asset);
    case Recipe::Particle:
        return MakeParticle(asset.a);
    // Backgrounds, fonts, the archive, sounds and music fall through to here and are made by
    // MakeBytes instead.
    default:
        return std::nullopt;
    }
}

class Run {
public:
    explicit Run(const GeneratorOptions& options) : options_(options) {}

    int Execute() {
        RequireFonts();
        const auto started = std::chrono::steady_clock::now();
        // The music takes longest; it is made on a second thread while the pictures are drawn.
        std::future<std::vector<uint8_t>> music;
        if (Wanted("data/music/music1.ogg")) {
            // verbose is copied into the lambda, so the second thread never reads options_.
            const bool verbose = options_.verbose;
            music = std::async(std::launch::async, [verbose] {
                const auto t0 = std::chrono::steady_clock::now();
                SoundBuffer tune = MakeMusic();
                const auto t1 = std::chrono::steady_clock::now();
                std::vector<uint8_t> ogg = EncodeOgg(tune, 0.45f);
                if (verbose) {
                    const auto t2 = std::chrono::steady_clock::now();
                    std::cout << "music: synthesis "
                              << std::chrono::duration<double>(t1 - t0).count() << " s, encoding "
                              << std::chrono::duration<double>(t2 - t1).count() << " s\n";
                }
                return ogg;
            });
        }
        // The manifest is walked in order, and the archive's bytes are built from packed_ when its
        // own entry is reached. So the archive holds only packed items that come before it in the
        // manifest.
        for (const AssetSpec& asset : AssetManifest()) {
            if (asset.recipe == Recipe::Music || !Wanted(asset.Path())) {
                continue;
            }
            Make(asset);
        }
        if (Wanted("data/resources/font")) {
            for (int size : {13, 16, 20, 25, 45}) {
                Proof("font" + std::to_string(size) + " sample", MakeFontProof(size));
            }
            Proof("tiles, clue numbers, letter colours", MakeTileProof());
            Proof("game screen, put together", MakeGameScreenMock());
            Proof("title screen, put together", MakeTitleScreenMock());
            Proof("level screen, put together", MakeLevelScreenMock());
        }
        // The desktop icons and the full sheet are only made when no filter is set. The
        // per-section sheets are still written with a filter, covering just the sections that were
        // made.
        if (!options_.iconsDir.empty() && options_.only.empty()) {
            MakeDesktopIconFiles();
        }
        // get() waits for the music thread and rethrows any exception from it, which Generate then
        // reports.
        if (music.valid()) {
            WriteFile(options_.gameDir / "data/music/music1.ogg", music.get());
            ++made_;
        }
        if (!options_.sheetPath.empty() && options_.only.empty()) {
            WriteFile(options_.sheetPath, sheet_.Render());
        }
        if (!options_.sectionsDir.empty()) {
            for (const std::string& section : sheet_.Sections()) {
                std::string file = section;
                // The section name becomes a flat file name, e.g. "data/gfx" becomes
                // "data-gfx.png".
                for (char& ch : file) {
                    ch = (ch == '/' || ch == '.') ? '-' : ch;
                }
                WriteFile(options_.sectionsDir / (file + ".png"), sheet_.RenderSection(section));
            }
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        std::cout << "lm-assetgen: " << made_ << " assets in " << seconds << " s\n";
        return 0;
    }

private:
    // A proof picture: on the contact sheet, and full size beside the per-folder sheets.
    void Proof(const std::string& name, const Canvas& image) {
        sheet_.Add("proofs", name, image);
        if (!options_.sectionsDir.empty()) {
            // The file takes the name up to its first space, with commas turned into hyphens:
            // "font13 sample" gives "proof-font13.png" and "tiles, clue numbers…" gives
            // "proof-tiles-.png".
            std::string file = "proof-" + name.substr(0, name.find(' ')) + ".png";
            for (char& ch : file) {
                ch = ch == ',' ? '-' : ch;
            }
            WriteFile(options_.sectionsDir / file, image.Png());
        }
    }

    void MakeDesktopIconFiles() {
        for (const DesktopIcon& icon : MakeDesktopIcons()) {
            WriteFile(options_.iconsDir / icon.path, icon.bytes);
            // Only the pixel sizes up to 64 go on the sheet, while every file, the SVG included,
            // counts as made.
            if (icon.size > 0 && icon.size <= 64) {
                sheet_.Add("desktop icons", std::to_string(icon.size) + " px",
                           MakeDesktopIcon(icon.size));
            }
            ++made_;
        }
    }

    bool Wanted(const std::string& path) const {
        if (options_.only.empty()) {
            return true;
        }
        // The archive needs all of its items, and its items are only wanted inside it.
        const std::string archive = std::string(kArchive);
        // A path inside the archive folder is judged by the archive's own name, so either all of
        // its items are wanted or none are. Example: only="music" matches "data/music/music1.ogg"
        // by substring.
        if (path.rfind(archive + "/", 0) == 0) {
            return archive.find(options_.only) != std::string::npos;
        }
        return path.find(options_.only) != std::string::npos;
    }

    void Make(const AssetSpec& asset) {
        std::vector<uint8_t> bytes;
        // Drawn images go on the contact sheet under their folder. MakeBytes adds its own sheet
        // entries where there is a picture to show.
        if (std::optional<Canvas> image = DrawImage(asset)) {
            bytes = image->Png();
            sheet_.Add(asset.folder, asset.file, *image);
        } else {
            bytes = MakeBytes(asset);
        }
        if (options_.verbose) {
            std::cout << asset.Path() << " (" << bytes.size() << " bytes)\n";
        }
        // Packed items are only collected here. Their type comes from the file name, and they are
        // written out when the archive entry is made.
        if (asset.packed) {
            lmpak::PakItem item;
            item.name = asset.file;
            item.varType = lmpak::VarTypeForName(asset.file);
            item.data = std::move(bytes);
            packed_.push_back(std::move(item));
        } else {
            WriteFile(options_.gameDir / asset.folder / asset.file, bytes);
        }
        ++made_;
    }

    std::vector<uint8_t> MakeBytes(const AssetSpec& asset) {
        switch (asset.recipe) {
        case Recipe::Background: {
            const Canvas& canvas = BackgroundCanvas(asset.a);
            sheet_.Add(asset.folder, asset.file, canvas);
            return EncodeJpeg(canvas, 92);
        }
        case Recipe::TrueTypeFont:
            return ReadFile(FontPath(Face::Body));
        case Recipe::BitmapFontImage: {
            const BitmapFont& font = MakeBitmapFont(asset.a);
            // The glyphs are white on transparent, so the sheet shows them over a dark fill. The
            // file itself keeps the unfilled texture.
            Canvas onDark(font.texture->Width(), font.texture->Height());
            SetColor(onDark.Cr(), palette::kNight);
            cairo_paint(onDark.Cr());
            cairo_set_source_surface(onDark.Cr(), font.texture->Surface(), 0, 0);
            cairo_paint(onDark.Cr());
            sheet_.Add(asset.folder, asset.file, onDark);
            return font.png;
        }
        case Recipe::BitmapFontText: {
            const std::string& text = MakeBitmapFont(asset.a).description;
            return {text.begin(), text.end()};
        }
        case Recipe::Archive:
            // Uses whatever packed_ holds at this point, which depends on the manifest order.
            return lmpak::BuildPak(packed_, lmpak::kVersion2);
        case Recipe::Sound: {
            SoundBuffer sound = MakeSoundEffect(asset.a);
            // A name ending in ".ogg" is encoded as Ogg and anything else as WAV. The length check
            // keeps substr in range, and a name that is exactly ".ogg" also gets WAV.
            const bool ogg =
                asset.file.size() > 4 && asset.file.substr(asset.file.size() - 4) == ".ogg";
            return ogg ? EncodeOgg(sound, 0.5f) : EncodeWav(sound);
        }
        default:
            // Reached by a recipe that neither DrawImage nor this switch handles; the error stops
            // the whole run through Generate.
            throw std::logic_error("no recipe for " + asset.Path());
        }
    }

    // Held by reference, so a Run must not outlive the options it was given.
    const GeneratorOptions& options_;
    ContactSheet sheet_;
    std::vector<lmpak::PakItem> packed_;
    int made_ = 0;
};

} // namespace

int Generate(const GeneratorOptions& options) {
    // The Run is a temporary that lives only for this call, so its reference to options stays
    // valid throughout.
    try {
        return Run(options).Execute();
    } catch (const std::exception& e) {
        std::cerr << "lm-assetgen: " << e.what() << "\n";
        return 1;
    }
}

} // namespace assetgen
