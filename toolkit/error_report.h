#pragma once
// What happens when something goes wrong: message boxes, the error log, the checked loaders that
// turn a missing file into a fatal error, and a few machine queries.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class Image;
}

// A run-time error raised by the game itself; the top-level guard reports it with the start-up
// stage prefix and leaves through the normal exit.
class TGameError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

extern int InGameMessages;  // 1 until the main body switches to raising errors
extern int ErrorLogEnabled; // early-mode messages also go to the error log
extern std::string ErrorLogFolder;
extern int InitStage; // last start-up stage reached; prefixed to fatal error reports

int ShowError(const std::string& message, int fatal);
std::string ErrorReportText(const std::exception& error); // the text with the stage prefix
void ReportError(const std::exception& error);
void ErrorLog(const std::string& text);

// The whole file, or a fatal error "Error loading file " + path.
std::vector<uint8_t> ReadStreamChecked(const std::string& path);
std::shared_ptr<platform::Image> LoadImageChecked(const std::string& path, int flags);
std::shared_ptr<platform::Image> LoadAnimImageChecked(const std::string& path, int cellWidth,
                                                      int cellHeight, int firstCell, int cellCount,
                                                      int flags);

std::string GetOSName();
std::string GetDirectXVersion();
void SaveScreenshot(const std::string& folder);

// How the process ends after a fatal error in the early mode (tests replace it).
extern void (*TerminateProcess)(int status);

struct TDateTime {
    int Year = 0, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
    static constexpr const char* MonthList = "JANFEBMARAPRMAYJUNJULAUGSEPOCTNOVDEC";
    static TDateTime Create() { return TDateTime{}; }
    void Set_DateTimeCurrent();
    static std::string Get_String(const TDateTime& dt, const std::string& format);
    int WeekDay() const; // 0 = Sunday
};
