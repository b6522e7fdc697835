/*
 * Sets up each fuzz target's process once: Setup selects dummy SDL and OpenAL drivers, quiets the
 * error log, and points TerminateProcess at a hook that throws Rejected. It also makes a scratch
 * folder that is removed at exit. WriteInput puts an input into that folder for readers that take
 * a path. Fail prints the broken promise and aborts.
 */
#include "fuzz_support.h"

#include "toolkit/error_report.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace fuzz {
namespace {

std::string& FolderStorage() {
    static std::string folder;
    return folder;
}

void RemoveFolder() {
    std::error_code error;
    if (!FolderStorage().empty()) {
        // The error_code overload keeps a failed removal at exit from throwing.
        fs::remove_all(FolderStorage(), error);
    }
}

// Memory-backed when the machine has it: the game writes its files with fsync, which would
// otherwise dominate every run.
std::string MakeFolder() {
    std::error_code error;
    // /dev/shm first, then TMPDIR, then /tmp; an empty TMPDIR counts as unset.
    std::string base = fs::is_directory("/dev/shm", error) ? "/dev/shm" : "";
    if (base.empty()) {
        const char* tmp = std::getenv("TMPDIR");
        base = tmp && tmp[0] ? tmp : "/tmp";
    }
    std::string pattern = base + "/lm-fuzz-XXXXXX";
    // mkdtemp fills in the XXXXXX inside pattern's own buffer, so pattern then holds the folder
    // actually made.
    if (!mkdtemp(pattern.data())) {
        std::perror("mkdtemp");
        std::abort();
    }
    return pattern + "/";
}

void RejectInsteadOfExit(int status) {
    // Throwing unwinds to the target's try block instead of ending the process, so the input
    // counts as rejected.
    throw Rejected("fatal error report (status " + std::to_string(status) + ")");
}

} // namespace

void Setup() {
    static bool done = false;
    if (done) {
        return;
    }
    done = true;
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    InGameMessages = 1; // the early mode: report, then TerminateProcess
    ErrorLogEnabled = 0;
    TerminateProcess = RejectInsteadOfExit;
    // The folder exists before the error log points at it and before its removal is registered.
    FolderStorage() = MakeFolder();
    ErrorLogFolder = FolderStorage();
    std::atexit(RemoveFolder);
}

const std::string& Folder() {
    return FolderStorage();
}

std::string WriteInput(const std::string& name, const uint8_t* data, size_t size) {
    std::string path = Folder() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    out.close();
    // Checked after close, so a failure while flushing the data is caught too.
    if (!out.good()) {
        Fail("cannot write the input to " + path);
    }
    return path;
}

void Fail(const std::string& what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

} // namespace fuzz
