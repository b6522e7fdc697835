// lm-layouts: makes the shipped levels and jigsaw templates, and checks them.
//
//   lm-layouts make  [--root DIR] [--seed N] [--words FILE] [--font FNT] [--only KIND] [--level N]
//   lm-layouts check [--root DIR] [--words FILE] [--font FNT]
//   lm-layouts stats [--root DIR]
//
// DIR is the folder holding layouts/ (default: the working folder). make writes
// layouts/normal/001-100, layouts/jigsaw/001-100 and layouts/templates/001-010 (KIND limits it
// to normal, jigsaw or templates; --level to one number). A full run puts the levels in order of
// their size (Fill-in and Cipher: letter cells of levels 2 to 90 and of 91 to 99; Jigsaw: cells of
// levels 1 to 99). Fill-in and Cipher levels get longer words as they grow (a word of nine letters
// or more from level 50, of eleven or more from level 91, only a few such words a level) and few
// three-letter words; Jigsaw levels take outlines of their own inside the jigsaw region, from 72
// cells on level 1 to the whole region on level 100, and keep the tray budget under every
// template. Every level it keeps is filled by the word-fill engine on its first attempt within
// 30 ms of processor time in 40 calls out of 40. check exits with 0 when all 210 files and the two
// level sets keep the rules, 1 otherwise, listing every problem; stats prints each level's sizes
// and the sets' share of three-letter words, long-word levels and outlines.
// LM_LAYOUTS_VERBOSE=1 makes make tell why it turned candidates down (2: with the candidate).

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/word_fill.h"
#include "tools/layouts/jigsaw_region.h"
#include "tools/layouts/layout_rules.h"
#include "tools/layouts/letter_runs.h"
#include "tools/layouts/level_plan.h"
#include "tools/layouts/template_maker.h"
#include "tools/layouts/word_list_plan.h"

namespace {

struct Options {
    std::string command;
    std::string root = ".";
    std::string words = "data/resources/words.txt";
    std::string font = "data/resources/font16.fnt";
    std::string only;
    unsigned seed = 2026;
    int level = 0;
};

int Usage() {
    std::fputs("usage: lm-layouts make|check|stats [--root DIR] [--seed N] [--words FILE] "
               "[--font FNT] [--only normal|jigsaw|templates] [--level N]\n",
               stderr);
    return 2;
}

bool Parse(int argc, char** argv, Options& options) {
    if (argc < 2)
        return false;
    options.command = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        std::string key = argv[i];
        std::string value = argv[i + 1];
        if (key == "--root")
            options.root = value;
        else if (key == "--words")
            options.words = value;
        else if (key == "--font")
            options.font = value;
        else if (key == "--only")
            options.only = value;
        else if (key == "--seed")
            options.seed = static_cast<unsigned>(std::strtoul(value.c_str(), nullptr, 10));
        else if (key == "--level")
            options.level = std::atoi(value.c_str());
        else
            return false;
    }
    return (argc % 2) == 0 &&
           (options.command == "make" || options.command == "check" || options.command == "stats");
}

std::string Number(int n) {
    char text[16];
    std::snprintf(text, sizeof text, "%03d", n);
    return text;
}

std::string LevelPath(const Options& options, const std::string& folder, int n) {
    return options.root + "/layouts/" + folder + "/" + Number(n) + ".layout";
}

ListFont LoadListFont(const Options& options) {
    ListFont font;
    if (!font.LoadFont(options.font))
        std::fprintf(stderr, "note: no list font at %s; letters count %d pixels\n",
                     options.font.c_str(), ListFont::kFallbackAdvance);
    font.LoadWords(options.words);
    return font;
}

// --- make ---

constexpr int kCandidates = 30;
constexpr int kFewestWords = 8;
constexpr int kProbeCalls = 40;
constexpr double kSlowestProbeMs = 30.0;
constexpr int kFewestNineLetterLevels = 30;
constexpr int kFewestJigsawOutlines = 50;
constexpr int kFirstJigsawCells = 80;

int ShapeCells(const ShapeMask& shape) {
    int cells = 0;
    for (const auto& column : shape)
        for (bool in : column)
            cells += in ? 1 : 0;
    return cells;
}

int Longest(const std::vector<int>& lengths) {
    int longest = 0;
    for (int length : lengths)
        longest = std::max(longest, length);
    return longest;
}

int ThreeLetterWords(const std::vector<int>& lengths) {
    return static_cast<int>(std::count(lengths.begin(), lengths.end(), 3));
}

// The templates a Jigsaw level is cut by (read once; a make of the templates comes after the
// levels, so these are the ones already on disk).
std::vector<LayoutGrid> LoadTemplates(const std::string& root) {
    std::vector<LayoutGrid> templates;
    for (int n = 1; n <= kTemplateCount; ++n) {
        LayoutGrid cut;
        std::string error;
        if (cut.Read(root + "/layouts/templates/" + Number(n) + ".layout", error))
            templates.push_back(cut);
    }
    return templates;
}

struct MakeContext {
    const ListFont& font;
    std::vector<LayoutGrid> templates;
    std::string scratch;
};

bool Acceptable(const LevelPlan& plan, const LayoutGrid& grid, bool normal,
                const MakeContext& context) {
    RuleReport report;
    std::vector<int> lengths = WordLengths(grid);
    if (normal) {
        CheckNormalLevel(grid, context.font, report);
    } else {
        CheckJigsawLevel(grid, report);
        CheckJigsawCuts(grid, context.templates, report);
    }
    int letters = grid.Count(kLetter);
    if (static_cast<int>(lengths.size()) < kFewestWords)
        report.Add("fewer than " + std::to_string(kFewestWords) + " words");
    if (Longest(lengths) < plan.longRun)
        report.Add("no word of " + std::to_string(plan.longRun) + " letters");
    // A level of mostly three-letter words reads like a list of abbreviations.
    if (ThreeLetterWords(lengths) * 100 >
        plan.mostThreeLetterPercent * static_cast<int>(lengths.size()))
        report.Add("too many three-letter words");
    if (!report.Ok() && std::getenv("LM_LAYOUTS_VERBOSE"))
        std::fprintf(stderr, "  rejected: %s\n%s", report.problems.front().c_str(),
                     std::string(std::getenv("LM_LAYOUTS_VERBOSE")) == "2" ? grid.FileText().c_str()
                                                                           : "");
    return report.Ok() && letters >= plan.fewestLetters && letters <= plan.mostLetters;
}

// Tries candidates until one keeps the rules and fills at once; among those found, keeps the one
// nearest the plan's letter share.
bool MakeLevel(LevelPlan plan, bool normal, std::mt19937& random, const MakeContext& context,
               LayoutGrid& chosen) {
    const int cells = ShapeCells(plan.recipe.shape);
    for (int round = 0; round < 6; ++round) {
        double bestDistance = 1e9;
        bool found = false;
        for (int attempt = 0; attempt < kCandidates; ++attempt) {
            int px = static_cast<int>(random() % 2);
            int py = static_cast<int>(random() % 2);
            LayoutGrid grid = MakeCandidate(plan.recipe, px, py, random);
            if (!Acceptable(plan, grid, normal, context))
                continue;
            double share = grid.Count(kLetter) / static_cast<double>(cells);
            double distance = std::abs(share - plan.letterShare);
            if (distance >= bestDistance)
                continue;
            bool fills = FillsQuickly(grid, kProbeCalls, kSlowestProbeMs, context.scratch);
            if (std::getenv("LM_LAYOUTS_VERBOSE"))
                std::fprintf(stderr, "  round %d share %.2f fills %d\n", round, share, fills);
            if (!fills)
                continue;
            bestDistance = distance;
            chosen = grid;
            found = true;
        }
        if (found)
            return true;
        // Nothing fitted: fewer opened holes make an easier level; words only get shorter where
        // the level has no long-word goal to keep.
        if (plan.recipe.longestWord - 1 >= std::max(5, plan.longRun))
            plan.recipe.longestWord -= 1;
        plan.recipe.openHoles *= 0.6;
    }
    return false;
}

bool Wanted(const Options& options, const std::string& kind, int n) {
    return (options.only.empty() || options.only == kind) &&
           (options.level == 0 || options.level == n);
}

int Cells(const LayoutGrid& grid) {
    return grid.Count(kLetter) + grid.Count(kBlock);
}

// Levels made from their plans go up in size but not evenly (some outlines hold fewer cells), so
// they are put in order. Fill-in and Cipher levels go by letter cells, within levels 2 to 90 and
// within 91 to 99 (the levels with the longest words stay at the end); the first level (small and
// simple) and the last (spanning the grid) keep their places. Jigsaw levels go by their cells,
// the level list's size, so the curve only rises; the last (the whole region) stays last.
void PutInOrder(std::vector<LayoutGrid>& levels, bool normal) {
    if (levels.size() != kLevelCount)
        return;
    auto byLetters = [](const LayoutGrid& a, const LayoutGrid& b) {
        return a.Count(kLetter) < b.Count(kLetter);
    };
    auto byCells = [](const LayoutGrid& a, const LayoutGrid& b) {
        return Cells(a) != Cells(b) ? Cells(a) < Cells(b) : a.Count(kLetter) < b.Count(kLetter);
    };
    if (normal) {
        std::stable_sort(levels.begin() + 1, levels.end() - 1, byLetters);
        // Levels 91 to 99 must hold a word of eleven letters or more: one that does not trades
        // places with the largest level before them that does.
        for (int n = kLongLevelsFrom; n < kLevelCount; ++n) {
            LayoutGrid& late = levels[static_cast<size_t>(n - 1)];
            if (Longest(WordLengths(late)) >= kLongRun)
                continue;
            for (int k = kLongLevelsFrom - 1; k >= 2; --k)
                if (Longest(WordLengths(levels[static_cast<size_t>(k - 1)])) >= kLongRun) {
                    std::swap(late, levels[static_cast<size_t>(k - 1)]);
                    break;
                }
        }
        std::stable_sort(levels.begin() + 1, levels.begin() + (kLongLevelsFrom - 1), byLetters);
        std::stable_sort(levels.begin() + (kLongLevelsFrom - 1), levels.end() - 1, byLetters);
    } else {
        std::stable_sort(levels.begin(), levels.end() - 1, byCells);
    }
}

bool MakeNumberedLevel(const Options& options, bool normal, int n, const MakeContext& context,
                       LayoutGrid& grid) {
    std::mt19937 random(options.seed * 7919u + static_cast<unsigned>(n) * (normal ? 1 : 31));
    LevelPlan plan = normal ? NormalLevelPlan(n) : JigsawLevelPlan(n);
    bool made = false;
    for (int tries = 0; tries < 2 && !made; ++tries) // the random lattice may just be unlucky
        made = MakeLevel(plan, normal, random, context, grid);
    // Some outlines have strokes too thin for the lattice at their size: the level then takes
    // another (the next ones of the cycle that fit first, the round ones last).
    for (ShapeKind other : FallbackShapes(n, plan.silhouette.width)) {
        if (made || !normal)
            break;
        plan.silhouette.kind = other;
        plan.recipe.shape = MakeShape(plan.silhouette);
        made = MakeLevel(plan, normal, random, context, grid);
    }
    // A Jigsaw outline that will not do makes way for the next ones of the cycle.
    for (int variant = 1; variant <= 4 && !made && !normal; ++variant)
        made = MakeLevel(JigsawLevelPlan(n, variant), normal, random, context, grid);
    const char* kind = normal ? "normal" : "jigsaw";
    if (!made) {
        std::fprintf(stderr, "%s %s: no candidate found (%s, %d wide)\n", kind, Number(n).c_str(),
                     ShapeName(plan.silhouette.kind).c_str(), plan.silhouette.width);
        return false;
    }
    std::vector<int> lengths = WordLengths(grid);
    std::fprintf(stderr, "%s %s: %s, %d cells, %d letters, %d words, longest %d, %d of 3\n", kind,
                 Number(n).c_str(), normal ? ShapeName(plan.silhouette.kind).c_str() : "outline",
                 Cells(grid), grid.Count(kLetter), static_cast<int>(lengths.size()),
                 Longest(lengths), ThreeLetterWords(lengths));
    return true;
}

int MakeLevels(const Options& options, const MakeContext& context) {
    int failures = 0;
    for (const char* kind : {"normal", "jigsaw"}) {
        bool normal = std::string(kind) == "normal";
        std::vector<LayoutGrid> levels;
        for (int n = 1; n <= kLevelCount; ++n) {
            if (!Wanted(options, kind, n))
                continue;
            LayoutGrid grid;
            if (!MakeNumberedLevel(options, normal, n, context, grid)) {
                ++failures;
                continue;
            }
            if (options.level != 0)
                grid.Write(LevelPath(options, kind, n));
            else
                levels.push_back(grid);
        }
        if (static_cast<int>(levels.size()) != kLevelCount)
            continue; // one level asked for, or some failed: nothing to put in order
        PutInOrder(levels, normal);
        for (int n = 1; n <= kLevelCount; ++n)
            levels[static_cast<size_t>(n - 1)].Write(LevelPath(options, kind, n));
    }
    return failures;
}

int MakeTemplates(const Options& options) {
    const int preferred[kTemplateCount] = {9, 6, 8, 5, 7, 9, 6, 8, 7, 6};
    const double squareness[kTemplateCount] = {1.0, 0.0, 0.5, 0.0, 1.0, 0.0, 1.0, 0.0, 0.3, 0.6};
    int failures = 0;
    for (int n = 1; n <= kTemplateCount; ++n) {
        if (!Wanted(options, "templates", n))
            continue;
        std::mt19937 random(options.seed * 104729u + static_cast<unsigned>(n));
        TemplateStyle style{preferred[n - 1], squareness[n - 1]};
        LayoutGrid cut;
        if (!MakeTemplate(style, random, cut)) {
            std::fprintf(stderr, "template %s: no cut found\n", Number(n).c_str());
            ++failures;
            continue;
        }
        cut.Write(LevelPath(options, "templates", n));
        std::fprintf(stderr, "template %s: tray %d px\n", Number(n).c_str(), TrayHeight(cut));
    }
    return failures;
}

int Make(const Options& options) {
    namespace fs = std::filesystem;
    for (const char* folder : {"normal", "jigsaw", "templates"})
        fs::create_directories(options.root + "/layouts/" + folder);
    if (!LoadWordList(options.words.c_str()))
        return 2;
    ListFont font = LoadListFont(options);
    // Each run probes its candidates through a file of its own.
    std::string scratch = (fs::temp_directory_path() /
                           ("lm-layouts-" + std::to_string(getpid()) + "-candidate.layout"))
                              .string();
    MakeContext context{font, LoadTemplates(options.root), scratch};
    int failures = MakeLevels(options, context) + MakeTemplates(options);
    fs::remove(scratch);
    FreeWordList();
    return failures == 0 ? 0 : 1;
}

// --- check ---

struct Bounds {
    int left = kGridSize, top = kGridSize, right = -1, bottom = -1;
};

Bounds ContentBounds(const LayoutGrid& grid) {
    Bounds b;
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            if (grid.At(x, y) != kEmpty) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// The curve's two ends: level 1 small, level 100 spanning the whole grid.
void CheckCurveEnds(const LayoutGrid& grid, int n, RuleReport& report) {
    int letters = grid.Count(kLetter);
    if (n == 1 && (letters < 25 || letters > 40))
        report.Add("the first level has " + std::to_string(letters) +
                   " letter cells, not 25 to 40");
    Bounds b = ContentBounds(grid);
    if (n == kLevelCount &&
        (b.right - b.left + 1 != kGridSize || b.bottom - b.top + 1 != kGridSize))
        report.Add("the last level does not span 17 x 17 cells");
}

// The region stays left of the button column and above the help box, and the preview thumbnail
// (scale 0.25, centred at y = 125) ends above the grid's first row (y = 209).
void CheckRegionPlace(RuleReport& report) {
    Bounds b = ContentBounds(JigsawRegion());
    if (b.right + 1 > kJigsawColumns || b.bottom + 1 > kJigsawRows)
        report.Add("the jigsaw region reaches the button column or the help box");
    double previewHeight = 5 + 8.0 * (b.bottom + 1) + 8;
    if (125 + previewHeight / 2 > 209)
        report.Add("the jigsaw preview reaches the grid");
}

int ReportFile(const std::string& path, const RuleReport& report) {
    for (const std::string& problem : report.problems)
        std::printf("%s: %s\n", path.c_str(), problem.c_str());
    return static_cast<int>(report.problems.size());
}

// Rules over the whole set of levels rather than one file.
struct SetTally {
    int withNineLetters = 0;
    std::map<std::string, int> outlines; // Jigsaw: the cells of each outline, and how many use it
    std::vector<int> cells;
};

std::string OutlineOf(const LayoutGrid& grid) {
    std::string outline;
    for (int y = 0; y < kGridSize; ++y)
        for (int x = 0; x < kGridSize; ++x)
            outline += grid.At(x, y) == kEmpty ? '.' : 'o';
    return outline;
}

// Fill-in and Cipher: longer words as the levels grow.
void CheckNormalSet(const LayoutGrid& grid, int n, SetTally& tally, RuleReport& report) {
    int longest = Longest(WordLengths(grid));
    if (longest >= 9)
        ++tally.withNineLetters;
    if (n >= kLongLevelsFrom && longest < kLongRun)
        report.Add("the longest word has " + std::to_string(longest) + " letters, not " +
                   std::to_string(kLongRun) + " or more");
}

void CheckJigsawSet(const LayoutGrid& grid, int n, SetTally& tally, RuleReport& report) {
    int cells = Cells(grid);
    if (n == 1 && cells > kFirstJigsawCells)
        report.Add("the first Jigsaw level has " + std::to_string(cells) + " cells, more than " +
                   std::to_string(kFirstJigsawCells));
    if (n == kLevelCount && !(OutlineOf(grid) == OutlineOf(JigsawRegion())))
        report.Add("the last Jigsaw level does not fill the whole jigsaw region");
    if (!tally.cells.empty() && cells < tally.cells.back())
        report.Add("has " + std::to_string(cells) + " cells, fewer than the level before");
    tally.cells.push_back(cells);
    ++tally.outlines[OutlineOf(grid)];
}

int ReportSet(const SetTally& normal, const SetTally& jigsaw) {
    RuleReport report;
    if (normal.withNineLetters < kFewestNineLetterLevels)
        report.Add(std::to_string(normal.withNineLetters) +
                   " Fill-in levels have a word of nine letters or more, not " +
                   std::to_string(kFewestNineLetterLevels));
    if (static_cast<int>(jigsaw.outlines.size()) < kFewestJigsawOutlines)
        report.Add("the Jigsaw levels have " + std::to_string(jigsaw.outlines.size()) +
                   " outlines, not " + std::to_string(kFewestJigsawOutlines) + " or more");
    return ReportFile("level sets", report);
}

int Check(const Options& options) {
    ListFont font = LoadListFont(options);
    std::vector<LayoutGrid> templates = LoadTemplates(options.root);
    int problems = 0;
    int files = 0;
    RuleReport region;
    CheckRegionPlace(region);
    problems += ReportFile("jigsaw region", region);
    SetTally normalSet, jigsawSet;
    for (const char* kind : {"normal", "jigsaw", "templates"}) {
        std::string folder = kind;
        int count = folder == "templates" ? kTemplateCount : kLevelCount;
        std::map<std::string, int> firstWithText; // a level list must not show one level twice
        for (int n = 1; n <= count; ++n) {
            std::string path = LevelPath(options, kind, n);
            RuleReport report;
            LayoutGrid grid;
            std::string error;
            ++files;
            std::ifstream in(path, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
            auto [same, added] = firstWithText.emplace(text, n);
            if (!added) {
                report.Add("same file as number " + std::to_string(same->second));
            }
            if (!grid.Read(path, error)) {
                report.Add(error);
            } else if (folder == "normal") {
                CheckNormalLevel(grid, font, report);
                CheckCurveEnds(grid, n, report);
                CheckNormalSet(grid, n, normalSet, report);
            } else if (folder == "jigsaw") {
                CheckJigsawLevel(grid, report);
                CheckJigsawCuts(grid, templates, report);
                CheckJigsawSet(grid, n, jigsawSet, report);
            } else {
                CheckTemplate(grid, report);
            }
            problems += ReportFile(path, report);
        }
    }
    problems += ReportSet(normalSet, jigsawSet);
    std::printf("checked %d files: %d problems\n", files, problems);
    return problems == 0 ? 0 : 1;
}

// --- stats ---

int Stats(const Options& options) {
    for (const char* kind : {"normal", "jigsaw"}) {
        int words = 0, threes = 0, nine = 0, eleven = 0;
        std::map<std::string, int> outlines;
        for (int n = 1; n <= kLevelCount; ++n) {
            LayoutGrid grid;
            std::string error;
            if (!grid.Read(LevelPath(options, kind, n), error))
                continue;
            std::vector<int> lengths = WordLengths(grid);
            int longest = Longest(lengths);
            words += static_cast<int>(lengths.size());
            threes += ThreeLetterWords(lengths);
            nine += longest >= 9 ? 1 : 0;
            eleven += longest >= 11 ? 1 : 0;
            ++outlines[OutlineOf(grid)];
            std::printf("%s %s cells %3d letters %3d blocks %3d words %3d three %2d longest %2d "
                        "list_columns %d\n",
                        kind, Number(n).c_str(), Cells(grid), grid.Count(kLetter),
                        grid.Count(kBlock), static_cast<int>(lengths.size()),
                        ThreeLetterWords(lengths), longest, PlanWordList(lengths).columns);
        }
        std::printf("%s: %d words, %.1f %% of three letters; %d levels with a word of 9+ letters, "
                    "%d of 11+; %d outlines\n",
                    kind, words, words ? 100.0 * threes / words : 0.0, nine, eleven,
                    static_cast<int>(outlines.size()));
    }
    for (int n = 1; n <= kTemplateCount; ++n) {
        LayoutGrid grid;
        std::string error;
        if (grid.Read(LevelPath(options, "templates", n), error))
            std::printf("template %s tray %d\n", Number(n).c_str(), TrayHeight(grid));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, options))
        return Usage();
    if (options.command == "make")
        return Make(options);
    if (options.command == "check")
        return Check(options);
    return Stats(options);
}
