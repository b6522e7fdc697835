// lm-fill: fills layouts with the word-fill engine and prints the boards, or times the engine.
//
//   lm-fill [--words FILE] [--seed N] LAYOUT...
//   lm-fill --bench [--seeds K] [--words FILE] [--seed N] LAYOUT...
//   lm-fill --exhaustive [--words FILE] [--seed N] LAYOUT...
//   --debug switches on the engine's debug lines (seed, repair queue, failed attempts).
//   --exhaustive runs one consistent search per layout with no budget, deadline or fresh start:
//   it prints the fill, or "no fill exists" once every letter of every cell has been tried (a
//   proof that the layout cannot be filled with these words; it may take many minutes). Exit
//   status 0 when every layout was filled, 1 when one has no fill, 2 when one cannot be read.
//
// The words file defaults to data/resources/words.txt in the working folder. A seed of 0 (the
// default) seeds the engine from the clock; the engine seeds itself once per process, so every
// later call goes on with the same generator. --bench fills each layout K times (default 20) and
// ends with one summary line; the exit status is 0 when every call filled the whole board.

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "engine/board_filler.h"
#include "engine/dictionary.h"
#include "engine/engine_state.h"
#include "tools/fill/fill_timing.h"

namespace {

struct Options {
    std::string words = "data/resources/words.txt";
    unsigned int seed = 0;
    bool bench = false;
    bool debug = false;
    bool exhaustive = false;
    int seeds = 20;
    std::vector<std::string> layouts;
};

int Usage() {
    std::fputs("usage: lm-fill [--debug] [--words FILE] [--seed N] LAYOUT...\n"
               "       lm-fill --bench [--seeds K] [--words FILE] [--seed N] LAYOUT...\n"
               "       lm-fill --exhaustive [--words FILE] [--seed N] LAYOUT...\n",
               stderr);
    return 2;
}

bool ParseNumber(const char* text, unsigned long long limit, unsigned long long& value) {
    char* end = nullptr;
    errno = 0;
    value = std::strtoull(text, &end, 10);
    return errno == 0 && end != text && *end == '\0' && text[0] != '-' && value <= limit;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        unsigned long long number = 0;
        bool hasValue = i + 1 < argc;
        if (arg == "--bench") {
            options.bench = true;
        } else if (arg == "--exhaustive") {
            options.exhaustive = true;
        } else if (arg == "--debug") {
            options.debug = true;
        } else if (arg == "--words" && hasValue) {
            options.words = argv[++i];
        } else if (arg == "--seed" && hasValue && ParseNumber(argv[++i], 0xffffffffULL, number)) {
            options.seed = static_cast<unsigned int>(number);
        } else if (arg == "--seeds" && hasValue && ParseNumber(argv[++i], 1000000, number) &&
                   number > 0) {
            options.seeds = static_cast<int>(number);
        } else if (!arg.empty() && arg[0] != '-') {
            options.layouts.push_back(arg);
        } else {
            return false;
        }
    }
    return !options.layouts.empty();
}

// Processor time of this process: on a busy machine it shows what the engine itself costs.
double CpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

// The filled board as text lines, or empty when the call failed.
bool FillLayout(const std::string& path, unsigned int seed, std::vector<std::string>& rows,
                FillStats& stats) {
    char buffer[kFillBufferSize];
    rows.clear();
    if (!GenerateFill(path.c_str(), buffer, seed, nullptr, &stats)) {
        return false;
    }
    bool complete = true;
    for (int y = 0; y < stats.height; ++y) {
        rows.emplace_back(buffer + y * stats.width, static_cast<size_t>(stats.width));
        complete = complete && rows.back().find('?') == std::string::npos;
    }
    return complete;
}

int PrintBoards(const Options& options) {
    int status = 0;
    std::vector<std::string> rows;
    FillStats stats;
    for (size_t i = 0; i < options.layouts.size(); ++i) {
        if (i > 0) {
            std::puts("");
        }
        if (!FillLayout(options.layouts[i], options.seed, rows, stats)) {
            status = 1;
        }
        for (const std::string& row : rows) {
            std::puts(row.c_str());
        }
    }
    return status;
}

int ProveEach(const Options& options) {
    int status = 0;
    for (const std::string& layout : options.layouts) {
        CurrentFill().seed = options.seed; // seeds the engine on its first search, as a fill does
        const int filled = FillOrProveNone(layout.c_str());
        if (filled < 0) {
            std::printf("%s: cannot be read\n", layout.c_str());
            status = 2;
            continue;
        }
        if (filled == 0) {
            std::printf("%s: no fill exists\n", layout.c_str());
            status = std::max(status, 1);
            continue;
        }
        std::printf("%s: filled\n", layout.c_str());
        const Board& board = CurrentFill().board;
        for (int y = 0; y < board.height; ++y) {
            std::string row;
            for (int x = 0; x < board.width; ++x) {
                const char c = board.grid[x][y];
                row += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
            }
            std::puts(row.c_str());
        }
    }
    return status;
}

int Bench(const Options& options) {
    FillTiming timing;
    FillTiming cpu;
    timing.layouts = static_cast<int>(options.layouts.size());
    std::vector<std::string> rows;
    for (const std::string& layout : options.layouts) {
        FillTiming one;
        for (int run = 0; run < options.seeds; ++run) {
            auto start = std::chrono::steady_clock::now();
            double cpuStart = CpuMilliseconds();
            FillStats stats;
            bool filled = FillLayout(layout, options.seed, rows, stats);
            double ms = MillisecondsSince(start);
            cpu.callMs.push_back(CpuMilliseconds() - cpuStart);
            for (FillTiming* t : {&timing, &one}) {
                t->callMs.push_back(ms);
                t->attempts += stats.attempts;
                t->restarts += stats.restarts;
                t->filled += filled ? 1 : 0;
                t->firstAttempt += stats.firstAttemptOk ? 1 : 0;
            }
        }
        std::printf("%s: filled %d/%d first_attempt %d restarts %d median_ms %.2f max_ms %.2f\n",
                    layout.c_str(), one.filled, options.seeds, one.firstAttempt, one.restarts,
                    one.Percentile(0.5), one.Max());
    }
    std::printf("cpu median_ms %.2f p95_ms %.2f p99_ms %.2f max_ms %.2f\n", cpu.Percentile(0.5),
                cpu.Percentile(0.95), cpu.Percentile(0.99), cpu.Max());
    std::printf("%s\n", timing.SummaryLine().c_str());
    return timing.filled == timing.layouts * options.seeds ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return Usage();
    }
    Engine().settings.debug = options.debug;
    auto start = std::chrono::steady_clock::now();
    if (!LoadWordList(options.words.c_str())) {
        return 2;
    }
    double loadMs = MillisecondsSince(start);
    if (options.bench) {
        int words = 0;
        for (int n = 0; n <= kMaxWordLength; ++n) {
            words += WordCount(DictionaryList(n));
        }
        std::printf("dictionary %s words %d load_ms %.2f\n", options.words.c_str(), words, loadMs);
    }
    int status = options.exhaustive ? ProveEach(options)
                 : options.bench    ? Bench(options)
                                    : PrintBoards(options);
    FreeWordList();
    return status;
}
