#pragma once
// Helpers of the saved-game grid record that TCrossword::Save and TCrossword::Load share
// (grid_record.cpp). The record is text, one byte per character, lines ended by CR LF.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace gridrecord {
// "%#.9g": nine significant digits, point and trailing zeros kept (315 -> "315.000000").
// Fields are separated by "-", so a value the format cannot hold (negative, not finite, or so
// small that it would print an exponent with a minus) is written as 0.
std::string FormatFloat(float value);
void AppendFloat(std::string& out, float value); // FormatFloat's text added to out
// A stored position or tray place: a finite number from 0 to 1e6, else nothing.
std::optional<float> ParseFloat(std::string_view field);
// A whole number without sign (spaces around it allowed), else nothing.
std::optional<int> ParseInt(std::string_view field);
std::vector<std::string> Split(const std::string& text, char separator);
std::string PadRight(const std::string& text, size_t width); // cut to width as well
} // namespace gridrecord
