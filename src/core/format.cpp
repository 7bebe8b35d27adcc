// printf-style formatting into std::string.
#include "core/format.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace wex {

namespace {

// Formats into out with vsnprintf, behind what it holds: one pass into a buffer on the stack for short
// texts, a second pass straight into out only for longer ones.
void AppendWithLibrary(std::string& out, const char* format, va_list args) {
  char buffer[512];
  va_list copy;
  va_copy(copy, args);
  const int n = std::vsnprintf(buffer, sizeof buffer, format, copy);
  va_end(copy);
  if (n <= 0) return;
  const auto length = static_cast<std::size_t>(n);
  if (length < sizeof buffer) {
    out.append(buffer, length);
    return;
  }
  const std::size_t old = out.size();
  out.resize(old + length + 1);
  std::vsnprintf(out.data() + old, length + 1, format, args);
  out.resize(old + length);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// One conversion of a format: %[0][width][.precision]conversion.
struct Conversion {
  bool zero = false;
  int width = 0;
  int precision = -1;
  char kind = 0;
};

// Reads the conversion after a '%'; kind stays 0 for anything but the forms the lists use: %s and %c
// with a width, %d with a width and the zero flag, %f with both and a precision, and %%.
const char* ReadConversion(const char* p, Conversion& c) {
  if (*p == '%') {
    c.kind = '%';
    return p + 1;
  }
  if (*p == '0') {
    c.zero = true;
    ++p;
  }
  for (; IsDigit(*p); ++p) c.width = c.width * 10 + (*p - '0');
  if (*p == '.') {
    c.precision = 0;
    for (++p; IsDigit(*p); ++p) c.precision = c.precision * 10 + (*p - '0');
  }
  const char kind = *p;
  const bool known = (kind == 's' || kind == 'c') ? !c.zero && c.precision < 0
                     : kind == 'd'                ? c.precision < 0
                     : kind == 'f'                ? c.precision <= 20
                                                  : false;
  if (known) c.kind = kind;
  return kind == '\0' ? p : p + 1;
}

// The text right-aligned in width, which it does not fill; zeros go between the sign and the digits.
void AppendFilled(std::string& out, std::string_view text, const Conversion& c) {
  const std::size_t width = static_cast<std::size_t>(c.width);
  // Zeros fill numbers only; "inf" and "nan" are filled with blanks, as by printf.
  if (c.zero && c.kind != 's' && c.kind != 'c' && text.find_first_of("in") == std::string_view::npos) {
    const bool sign = !text.empty() && text[0] == '-';
    if (sign) out += '-';
    out.append(width - text.size(), '0');
    out.append(text.substr(sign ? 1 : 0));
    return;
  }
  out.append(width - text.size(), ' ');
  out.append(text);
}

// The text right-aligned in the conversion's width.
inline void AppendPadded(std::string& out, std::string_view text, const Conversion& c) {
  if (text.size() >= static_cast<std::size_t>(c.width))
    out.append(text);
  else
    AppendFilled(out, text, c);
}

// value with precision decimals, exactly as printf's "%.*f" gives it. The values the lists print (a few
// digits and one decimal) are rounded in whole numbers: value scaled by 10^precision stays below 2^31, so
// the scaling errs by less than 2.4e-7, and a fraction more than 1e-6 away from one half rounds the same
// way as the exact binary value does. Everything else goes to std::to_chars.
char* FixedDigits(char* first, char* last, double value, int precision) {
  static constexpr double kScale[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6};
  static constexpr std::uint64_t kIntegerScale[] = {1, 10, 100, 1000, 10000, 100000, 1000000};
  if (precision >= 0 && precision <= 6 && std::fabs(value) < 1e8) {
    const double scaled = std::fabs(value) * kScale[precision];
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;  // exact
    if (scaled < 2147483648.0 && std::fabs(fraction - 0.5) > 1e-6) {
      const std::uint64_t rounded = static_cast<std::uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
      const std::uint64_t scale = kIntegerScale[precision];
      char* p = first;
      if (std::signbit(value)) *p++ = '-';
      p = std::to_chars(p, last, rounded / scale).ptr;
      if (precision > 0) {
        *p++ = '.';
        std::uint64_t decimals = rounded % scale;
        for (int i = precision - 1; i >= 0; --i, decimals /= 10)
          p[i] = static_cast<char>('0' + decimals % 10);
        p += precision;
      }
      return p;
    }
  }
  return std::to_chars(first, last, value, std::chars_format::fixed, precision).ptr;
}

// Appends the formatted text. The lists format hundreds of thousands of cells, so the conversions they
// use are done here, giving exactly what printf gives (std::to_chars formats a double with a precision
// as printf does in the C locale); a format with any other conversion goes to vsnprintf as a whole.
void AppendFormatted(std::string& out, const char* format, va_list args) {
  va_list unread;
  va_copy(unread, args);
  const std::size_t start = out.size();
  bool known = true;
  for (const char* p = format; known;) {
    const char* percent = std::strchr(p, '%');
    if (percent == nullptr) {
      out.append(p);
      break;
    }
    out.append(p, static_cast<std::size_t>(percent - p));
    Conversion c;
    p = ReadConversion(percent + 1, c);
    char buffer[400];  // the longest double in fixed notation has 309 digits before the point
    switch (c.kind) {
      case '%':
        out += '%';
        break;
      case 's': {
        const char* text = va_arg(args, const char*);
        AppendPadded(out, text != nullptr ? std::string_view(text) : std::string_view("(null)"), c);
        break;
      }
      case 'c':
        buffer[0] = static_cast<char>(va_arg(args, int));
        AppendPadded(out, std::string_view(buffer, 1), c);
        break;
      case 'd': {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, va_arg(args, int)).ptr;
        AppendPadded(out, std::string_view(buffer, static_cast<std::size_t>(end - buffer)), c);
        break;
      }
      case 'f': {
        const double value = va_arg(args, double);
        // At most 20 decimals: every double fits the buffer.
        const char* end =
            FixedDigits(buffer, buffer + sizeof buffer, value, c.precision < 0 ? 6 : c.precision);
        AppendPadded(out, std::string_view(buffer, static_cast<std::size_t>(end - buffer)), c);
        break;
      }
      default:
        known = false;
    }
  }
  if (!known) {
    out.resize(start);
    AppendWithLibrary(out, format, unread);
  }
  va_end(unread);
}

}  // namespace

std::string VSprintf(const char* format, va_list args) {
  std::string out;
  AppendFormatted(out, format, args);
  return out;
}

std::string Sprintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string out = VSprintf(format, args);
  va_end(args);
  return out;
}

void Appendf(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  AppendFormatted(out, format, args);
  va_end(args);
}

void AppendInt(std::string& out, int value, int width) {
  char buffer[16];
  const char* end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  Conversion c;
  c.kind = 'd';
  c.width = width;
  AppendPadded(out, std::string_view(buffer, static_cast<std::size_t>(end - buffer)), c);
}

void AppendFixed(std::string& out, double value, int width, int precision) {
  char buffer[400];  // with at most 20 decimals every double fits
  const char* end = FixedDigits(buffer, buffer + sizeof buffer, value, std::clamp(precision, 0, 20));
  Conversion c;
  c.kind = 'f';
  c.width = width;
  AppendPadded(out, std::string_view(buffer, static_cast<std::size_t>(end - buffer)), c);
}

std::string IntText(int value, int width) {
  std::string text;
  AppendInt(text, value, width);
  return text;
}

std::string FixedText(double value, int width, int precision) {
  std::string text;
  AppendFixed(text, value, width, precision);
  return text;
}

std::string PadRight(std::string text, std::size_t width) {
  if (text.size() < width) text.append(width - text.size(), ' ');
  return text;
}

std::string PadCut(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

}  // namespace wex
