// The text building blocks of every page: printf formatting and the conversions of a finished page, which
// work a run of ASCII at a time, against the C library and against a conversion byte by byte.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

#include "core/format.hpp"
#include "core/output/frame.hpp"
#include "core/platform/cp1252.hpp"

namespace wex {
namespace {

// Reference output: the C library's own vsnprintf into a 2048-byte buffer, cut to the count it
// returns, which is larger than every text these tests format.
std::string Printed(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char buffer[2048];
  const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  return std::string(buffer, static_cast<std::size_t>(n));
}

TEST(text_format, gives_exactly_what_printf_gives) {
  // A fixed seed makes the random cases, and any failure among them, repeat on every run.
  std::mt19937 rng(7);
  const int ints[] = {0, 1, -1, 7, 42, 999, -1000, 12345, INT_MAX, INT_MIN};
  // Decimal fractions such as 0.15 or 95.35 have no exact binary value, so rounding must follow
  // the stored double as printf does; exact halves like 0.25 and 2.5, negative zero, infinity and
  // NaN must also match the C library.
  const double doubles[] = {0.0,
                            -0.0,
                            0.05,
                            0.15,
                            0.25,
                            0.35,
                            2.5,
                            -2.5,
                            95.35,
                            123.45,
                            1000000.0,
                            1e300,
                            -1e-300,
                            std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN()};
  const std::string longText(700, 'x');  // longer than any buffer of the formatting
  for (const char* format :
       {"%d", "%4d", "%5d", "%02d", "%3d", "    <td class=\"hell\">&nbsp;%d&nbsp;</td>\r\n", "%d%%"})
    for (int v : ints) {
      // Each integer format is checked twice: Sprintf alone, and Appendf, which must keep the text
      // already in the string and add after it.
      EXPECT_EQ(Sprintf(format, v), Printed(format, v)) << format << " " << v;
      std::string appended = "vorher ";
      Appendf(appended, format, v);
      EXPECT_EQ(appended, "vorher " + Printed(format, v)) << format << " " << v;
    }
  for (const char* format : {"%4.1f", "%5.1f", "%6.1f\t", "%7.1f", "%.3f", "%f", "%012.2f", "%.0f"}) {
    for (double v : doubles) EXPECT_EQ(Sprintf(format, v), Printed(format, v)) << format << " " << v;
    // Ranking values as the lists print them: hundredths and tenths of whole numbers.
    for (int i = 0; i < 20000; ++i) {
      // n spans -3000 to 300000, so the values run from -30.00 to 3000.00 in hundredths and from
      // -300.0 to 30000.0 in tenths.
      const int n = std::uniform_int_distribution<int>(-3000, 300000)(rng);
      EXPECT_EQ(Sprintf(format, n * 0.01), Printed(format, n * 0.01)) << format << " " << n;
      EXPECT_EQ(Sprintf(format, n * 0.1), Printed(format, n * 0.1)) << format << " " << n;
    }
  }
  // Any magnitude and precision, values close to a half included.
  std::uniform_real_distribution<double> wide(-2e8, 2e8), narrow(-10, 10);
  for (int i = 0; i < 20000; ++i) {
    // A whole number divided by 16 is exact in binary, so its digits can sit exactly on a half:
    // 1/16 = 0.0625 lies midway between 0.062 and 0.063 under "%.3f".
    const double values[] = {wide(rng), narrow(rng), static_cast<double>(static_cast<int>(wide(rng))) / 16.0};
    for (double v : values)
      for (const char* format : {"%.0f", "%.1f", "%.2f", "%.3f", "%.4f", "%.5f", "%.6f", "%.9f"})
        EXPECT_EQ(Sprintf(format, v), Printed(format, v)) << format << " " << v;
  }
  for (const char* format : {"%s", "%30s", "[%s|%s]", "    <td %s>&nbsp;%s&nbsp;</td>\r\n"}) {
    // The literal is split because a hex escape swallows every following hex digit, and 'e' is
    // one; joined, the escape and the 'e' would form a single escape.
    EXPECT_EQ(Sprintf(format,
                      "Grö\xDF"
                      "e",
                      "x"),
              Printed(format,
                      "Grö\xDF"
                      "e",
                      "x"))
        << format;
    // Empty strings must print as nothing, while widths such as %30s still pad them.
    EXPECT_EQ(Sprintf(format, "", ""), Printed(format, "", "")) << format;
  }
  EXPECT_EQ(Sprintf("%c|%3c", '*', 'A'), Printed("%c|%3c", '*', 'A'));
  // Compared with the text itself, so output longer than the formatting's buffers must come back
  // whole.
  EXPECT_EQ(Sprintf("%s", longText.c_str()), longText);
  // Forms the lists do not use go to the C library as a whole.
  EXPECT_EQ(Sprintf("%-5s|%d", "ab", 3), Printed("%-5s|%d", "ab", 3));
  EXPECT_EQ(Sprintf("%d % d %+d", 1, 2, 3), Printed("%d % d %+d", 1, 2, 3));
  EXPECT_EQ(Sprintf("%.2s%s", "abc", longText.c_str()), Printed("%.2s%s", "abc", longText.c_str()));
  EXPECT_EQ(Sprintf("%5.1f%x", 1.25, 255u), Printed("%5.1f%x", 1.25, 255u));
  // A format without conversions takes no arguments and comes back unchanged.
  EXPECT_EQ(Sprintf("ohne Umwandlung"), "ohne Umwandlung");
  // A percent sign inside an argument is copied, not read as a conversion.
  EXPECT_EQ(Sprintf("%s", "100%"), "100%");
}

TEST(text_format, number_appends_equal_their_printf_formats) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> ints(-100000, 3000000);
  for (int i = 0; i < 20000; ++i) {
    const int n = ints(rng);
    for (int width : {0, 3, 4, 5, 7}) {
      std::string out = "x";
      AppendInt(out, n, width);
      // "%*d" takes the width as an argument; a width of 0 pads nothing, and a number wider than
      // the width is never cut.
      EXPECT_EQ(out, "x" + Printed("%*d", width, n)) << width << " " << n;
      for (double v : {n * 0.01, n * 0.1, static_cast<double>(n)}) {
        out = "x";
        // The result must equal "%*.1f", so the last argument stands for the one digit after the
        // point.
        AppendFixed(out, v, width, 1);
        EXPECT_EQ(out, "x" + Printed("%*.1f", width, v)) << width << " " << v;
      }
    }
  }
  std::string out;
  // Fixed edge cases in one string: INT_MIN is wider than width 3, -0.04 rounds to a negative zero
  // that printf prints with its sign, and 2.25 is an exact half.
  AppendInt(out, INT_MIN, 3);
  AppendFixed(out, -0.04, 5, 1);
  AppendFixed(out, 2.25, 0, 1);
  EXPECT_EQ(out, Printed("%3d%5.1f%.1f", INT_MIN, -0.04, 2.25));
}

TEST(text_conversion, page_conversions_equal_the_conversion_of_each_byte) {
  std::mt19937 rng(11);
  for (int round = 0; round < 3000; ++round) {
    // Lengths from 0 to 90, so the empty text is among the cases.
    std::string text(std::uniform_int_distribution<std::size_t>(0, 90)(rng), ' ');
    // Mostly ASCII with a high byte now and then, as a page is.
    for (char& c : text)
      c = static_cast<char>(std::uniform_int_distribution<int>(0, 9)(rng) == 0
                                ? std::uniform_int_distribution<int>(128, 255)(rng)
                                : std::uniform_int_distribution<int>(1, 127)(rng));
    // Every third round adds ampersand, angle brackets, quotes and non-ASCII letters, so each
    // escape is met at the end of a run.
    if (round % 3 == 0) text += "Tom & Jerry <\"Größe\">"_w;
    std::string utf8, entities, escaped;
    // The reference converts one byte at a time; working by runs must give exactly the
    // concatenation.
    for (char c : text) {
      utf8 += Cp1252ToUtf8(std::string(1, c));
      entities += HtmlEntities(std::string(1, c));
      escaped += HtmlEscape(std::string(1, c));
    }
    EXPECT_EQ(Cp1252ToUtf8(text), utf8);
    EXPECT_EQ(HtmlEntities(text), entities);
    // A finished page equals entity replacement first, then UTF-8 conversion of the result.
    EXPECT_EQ(FinishHtmlPage(text), Cp1252ToUtf8(entities));
    EXPECT_EQ(HtmlEscape(text), escaped);
  }
  EXPECT_EQ(HtmlEntities("Schützenfest in Gößweinstein, Bäcker ÄÖÜ ¹²"_w),
            "Sch&uuml;tzenfest in G&ouml;&szlig;weinstein, B&auml;cker &Auml;&Ouml;&Uuml; &sup1;&sup2;");
  EXPECT_EQ(Cp1252ToUtf8("€ Schützen"_w), "€ Schützen");
}

}  // namespace
}  // namespace wex
