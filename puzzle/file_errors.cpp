/*
 * Shows a fatal error built from the looked-up game text, the path and a closing quote.
 */
#include "puzzle/file_errors.h"

#include "shell/game_text.h"
#include "toolkit/error_report.h"

int ReportFileError(const std::string& textKey, const std::string& path) {
    std::string text = GameText ? GameText->FindString(textKey) : textKey;
    ShowError(text + path + "'", 1);
    return 0;
}
