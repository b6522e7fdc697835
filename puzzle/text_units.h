#pragma once
// Strings are UTF-8; the grid counts and indexes characters (code points), not bytes: see
// platform::utf8::SplitCharacters and CountCharacters. Here the plain ASCII text helpers.

#include <string>
#include <string_view>
#include <vector>

namespace textunits {
bool IsUpperLetter(const std::string& s);      // exactly one of "A".."Z"
std::string Trim(const std::string& s);        // ASCII white space off both ends
std::string_view TrimView(std::string_view s); // the same, without a copy
std::string Upper(const std::string& s);       // ASCII letters only
} // namespace textunits
