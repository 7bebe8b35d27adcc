// printf-style formatting into a std::string: the lists are specified by their printf formats.
#pragma once

#include <cstdarg>
#include <string>

namespace wex {

#if defined(__GNUC__)
__attribute__((format(printf, 1, 2)))
#endif
std::string
Sprintf(const char* format, ...);

std::string VSprintf(const char* format, va_list args);

// Appends a formatted text to out.
#if defined(__GNUC__)
__attribute__((format(printf, 2, 3)))
#endif
void Appendf(std::string& out, const char* format, ...);

// What Appendf(out, "%*d", width, value) appends, without a format to read: for the many cells of a list.
void AppendInt(std::string& out, int value, int width = 0);

// What Appendf(out, "%*.*f", width, precision, value) appends (precision 0 ... 20).
void AppendFixed(std::string& out, double value, int width, int precision);

// What Sprintf("%*d", width, value) and Sprintf("%*.*f", width, precision, value) give.
std::string IntText(int value, int width = 0);
std::string FixedText(double value, int width, int precision);

// The text filled with blanks to width characters; longer texts stay whole.
std::string PadRight(std::string text, std::size_t width);

// The text filled with blanks to width characters and cut after width.
std::string PadCut(std::string text, std::size_t width);

}  // namespace wex
