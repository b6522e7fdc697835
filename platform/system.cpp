/*
 * Provides Linux process services: the data folder, mode-0700 folder creation, whole-file writes
 * through a temporary file and rename, a single-instance lock, message boxes, the executable's
 * name and folder, and a crash handler. InstallCrashHandler stores the log path and UTC offset in
 * file-level variables. OnFatalSignal later builds its log from those with arithmetic and raw
 * system calls only. WriteFileAtomic removes leftover temporaries of dead processes after each
 * successful rename.
 */
#include "platform/system.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <iostream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
// The descriptor that holds the flock. It is never closed, so the lock lasts until the process
// ends.
int lockFd = -1;
// A fixed buffer, so the handler needs no allocation. snprintf truncates a longer path.
char crashLogPath[4096] = "ErrorLog.txt";

// Keeps writing until the whole string is out, retrying partial writes. It stops quietly on an
// error or a zero-byte write.
void WriteAll(int fd, const char* text) {
    size_t left = std::strlen(text);
    while (left > 0) {
        ssize_t n = write(fd, text, left);
        if (n <= 0) {
            return;
        }
        text += n;
        left -= static_cast<size_t>(n);
    }
}

// Signals not listed here, including SIGABRT among the installed ones, get the unknown name.
const char* ExceptionName(int signal) {
    switch (signal) {
    case SIGSEGV:
        return "EXCEPTION_ACCESS_VIOLATION";
    case SIGFPE:
        return "EXCEPTION_INT_DIVIDE_BY_ZERO";
    case SIGILL:
        return "EXCEPTION_ILLEGAL_INSTRUCTION";
    case SIGBUS:
        return "EXCEPTION_DATATYPE_MISALIGNMENT";
    default:
        return "EXCEPTION_UNKNOWN";
    }
}

// The local time's distance from UTC, taken when the handler is installed: turning a time into
// local time inside a signal handler (localtime_r) is not async-signal-safe.
long utcOffsetSeconds = 0;

const char* const MonthAbbreviations[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Writes n as `digits` decimal digits with leading zeros at out; returns the end.
char* PutNumber(char* out, long n, int digits) {
    // Digits are filled from the right, so a number that is too long keeps only its low digits:
    // 12345 with 4 digits gives 2345.
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + n % 10);
        n /= 10;
    }
    return out + digits;
}

char* PutText(char* out, const char* text) {
    while (*text != '\0') {
        *out++ = *text++;
    }
    return out;
}

// The log's first two lines for a moment given in seconds since 1970 (local time), as
// "Date: 05 Mar 2010\r\nTime: 14:22:33\r\n", with arithmetic only. Civil date from the day
// count by the well-known era algorithm (eras of 400 years starting on 1 March).
char* PutDateAndTime(char* out, long long seconds) {
    // Floors the division for times before 1970: -1 second gives day -1 and 86399 seconds, that is
    // 23:59:59.
    long long days = seconds / 86400;
    long daySeconds = static_cast<long>(seconds % 86400);
    if (daySeconds < 0) {
        daySeconds += 86400;
        --days;
    }
    days += 719468;
    // Floored division by the 146097 days of 400 years, so days before the first era get a
    // negative era.
    const long long era = (days >= 0 ? days : days - 146096) / 146097;
    const long dayOfEra = static_cast<long>(days - era * 146097);
    // Gives the year within the era, 0 to 399, correcting for the leap days of every 4, 100 and
    // 400 years.
    const long yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const long shiftedMonth = (5 * dayOfYear + 2) / 153; // 0 = March
    const long day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    // Back to months counted from January. January and February end a March-based year, so they
    // belong to the next calendar year.
    const long month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    // Example: 0 seconds gives era 4, day of era 135080, year of era 369, day of year 306 and
    // shifted month 10, so 01 Jan 1970.
    const long long year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    out = PutText(out, "Date: ");
    out = PutNumber(out, day, 2);
    *out++ = ' ';
    out = PutText(out, MonthAbbreviations[month - 1]);
    *out++ = ' ';
    out = PutNumber(out, static_cast<long>(year), 4);
    out = PutText(out, "\r\nTime: ");
    out = PutNumber(out, daySeconds / 3600, 2);
    *out++ = ':';
    out = PutNumber(out, daySeconds / 60 % 60, 2);
    *out++ = ':';
    out = PutNumber(out, daySeconds % 60, 2);
    return PutText(out, "\r\n");
}

// Only async-signal-safe calls in here (time() is one of them).
void OnFatalSignal(int signal) {
    const char* name = ExceptionName(signal);
    char log[128];
    // Adds the stored offset to UTC seconds to get local time without localtime_r. The longest
    // text, with a four-digit year and the longest name, is 69 bytes with its terminator.
    char* end = PutDateAndTime(log, static_cast<long long>(time(nullptr)) + utcOffsetSeconds);
    end = PutText(end, name);
    end = PutText(end, "\r\n");
    *end = '\0';
    // Replaces any earlier log, with mode 0600.
    int fd = open(crashLogPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd >= 0) {
        WriteAll(fd, log);
        close(fd);
    }
    WriteAll(2, "Lattice Marquee: ");
    WriteAll(2, name);
    WriteAll(2, "\n");
    // Ends at once, with no exit handlers and no stdio flushing.
    _exit(0);
}
} // namespace

// XDG_DATA_HOME is used only when it is an absolute path; otherwise HOME/.local/share is used, or
// ./.local/share when HOME is unset. The result always ends with a slash.
std::string ApplicationDataFolder() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    std::string folder;
    if (xdg != nullptr && xdg[0] == '/') {
        folder = xdg;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home != nullptr ? home : ".") + "/.local/share";
    }
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

bool CreateFolders(const std::string& path) {
    std::error_code ec;
    std::filesystem::path target(path);
    if (std::filesystem::is_directory(target, ec)) {
        return true;
    }
    // Create each missing level ourselves so every new folder gets mode 0700.
    std::filesystem::path partial;
    for (const auto& part : target) {
        partial /= part;
        // Skips empty components and levels that already exist. EEXIST is allowed in case a folder
        // appears between the check and mkdir.
        if (partial.empty() || std::filesystem::is_directory(partial, ec)) {
            continue;
        }
        if (mkdir(partial.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
    }
    // Checked once more, so a path that exists as a file returns false.
    return std::filesystem::is_directory(target, ec);
}

namespace {
// A process killed while it wrote leaves its "<file>.tmp<pid>" behind. Once the file itself has
// been written whole again, such leftovers of processes that no longer run are removed.
void RemoveStaleTemporaries(const std::string& path) {
    const std::filesystem::path target(path);
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code ec;
    std::filesystem::directory_iterator entries(target.parent_path(), ec);
    for (; !ec && entries != std::filesystem::directory_iterator(); entries.increment(ec)) {
        const std::string name = entries->path().filename().string();
        const std::string digits = name.substr(std::min(prefix.size(), name.size()));
        if (name.compare(0, prefix.size(), prefix) != 0 || digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const pid_t owner = static_cast<pid_t>(std::stol(digits));
        // Removes a file only when its pid is not this process and kill with signal 0 reports no
        // such process. A running process, or one that cannot be signalled (EPERM), keeps its
        // file.
        if (owner != getpid() && kill(owner, 0) != 0 && errno == ESRCH)
            unlink(entries->path().c_str());
    }
}
} // namespace

bool WriteFileAtomic(const std::string& path, std::string_view data) {
    // The pid in the name gives two processes writing the same file different temporaries.
    std::string temp = path + ".tmp" + std::to_string(getpid());
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) {
        return false;
    }
    const char* bytes = data.data();
    size_t left = data.size();
    bool ok = true;
    while (left > 0) {
        ssize_t n = write(fd, bytes, left);
        if (n <= 0) {
            ok = false;
            break;
        }
        bytes += n;
        left -= static_cast<size_t>(n);
    }
    // fsync runs before the rename, so the file that takes the name already has its data on disk.
    ok = ok && fsync(fd) == 0;
    // close runs even after a failure, so the descriptor is always released.
    ok = (close(fd) == 0) && ok;
    // On any failure the temporary is removed and the target file is left as it was.
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    RemoveStaleTemporaries(path);
    return true;
}

bool AcquireSingleInstanceLock(const std::string& name) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::string folder = (runtime != nullptr && runtime[0] == '/') ? runtime : "";
    // The runtime folder is used only when it is absolute and exists; otherwise the data folder is
    // used. Either way the folder is not empty below.
    if (folder.empty() || !std::filesystem::is_directory(folder)) {
        folder = ApplicationDataFolder();
    }
    if (folder.back() != '/') {
        folder += '/';
    }
    std::string path = folder + name + ".lock";
    int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return true; // no place for a lock: do not refuse to run
    }
    // A non-blocking exclusive lock: if another instance holds it, this fails at once and the
    // function returns false.
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
        close(fd);
        return false;
    }
    lockFd = fd; // held until the process ends
    return true;
}

// The dummy and offscreen video drivers have no screen, so ShowMessageBox only prints.
bool Headless() {
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver != nullptr &&
           (std::strcmp(driver, "dummy") == 0 || std::strcmp(driver, "offscreen") == 0);
}

void ShowMessageBox(const std::string& title, const std::string& text, bool error) {
    // Always printed to stderr first, so the text survives when no box can be shown.
    std::cerr << title << ": " << text << std::endl;
    if (Headless()) {
        return;
    }
    Uint32 flags = error ? SDL_MESSAGEBOX_ERROR : SDL_MESSAGEBOX_INFORMATION;
    SDL_ShowSimpleMessageBox(flags, title.c_str(), text.c_str(), nullptr);
}

std::string OSName() {
    return "Linux";
}

void InstallCrashHandler(const std::string& errorLogPath) {
    std::snprintf(crashLogPath, sizeof crashLogPath, "%s", errorLogPath.c_str());
    const time_t now = time(nullptr);
    struct tm local {};
    // The offset is taken once, here. The handler does not see later changes of offset.
    if (localtime_r(&now, &local) != nullptr) {
        utcOffsetSeconds = local.tm_gmtoff;
    }
    for (int signal : {SIGSEGV, SIGFPE, SIGILL, SIGBUS, SIGABRT}) {
        std::signal(signal, OnFatalSignal);
    }
}

std::string ExecutableName() {
    std::error_code ec;
    // Reads the /proc/self/exe link; stem drops any extension. A fixed name is returned when the
    // link cannot be read.
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) {
        return "lattice-marquee";
    }
    return exe.stem().string();
}

std::string ExecutableFolder() {
    std::error_code ec;
    auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    // An empty string when the link cannot be read; otherwise the folder with a trailing slash.
    return ec ? std::string() : exe.parent_path().string() + "/";
}

} // namespace platform
