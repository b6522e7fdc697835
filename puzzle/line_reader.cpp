#include "puzzle/line_reader.h"

bool ReadFileLine(std::istream& in, std::string& line, size_t maxChars) {
    line.clear();
    bool any = false;
    std::istream::int_type c;
    while ((c = in.get()) != std::istream::traits_type::eof()) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < maxChars)
            line += static_cast<char>(c);
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}
