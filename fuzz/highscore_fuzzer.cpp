// Best-time tables (".hsdat"): TCrosswordHighScoreList::Load of a table file in the profile
// folder, then what a solved puzzle does (place, insert, save), and the saved table read back.

#include "fuzz_support.h"

#include "modes/highscore_list.h"
#include "shell/game.h"

namespace {

// The sizes are compared first, so other never walks past the end of b's entries.
bool SameEntries(const TCrosswordHighScoreList& a, const TCrosswordHighScoreList& b) {
    if (a.Entries.size() != b.Entries.size()) {
        return false;
    }
    auto other = b.Entries.begin();
    for (const auto& entry : a.Entries) {
        if (entry.name != other->name || entry.time != other->time) {
            return false;
        }
        ++other;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::Setup();
    Game.ProfilePath = fuzz::Folder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::WriteInput("fuzz.hsdat", data, size);
    TCrosswordHighScoreList table;
    table.Create("fuzz", 10);
    table.Load();

    TCrosswordHighScoreList reread;
    reread.Create("fuzz", 10);
    // Saving the loaded table and loading it again must give back the same names and times in the
    // same order.
    table.Save();
    reread.Load();
    fuzz::Check(SameEntries(table, reread), "a loaded table does not save and load the same");

    // Uses the best entry's time, so a non-empty table gets a time that ties its first place; an
    // empty one gets 60000.
    const int time = table.Entries.empty() ? 60000 : table.Entries.front().time;
    int place = table.GetPosition(time);
    fuzz::Check(place >= 0 && place <= TCrosswordHighScoreList::numPositions, "a bad place");
    // A place above 0 means the time gets into the table, so Insert must return 1 and the table
    // must stay within numPositions entries.
    if (place > 0) {
        fuzz::Check(table.Insert("Ann", time) == 1, "a placed time was not entered");
        fuzz::Check(table.Count() <= TCrosswordHighScoreList::numPositions,
                    "more than ten entries after an insert");
        // The table after the insert must also survive a save and reload.
        table.Save();
        reread.Load();
        fuzz::Check(SameEntries(table, reread), "a table does not read back after an insert");
    }
    return 0;
}
