/*
 * Reports errors in two modes chosen by InGameMessages. With 1, a message box is shown, optionally
 * logged, and a fatal error ends the process through TerminateProcess. With 0, the box is followed
 * by a thrown TGameError. ReportError handles a caught exception: it closes the display and shows
 * the system pointer before its box. The checked loaders send missing files through ShowError as
 * fatal, and TDateTime supplies timestamps for the log and for screenshot names.
 */
#include "toolkit/error_report.h"

#include "platform/render.h"
#include "platform/system.h"
#include "toolkit/screen_size.h"

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>

int InGameMessages = 1;
int ErrorLogEnabled = 1;
std::string ErrorLogFolder;
int InitStage = 0;

namespace {
void ExitNow(int status) {
    std::exit(status);
}

const char* const WeekDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                    "Thursday", "Friday", "Saturday"};
const char* const MonthNames[] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};

std::string TwoDigits(int n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}
} // namespace

void (*TerminateProcess)(int status) = ExitNow;

int ShowError(const std::string& message, int fatal) {
    if (InGameMessages == 0) {
        platform::ShowMessageBox("Lattice Marquee", message, true);
        // In this mode the fatal flag is not consulted: every error is thrown after the box.
        throw TGameError(message);
    }
    platform::ShowMessageBox("Lattice Marquee", message, true);
    if (ErrorLogEnabled == 1) {
        ErrorLog(message);
    }
    if (fatal == 1) {
        // If TerminateProcess returns, ShowError falls through and returns 0 like a non-fatal
        // error.
        TerminateProcess(1);
    }
    return 0;
}

std::string ErrorReportText(const std::exception& error) {
    std::string text = error.what();
    if (InitStage != 0) {
        // Stage 3 turns "bad file" into "(3) bad file"; stage 0 adds nothing.
        text.insert(0, std::string("(").append(std::to_string(InitStage)).append(") "));
    }
    return text;
}

void ReportError(const std::exception& error) {
    platform::CloseDisplay();
    platform::ShowSystemPointer(true);
    std::string text = ErrorReportText(error);
    platform::ShowMessageBox("Lattice Marquee", text, true);
    ErrorLog(text);
}

void ErrorLog(const std::string& text) {
    // Truncating means the log holds only the latest report, stamped with the current date and
    // time; a file that cannot be opened is skipped without a message.
    std::ofstream out(ErrorLogFolder + "ErrorLog.txt", std::ios::binary | std::ios::trunc);
    if (!out) {
        return;
    }
    TDateTime now;
    now.Set_DateTimeCurrent();
    out << "Date: " << TDateTime::Get_String(now, "DD MMM YYYY") << "\r\n";
    out << "Time: " << TDateTime::Get_String(now, "HH:NN:SS") << "\r\n";
    out << text << "\r\n";
}

std::vector<uint8_t> ReadStreamChecked(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ShowError("Error loading file " + path, 1);
        // Reached only when the fatal error neither throws nor ends the process, so callers get an
        // empty buffer.
        return {};
    }
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::shared_ptr<platform::Image> LoadImageChecked(const std::string& path, int flags) {
    auto image = platform::Image::Load(path, flags);
    if (!image) {
        ShowError("Error loading bitmap " + path, 1);
    }
    return image;
}

std::shared_ptr<platform::Image> LoadAnimImageChecked(const std::string& path, int cellWidth,
                                                      int cellHeight, int firstCell, int cellCount,
                                                      int flags) {
    auto image =
        platform::Image::LoadAnim(path, cellWidth, cellHeight, firstCell, cellCount, flags);
    if (!image) {
        ShowError("Error loading anim bitmap " + path, 1);
    }
    return image;
}

std::string GetOSName() {
    return platform::OSName();
}

// There is no DirectX here; an empty version is what display creation accepts.
std::string GetDirectXVersion() {
    return "";
}

void SaveScreenshot(const std::string& folder) {
    auto pixmap = platform::GrabPixmap(0, 0, ScreenWidth, ScreenHeight);
    if (!pixmap) {
        return;
    }
    TDateTime now;
    now.Set_DateTimeCurrent();
    // Only upper-case letters are format codes, so the lower-case suffix is copied as written;
    // HHNNSS gives hour, minute and second with no separators.
    std::string name = TDateTime::Get_String(now, "YYYY-MM-DD HHNNSS screenshot.png");
    // An empty folder saves into the working directory; a non-empty one is joined as given, so it
    // needs its own trailing separator.
    std::string base = folder.empty() ? "./" : folder;
    pixmap->SavePng(base + name);
}

void TDateTime::Set_DateTimeCurrent() {
    std::time_t t = std::time(nullptr);
    std::tm local{};
    localtime_r(&t, &local);
    Year = local.tm_year + 1900;
    Month = local.tm_mon + 1;
    Day = local.tm_mday;
    Hour = local.tm_hour;
    Minute = local.tm_min;
    Second = local.tm_sec;
}

int TDateTime::WeekDay() const {
    // Sakamoto's method.
    static const int offsets[] = {0, 3, 2, 5, 0, 3, 5, 1, 4, 6, 2, 4};
    // January and February count as months of the previous year; a Month outside 1..12 indexes the
    // table as January.
    int y = Month < 3 ? Year - 1 : Year;
    int m = (Month >= 1 && Month <= 12) ? Month : 1;
    return (y + y / 4 - y / 100 + y / 400 + offsets[m - 1] + Day) % 7;
}

std::string TDateTime::Get_String(const TDateTime& dt, const std::string& format) {
    std::string out;
    size_t i = 0;
    while (i < format.size()) {
        char c = format[i];
        // Each run of one repeated character is read as a single code, so "MMM" is one token
        // rather than three.
        size_t run = 1;
        while (i + run < format.size() && format[i + run] == c) {
            ++run;
        }
        auto plainOrTwo = [&](int value) {
            // A run of 1 prints the number as is, a run of 2 pads it to two digits, and longer
            // runs print nothing: Hour 9, Minute 5, Second 30 under "HH:NN:SS" give "09:05:30".
            return run == 1 ? std::to_string(value) : run == 2 ? TwoDigits(value) : std::string();
        };
        // Month names use a clamped month so a bad value still indexes the table, while numeric
        // output shows dt.Month unclamped.
        int month = (dt.Month >= 1 && dt.Month <= 12) ? dt.Month : 1;
        switch (c) {
        case 'Y':
            out += run == 4   ? std::to_string(dt.Year)
                   : run == 2 ? TwoDigits(dt.Year % 100)
                              : std::string();
            break;
        case 'M':
            out += run <= 2   ? plainOrTwo(dt.Month)
                   : run == 3 ? std::string(MonthNames[month - 1]).substr(0, 3)
                   : run == 4 ? std::string(MonthNames[month - 1])
                              : std::string();
            break;
        case 'D':
            out += run <= 2   ? plainOrTwo(dt.Day)
                   : run == 3 ? std::string(WeekDayNames[dt.WeekDay()]).substr(0, 3)
                   : run == 4 ? std::string(WeekDayNames[dt.WeekDay()])
                              : std::string();
            break;
        case 'H':
            out += plainOrTwo(dt.Hour);
            break;
        case 'N':
            out += plainOrTwo(dt.Minute);
            break;
        case 'S':
            out += plainOrTwo(dt.Second);
            break;
        default:
            // Any other run, including lower-case letters, separators and spaces, is copied
            // unchanged.
            out += format.substr(i, run);
        }
        i += run;
    }
    return out;
}
