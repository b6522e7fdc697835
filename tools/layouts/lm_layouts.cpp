// lm-layouts: makes the shipped levels and jigsaw templates, and checks them.
//
//   lm-layouts make  [--root DIR] [--seed N] [--words FILE] [--font FNT] [--only KIND] [--level N]
//   lm-layouts check [--root DIR] [--words FILE] [--font FNT]
//   lm-layouts stats [--root DIR]
//
// DIR is the folder holding layouts/ (default: the working folder). make writes
// layouts/normal/001-100, layouts/jigsaw/001-100 and layouts/templates/001-010 (KIND limits it
// to normal, jigsaw or templates; --level to one number). A full run puts levels 2 to 99 in order
// of their letter cells. Every level it keeps is filled by the
// word-fill engine on its first attempt within 30 ms of processor time in 40 calls out of 40. check
// exits with 0 when all 210 files keep the rules, 1 otherwise, listing every problem.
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

int ShapeCells(const ShapeMask& shape) {
    int cells = 0;
    for (const auto& column : shape)
        for (bool in : column)
            cells += in ? 1 : 0;
    return cells;
}

bool Acceptable(const LevelPlan& plan, const LayoutGrid& grid, bool normal, const ListFont& font) {
    RuleReport report;
    if (normal)
        CheckNormalLevel(grid, font, report);
    else
        CheckJigsawLevel(grid, report);
    int letters = grid.Count(kLetter);
    if (static_cast<int>(WordLengths(grid).size()) < kFewestWords)
        report.Add("fewer than " + std::to_string(kFewestWords) + " words");
    if (!report.Ok() && std::getenv("LM_LAYOUTS_VERBOSE"))
        std::fprintf(stderr, "  rejected: %s\n%s", report.problems.front().c_str(),
                     std::string(std::getenv("LM_LAYOUTS_VERBOSE")) == "2" ? grid.FileText().c_str()
                                                                           : "");
    return report.Ok() && letters >= plan.fewestLetters && letters <= plan.mostLetters;
}

// Tries candidates until one keeps the rules and fills at once; among those found, keeps the one
// nearest the plan's letter share.
bool MakeLevel(LevelPlan plan, bool normal, std::mt19937& random, const ListFont& font,
               const std::string& scratch, LayoutGrid& chosen) {
    const int cells = ShapeCells(plan.recipe.shape);
    for (int round = 0; round < 6; ++round) {
        double bestDistance = 1e9;
        bool found = false;
        for (int attempt = 0; attempt < kCandidates; ++attempt) {
            int px = static_cast<int>(random() % 2);
            int py = static_cast<int>(random() % 2);
            LayoutGrid grid = MakeCandidate(plan.recipe, px, py, random);
            if (!Acceptable(plan, grid, normal, font))
                continue;
            double share = grid.Count(kLetter) / static_cast<double>(cells);
            double distance = std::abs(share - plan.letterShare);
            if (distance >= bestDistance)
                continue;
            bool fills = FillsQuickly(grid, kProbeCalls, kSlowestProbeMs, scratch);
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
        // Nothing fitted: shorter words and fewer opened holes make an easier level.
        plan.recipe.longestWord = std::max(4, plan.recipe.longestWord - 1);
        plan.recipe.openHoles *= 0.6;
    }
    return false;
}

bool Wanted(const Options& options, const std::string& kind, int n) {
    return (options.only.empty() || options.only == kind) &&
           (options.level == 0 || options.level == n);
}

// Levels made from their plans go up in size but not evenly (some outlines hold fewer cells):
// the middle levels are put in order of their letter cells, so the curve only rises. The first
// level (small and simple) and the last (spanning the grid) keep their places.
void OrderByLetters(std::vector<LayoutGrid>& levels) {
    if (levels.size() < 3)
        return;
    std::stable_sort(levels.begin() + 1, levels.end() - 1,
                     [](const LayoutGrid& a, const LayoutGrid& b) {
                         return a.Count(kLetter) < b.Count(kLetter);
                     });
}

// Makes level n of one kind; false when no candidate kept the rules.
bool MakeNumberedLevel(const Options& options, bool normal, int n, const ListFont& font,
                       const std::string& scratch, LayoutGrid& grid) {
    std::mt19937 random(options.seed * 7919u + static_cast<unsigned>(n) * (normal ? 1 : 31));
    LevelPlan plan = normal ? NormalLevelPlan(n) : JigsawLevelPlan(n);
    bool made = MakeLevel(plan, normal, random, font, scratch, grid);
    // Some outlines have strokes too thin for the lattice at their size: the level then takes a
    // rounder one of the same size.
    for (ShapeKind other : {ShapeKind::Octagon, ShapeKind::Circle, ShapeKind::Diamond}) {
        if (made || !normal)
            break;
        plan.silhouette.kind = other;
        plan.recipe.shape = MakeShape(plan.silhouette);
        made = MakeLevel(plan, normal, random, font, scratch, grid);
    }
    const char* kind = normal ? "normal" : "jigsaw";
    if (!made) {
        std::fprintf(stderr, "%s %s: no candidate found (%s, %d wide)\n", kind, Number(n).c_str(),
                     ShapeName(plan.silhouette.kind).c_str(), plan.silhouette.width);
        return false;
    }
    std::fprintf(stderr, "%s %s: %s, %d letters, %d words\n", kind, Number(n).c_str(),
                 normal ? ShapeName(plan.silhouette.kind).c_str() : "region", grid.Count(kLetter),
                 static_cast<int>(WordLengths(grid).size()));
    return true;
}

int MakeLevels(const Options& options, const ListFont& font, const std::string& scratch) {
    int failures = 0;
    for (const char* kind : {"normal", "jigsaw"}) {
        bool normal = std::string(kind) == "normal";
        std::vector<LayoutGrid> levels;
        for (int n = 1; n <= kLevelCount; ++n) {
            if (!Wanted(options, kind, n))
                continue;
            LayoutGrid grid;
            if (!MakeNumberedLevel(options, normal, n, font, scratch, grid)) {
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
        OrderByLetters(levels);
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
    int failures = MakeLevels(options, font, scratch) + MakeTemplates(options);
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

int Check(const Options& options) {
    ListFont font = LoadListFont(options);
    int problems = 0;
    int files = 0;
    RuleReport region;
    CheckRegionPlace(region);
    problems += ReportFile("jigsaw region", region);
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
            } else if (folder == "jigsaw") {
                CheckJigsawLevel(grid, report);
            } else {
                CheckTemplate(grid, report);
            }
            problems += ReportFile(path, report);
        }
    }
    std::printf("checked %d files: %d problems\n", files, problems);
    return problems == 0 ? 0 : 1;
}

// --- stats ---

int Stats(const Options& options) {
    for (const char* kind : {"normal", "jigsaw"}) {
        for (int n = 1; n <= kLevelCount; ++n) {
            LayoutGrid grid;
            std::string error;
            if (!grid.Read(LevelPath(options, kind, n), error))
                continue;
            std::vector<int> lengths = WordLengths(grid);
            int longest = 0;
            for (int length : lengths)
                longest = std::max(longest, length);
            std::printf("%s %s letters %3d blocks %3d words %3d longest %2d list_columns %d\n",
                        kind, Number(n).c_str(), grid.Count(kLetter), grid.Count(kBlock),
                        static_cast<int>(lengths.size()), longest, PlanWordList(lengths).columns);
        }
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
