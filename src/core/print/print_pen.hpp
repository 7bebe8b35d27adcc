// The printout's drawing state on the printer canvas: the current font and TH, the height of the text last
// drawn or measured, by which the layout advances.
#pragma once

#include <climits>
#include <string>
#include <string_view>

#include "core/platform/printer_canvas.hpp"

namespace wex {

inline constexpr const char* kPrintFont = "Times New Roman";  // the lists
inline constexpr const char* kFrameFont = "Nebraska";         // the page frame; the platform substitutes it

class PrintPen {
 public:
  explicit PrintPen(platform::PrinterCanvas& canvas) : canvas_(canvas) {}

  platform::PrinterCanvas& canvas() { return canvas_; }
  int PageWidth() const { return canvas_.PageWidth(); }
  int PageHeight() const { return canvas_.PageHeight(); }
  // Margins: a tenth of the page width on either side.
  int Left() const { return PageWidth() / 10; }
  int Right() const { return PageWidth() - PageWidth() / 10; }
  // True when y lies below the given share of the page height: the page is full.
  bool Below(int y, double share) const { return y > PageHeight() * share; }
  // The footer rule of the current page, which the page frame sets.
  void SetFooterTop(int y) { footerTop_ = y; }
  // True when a line of the current height at y would reach into the footer.
  bool RunsIntoFooter(int y) const { return y + th_ > footerTop_; }

  void FontName(const std::string& name) { canvas_.SetFontName(name); }
  void FontSize(int points) { canvas_.SetFontSize(points); }
  // "Times New Roman" at 10 points, the font of every body.
  void BodyFont() {
    FontName(kPrintFont);
    FontSize(10);
  }
  // The column unit: the width of "A" in the body font, which it leaves set.
  int Unit() {
    BodyFont();
    return canvas_.TextWidth("A");
  }

  // The height of the text last drawn or measured.
  int th() const { return th_; }

  int Width(std::string_view text) { return canvas_.TextWidth(std::string(text)); }

  // Draws the text with its top left corner at (x, y).
  void Text(int x, int y, std::string_view text) {
    const std::string s(text);
    canvas_.TextOut(x, y, s);
    th_ = canvas_.TextHeight(s);
  }
  // Draws the text so that it ends at x.
  void TextRight(int x, int y, std::string_view text) { Text(x - Width(text), y, text); }
  // Draws the text centred on the page (halves rounded toward zero).
  void TextCentred(int y, std::string_view text) { Text(PageWidth() / 2 - Width(text) / 2, y, text); }

  void Line(int x1, int y1, int x2, int y2) { canvas_.Line(x1, y1, x2, y2); }
  // A rule across the text column from the left to the right margin.
  void Rule(int y) { Line(Left(), y, Right(), y); }

 private:
  platform::PrinterCanvas& canvas_;
  int th_ = 0;
  int footerTop_ = INT_MAX;
};

}  // namespace wex
