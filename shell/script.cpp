/*
 * Turns a test script, one command per line, into ScriptCommand values for a scripted run.
 * ParseScript strips comments and blank lines, splits each line into words and passes it to
 * ParseLine, which matches the first word and checks the arguments through LineParser's helpers.
 * The first bad line ends parsing: the result then holds no commands and an error naming that
 * line. LoadScript reads a file whole and parses it the same way.
 */
#include "shell/script.h"

#include "platform/events.h"
#include "platform/utf8.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace {
std::string Trim(const std::string& s) {
    // Strips carriage returns too, so lines ending in "\r\n" parse like plain ones.
    size_t start = s.find_first_not_of(" \t\r");
    if (start == std::string::npos) {
        return "";
    }
    size_t end = s.find_last_not_of(" \t\r");
    return s.substr(start, end - start + 1);
}

bool ParseInt(const std::string& word, int& out) {
    // At most nine characters keeps stoi within int range; "999999999" fits. A lone "-" or a "+"
    // sign is refused; leading zeros pass, so "007" gives 7.
    if (word.empty() || word.size() > 9) {
        return false;
    }
    size_t i = word[0] == '-' ? 1 : 0;
    if (i == word.size()) {
        return false;
    }
    for (; i < word.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(word[i]))) {
            return false;
        }
    }
    out = std::stoi(word);
    return true;
}

struct LineParser {
    ScriptCommand command;
    std::vector<std::string> words;
    std::string rest; // the text after the command word
    std::string error;

    bool Count(size_t min, size_t max) {
        // Counts the words after the command word; "click 1 2 3 4" has four and fails with
        // "'click' takes 2 to 3 argument(s)".
        size_t args = words.size() - 1;
        if (args < min || args > max) {
            error = "'" + words[0] + "' takes " +
                    (min == max ? std::to_string(min)
                                : std::to_string(min) + " to " + std::to_string(max)) +
                    " argument(s)";
            return false;
        }
        return true;
    }

    bool Point() {
        // Reads words[1] and words[2], so callers run Count first to make sure they exist.
        if (!ParseInt(words[1], command.x) || !ParseInt(words[2], command.y)) {
            error = "coordinates must be whole numbers";
            return false;
        }
        // Accepts x 0 to 1023 and y 0 to 767.
        if (command.x < 0 || command.x >= 1024 || command.y < 0 || command.y >= 768) {
            error = "coordinates outside the 1024 x 768 screen";
            return false;
        }
        return true;
    }

    bool Key() {
        command.value = platform::VirtualKeyFromName(words[1]);
        // Any name the platform maps outside 1 to 255 counts as unknown.
        if (command.value <= 0 || command.value > 255) {
            error = "unknown key '" + words[1] + "'";
            return false;
        }
        return true;
    }

    bool NeedText(const char* what) {
        // Takes the whole rest of the line, inner spacing kept: "type a  b" gives "a  b".
        command.text = rest;
        if (command.text.empty()) {
            error = std::string("'") + words[0] + "' needs " + what;
            return false;
        }
        return true;
    }
};

bool ParseLine(LineParser& p) {
    using Kind = ScriptCommand::Kind;
    const std::string& verb = p.words[0];
    auto& c = p.command;
    if (verb == "wait") {
        c.kind = Kind::Wait;
        if (!p.Count(1, 1)) {
            return false;
        }
        if (!ParseInt(p.words[1], c.value) || c.value < 0) {
            p.error = "wait needs a number of milliseconds";
            return false;
        }
        return true;
    }
    if (verb == "move" || verb == "down") {
        c.kind = verb == "move" ? Kind::Move : Kind::Down;
        // The && stops before Point when the count is wrong, so missing words are never read.
        return p.Count(2, 2) && p.Point();
    }
    if (verb == "click") {
        c.kind = Kind::Click;
        if (!p.Count(2, 3) || !p.Point()) {
            return false;
        }
        if (p.words.size() == 4) {
            if (p.words[3] != "right") {
                p.error = "the third argument of click can only be 'right'";
                return false;
            }
            c.right = true;
        }
        return true;
    }
    if (verb == "tap") {
        c.kind = Kind::Tap;
        if (!p.Count(2, 3) || !p.Point()) {
            return false;
        }
        // One tap unless a third word gives 1 to 9.
        c.value = 1;
        if (p.words.size() == 4 && (!ParseInt(p.words[3], c.value) || c.value < 1 || c.value > 9)) {
            p.error = "the number of taps must be 1 to 9";
            return false;
        }
        return true;
    }
    if (verb == "dclick") {
        c.kind = Kind::DoubleClick;
        return p.Count(2, 2) && p.Point();
    }
    if (verb == "crash") {
        c.kind = Kind::Crash;
        if (!p.Count(0, 1)) {
            return false;
        }
        // An absent argument leaves the text empty, meaning a plain crash.
        c.text = p.words.size() == 2 ? p.words[1] : "";
        if (c.text != "" && c.text != "abort" && c.text != "segfault") {
            p.error = "crash takes nothing, 'abort' or 'segfault'";
            return false;
        }
        return true;
    }
    if (verb == "up" || verb == "solve" || verb == "quit" || verb == "close") {
        c.kind = verb == "up"      ? Kind::Up
                 : verb == "solve" ? Kind::Solve
                 : verb == "close" ? Kind::Close
                                   : Kind::Quit;
        return p.Count(0, 0);
    }
    if (verb == "focus") {
        c.kind = Kind::Focus;
        // Replaces Count's message with this one for a wrong count as well.
        if (!p.Count(1, 1) || (p.words[1] != "lost" && p.words[1] != "gained")) {
            p.error = "focus takes 'lost' or 'gained'";
            return false;
        }
        c.gained = p.words[1] == "gained";
        return true;
    }
    if (verb == "key" || verb == "keydown" || verb == "keyup") {
        c.kind = verb == "key" ? Kind::Key : verb == "keydown" ? Kind::KeyDown : Kind::KeyUp;
        return p.Count(1, 1) && p.Key();
    }
    if (verb == "type") {
        c.kind = Kind::Type;
        return p.NeedText("some text");
    }
    if (verb == "press") {
        c.kind = Kind::Press;
        return p.NeedText("a button name");
    }
    if (verb == "shot" || verb == "state") {
        c.kind = verb == "shot" ? Kind::Shot : Kind::State;
        return p.NeedText("a file name");
    }
    if (verb == "expect-screen") {
        c.kind = Kind::ExpectScreen;
        // The text is the rest of the line, which after Count(1, 1) is the single screen name.
        return p.Count(1, 1) && p.NeedText("a screen name");
    }
    p.error = "unknown command '" + verb + "'";
    return false;
}
} // namespace

ScriptParseResult ParseScript(const std::string& source) {
    ScriptParseResult result;
    std::istringstream in(source);
    std::string raw;
    int lineNumber = 0;
    // Line numbers count every line, blank and comment lines included, so errors point into the
    // file as written.
    while (std::getline(in, raw)) {
        ++lineNumber;
        std::string line = raw;
        // "type" keeps "#" characters in its text; elsewhere "#" starts a comment.
        std::string trimmed = Trim(line);
        // A prefix test on the exact text "type " with a space; a "type" followed by a tab still
        // has its "#" cut.
        if (trimmed.rfind("type ", 0) != 0) {
            auto hash = line.find('#');
            if (hash != std::string::npos) {
                // Also cuts inside arguments: "shot a#b.png" becomes "shot a".
                line.resize(hash);
            }
            trimmed = Trim(line);
        }
        if (trimmed.empty()) {
            continue;
        }
        LineParser p;
        p.command.line = lineNumber;
        std::istringstream words(trimmed);
        // Words split on any whitespace, while rest starts after the first space or tab.
        for (std::string word; words >> word;) {
            p.words.push_back(word);
        }
        auto space = trimmed.find_first_of(" \t");
        p.rest = space == std::string::npos ? "" : Trim(trimmed.substr(space + 1));
        if (!ParseLine(p)) {
            result.error = "line " + std::to_string(lineNumber) + ": " + p.error;
            // Cleared so a caller never runs a partly parsed script.
            result.commands.clear();
            return result;
        }
        result.commands.push_back(p.command);
    }
    return result;
}

ScriptParseResult LoadScript(const std::string& path) {
    // Binary mode keeps the bytes as they are; Trim later drops the carriage returns.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ScriptParseResult result;
        result.error = "line 0: cannot read script file '" + path + "'";
        return result;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    return ParseScript(buffer.str());
}

std::vector<int> Utf8CodePoints(const std::string& text) {
    // One int per decoded code point: "é!" gives two entries.
    std::vector<uint32_t> codes = platform::utf8::Decode(text);
    return {codes.begin(), codes.end()};
}
