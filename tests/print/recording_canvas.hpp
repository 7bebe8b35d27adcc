// A printer canvas that records what is drawn, with fixed metrics, for checking printouts to the unit.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/platform/cp1252.hpp"
#include "core/platform/printer_canvas.hpp"

namespace wex::test {

// Every character is twice its point size wide ("A" at 10 points: 20 units) and a line four times its point
// size high (40 units at 10 points), on a page of 2000 x 2800 units; metrics may be replaced, e.g. by those
// of a real device. The transcript has one line per step: "begin TITLE", "end", and per drawing the page,
// then "T10 x,y text" (T "Times New Roman", N "Nebraska", other fonts by name, then the size) or "line
// x1,y1-x2,y2"; texts in UTF-8.
class RecordingCanvas : public platform::PrinterCanvas {
 public:
  int pageWidth = 2000;
  int pageHeight = 2800;
  std::function<int(const std::string& font, int points)> lineHeight = [](const std::string&, int points) {
    return 4 * points;
  };

  std::vector<std::string> transcript;

  void BeginDocument(const std::string& title) override {
    transcript.push_back("begin " + Cp1252ToUtf8(title));
    page_ = 1;
  }
  void EndDocument() override { transcript.push_back("end"); }
  void NewPage() override { ++page_; }
  int PageNumber() const override { return page_; }
  int PageWidth() const override { return pageWidth; }
  int PageHeight() const override { return pageHeight; }
  void SetFontName(const std::string& name) override { font_ = name; }
  void SetFontSize(int points) override { size_ = points; }
  int TextWidth(const std::string& text) override { return static_cast<int>(text.size()) * 2 * size_; }
  int TextHeight(const std::string&) override { return lineHeight(font_, size_); }
  void TextOut(int x, int y, const std::string& text) override {
    transcript.push_back(Prefix() + FontTag() + std::to_string(size_) + " " + std::to_string(x) + "," +
                         std::to_string(y) + " " + Cp1252ToUtf8(text));
  }
  void Line(int x1, int y1, int x2, int y2) override {
    transcript.push_back(Prefix() + "line " + std::to_string(x1) + "," + std::to_string(y1) + "-" +
                         std::to_string(x2) + "," + std::to_string(y2));
  }

 private:
  std::string Prefix() const { return std::to_string(page_) + ": "; }
  std::string FontTag() const {
    if (font_ == "Times New Roman") return "T";
    if (font_ == "Nebraska") return "N";
    return font_;
  }

  int page_ = 0;
  std::string font_ = "Times New Roman";
  int size_ = 10;
};

}  // namespace wex::test
