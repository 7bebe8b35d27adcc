// The printer canvas on QPainter: a printer or a PDF writer in its own device units.
#pragma once

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QString>
#include <functional>
#include <string>

#include "core/platform/printer_canvas.hpp"

namespace wex::ui {

// Draws on a paged device (QPrinter, QPdfWriter) in its device units, from the top left of its printable
// area. Font names are resolved by Qt's font matching, so a missing "Times New Roman" becomes its metric
// twin Liberation Serif where fonts-liberation is installed.
class QtPrinterCanvas : public platform::PrinterCanvas {
 public:
  // setTitle names the document on the device (QPrinter::setDocName, QPdfWriter::setTitle) before it begins.
  QtPrinterCanvas(QPagedPaintDevice& device, std::function<void(const QString&)> setTitle);
  ~QtPrinterCanvas() override;
  QtPrinterCanvas(const QtPrinterCanvas&) = delete;
  QtPrinterCanvas& operator=(const QtPrinterCanvas&) = delete;

  void BeginDocument(const std::string& title) override;
  void EndDocument() override;
  void NewPage() override;
  int PageNumber() const override { return page_; }
  int PageWidth() const override;
  int PageHeight() const override;
  void SetFontName(const std::string& name) override;
  void SetFontSize(int points) override;
  int TextWidth(const std::string& text) override;
  int TextHeight(const std::string& text) override;
  void TextOut(int x, int y, const std::string& text) override;
  void Line(int x1, int y1, int x2, int y2) override;

  // False when the device refused to begin the document or a page (printer gone, file not writable);
  // nothing is drawn after that.
  bool ok() const { return !failed_; }

  // The font as the canvas uses it now (tests read the family it resolved to).
  const QFont& font() const { return font_; }

 private:
  bool drawing() const { return painter_.isActive() && !failed_; }

  QPagedPaintDevice& device_;
  std::function<void(const QString&)> setTitle_;
  QPainter painter_;
  QFont font_;
  int page_ = 0;
  bool failed_ = false;
};

}  // namespace wex::ui
