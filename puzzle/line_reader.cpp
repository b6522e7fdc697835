#include "puzzle/line_reader.h"

#include <algorithm>

// Reads in blocks up to the line end rather than a character at a time: a saved game has a few
// dozen lines of several hundred characters each.
bool ReadFileLine(std::istream& in, std::string& line, size_t maxChars) {
    line.clear();
    if (!in.good()) {
        in.setstate(std::ios::failbit);
        return false;
    }
    bool any = false;
    char block[512];
    for (;;) {
        in.get(block, sizeof block, '\n'); // stops before the line feed, or when block is full
        const auto count = static_cast<size_t>(in.gcount());
        if (count > 0) {
            any = true;
            const size_t room = maxChars - std::min(line.size(), maxChars);
            line.append(block, std::min(count, room));
        }
        if (in.eof())
            break;
        if (in.fail()) // nothing read: the next character is the line feed
            in.clear();
        if (in.peek() == '\n') {
            in.ignore();
            any = true;
            break;
        }
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}
