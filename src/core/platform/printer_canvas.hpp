// The printer as the printout draws on it: device units, one font at a time, text and lines, pages.
#pragma once

#include <string>

namespace wex::platform {

// Coordinates are the printer's device units, x to the right and y downwards from the top left of the
// printable area. Texts are Windows-1252.
class PrinterCanvas {
 public:
  virtual ~PrinterCanvas() = default;

  // Starts the document (portrait, one copy) under the job title; the first page is open afterwards.
  virtual void BeginDocument(const std::string& title) = 0;
  // Ends the document; an empty document (no page drawn on) is ended all the same.
  virtual void EndDocument() = 0;
  // Ends the current page and opens the next one.
  virtual void NewPage() = 0;
  // The number of the current page, from 1.
  virtual int PageNumber() const = 0;

  // The printable page's width and height.
  virtual int PageWidth() const = 0;
  virtual int PageHeight() const = 0;

  // The font for what follows; a name that is not installed is replaced by the platform's substitute.
  virtual void SetFontName(const std::string& name) = 0;
  virtual void SetFontSize(int points) = 0;

  // Extent of a text in the current font.
  virtual int TextWidth(const std::string& text) = 0;
  virtual int TextHeight(const std::string& text) = 0;

  // Draws the text with its top left corner at (x, y).
  virtual void TextOut(int x, int y, const std::string& text) = 0;
  // A thin line from (x1, y1) to (x2, y2).
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
};

}  // namespace wex::platform
