/*
 * Tests WriteFileAtomic. One test plants leftover files named after the target plus ".tmp" and a
 * process id, then checks three things: the new file holds the full text, the leftover of an ended
 * process for that same file is removed, and leftovers of a running process, of another file, or
 * with other suffixes stay. The other test checks that a missing folder makes the call fail
 * without creating the folder.
 */
#include "platform/system.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A process id that surely does not run: a child that has ended and been reaped.
pid_t EndedProcess() {
    // The child exits at once and the parent reaps it with waitpid, so the returned id names a
    // process that has ended.
    pid_t child = fork();
    if (child == 0)
        _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

void Touch(const fs::path& path) {
    std::ofstream(path) << "part";
}

std::string Read(const fs::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(WriteFileAtomic, WritesWholeAndClearsLeftoversOfEndedProcesses) {
    const fs::path folder = fs::temp_directory_path() / ("lm-atomic-" + std::to_string(getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string dead = std::to_string(EndedProcess());
    // The parent of the test process is running, so its id stands for a writer that may still be
    // busy.
    const std::string alive = std::to_string(getppid());
    const fs::path removed = folder / ("config.ini.tmp" + dead);
    const fs::path kept[] = {folder / ("config.ini.tmp" + alive), // its writer may still run
                             folder / ("other.ini.tmp" + dead),   // another file's
                             folder / "config.ini.tmpx1", folder / "config.ini.tmp"};
    Touch(removed);
    for (const fs::path& path : kept)
        Touch(path);

    ASSERT_TRUE(platform::WriteFileAtomic((folder / "config.ini").string(), "A=1\r\n"));
    EXPECT_EQ(Read(folder / "config.ini"), "A=1\r\n");
    EXPECT_FALSE(fs::exists(removed));
    for (const fs::path& path : kept)
        EXPECT_TRUE(fs::exists(path)) << path;
    fs::remove_all(folder);
}

TEST(WriteFileAtomic, MissingFolderFailsAndLeavesNothing) {
    const fs::path folder = fs::temp_directory_path() / "lm-atomic-missing-folder";
    fs::remove_all(folder);
    EXPECT_FALSE(platform::WriteFileAtomic((folder / "config.ini").string(), "A=1\r\n"));
    EXPECT_FALSE(fs::exists(folder));
}

} // namespace
