/*
 * Tests for the date formatting and error reporting helpers: TDateTime::Get_String patterns, the
 * ErrorLog file, the stage prefix on error text, and how ShowError behaves with InGameMessages off
 * and in the early fatal mode. The tests change globals such as ErrorLogFolder, InitStage,
 * InGameMessages and TerminateProcess, and reset them at the end so later tests see the usual
 * values.
 */
#include "toolkit/error_report.h"
#include "toolkit/globals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {
TEST(DateTime, GetStringFormats) {
    TDateTime dt;
    dt.Year = 2010;
    dt.Month = 3;
    dt.Day = 5;
    dt.Hour = 14;
    dt.Minute = 22;
    dt.Second = 33;
    struct Case {
        const char* format;
        const char* expected;
    };
    // "YYY" is not a token and yields an empty string; "MMM" gives the month's short name and
    // "DDDD" the weekday, and 5 March 2010 was a Friday.
    const Case cases[] = {
        {"YYYY-MM-DD HHNNSS screenshot.png", "2010-03-05 142233 screenshot.png"},
        {"YY", "10"},
        {"YYY", ""},
        {"D/M H:N:S", "5/3 14:22:33"},
        {"DD MMM YYYY", "05 Mar 2010"},
        {"DDDD", "Friday"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TDateTime::Get_String(dt, c.format), c.expected) << c.format;
    }
}

TEST(ErrorLog, WritesThreeCrLfLinesReplacingTheLastReport) {
    auto folder = std::filesystem::temp_directory_path() / "lm-errorlog-test";
    std::filesystem::create_directories(folder);
    ErrorLogFolder = folder.string() + "/";
    ErrorLog("first");
    ErrorLog("second report");
    std::ifstream in(folder / "ErrorLog.txt", std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    std::string text = content.str();
    EXPECT_EQ(text.rfind("Date: ", 0), 0u);
    EXPECT_NE(text.find("\r\nTime: "), std::string::npos);
    // 15 is the length of "second report\r\n"; the second call must have replaced the first
    // report, leaving three CRLF lines in all.
    EXPECT_EQ(text.substr(text.size() - 15), "second report\r\n");
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    ErrorLogFolder.clear();
    std::filesystem::remove_all(folder);
}

TEST(ErrorReport, RuntimeErrorsCarryTheStagePrefix) {
    InitStage = 139;
    // A nonzero InitStage puts "(139) " in front of the message; a stage of 0 leaves the bare
    // text.
    EXPECT_EQ(ErrorReportText(TGameError("Boom")), "(139) Boom");
    InitStage = 0;
    EXPECT_EQ(ErrorReportText(TGameError("Boom")), "Boom");
}

TEST(ErrorReport, NormalModeRaisesTheMessage) {
    InGameMessages = 0;
    EXPECT_THROW(ShowError("broken", 0), TGameError);
    InGameMessages = 1;
}

TEST(ErrorReport, EarlyFatalErrorEndsTheProcess) {
    static int status = -1;
    auto previous = TerminateProcess;
    // The lambda captures nothing so it can be stored in the TerminateProcess hook, which is why
    // status is static.
    TerminateProcess = [](int s) { status = s; };
    auto folder = std::filesystem::temp_directory_path() / "lm-errorlog-early";
    std::filesystem::create_directories(folder);
    ErrorLogFolder = folder.string() + "/";
    // With 1 as the second argument, ShowError writes the log and calls TerminateProcess with 1;
    // the test expects it to return here and not throw.
    ShowError("early failure", 1);
    EXPECT_EQ(status, 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "ErrorLog.txt"));
    TerminateProcess = previous;
    ErrorLogFolder.clear();
    std::filesystem::remove_all(folder);
}
} // namespace
