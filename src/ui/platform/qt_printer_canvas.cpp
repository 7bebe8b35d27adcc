// The printer canvas on QPainter.
#include "ui/platform/qt_printer_canvas.hpp"

#include <QFontMetrics>
#include <QPageLayout>
#include <QPen>
#include <QPointF>
#include <algorithm>
#include <utility>

#include "ui/platform/qt_text.hpp"

namespace wex::ui {

QtPrinterCanvas::QtPrinterCanvas(QPagedPaintDevice& device, std::function<void(const QString&)> setTitle)
    : device_(device), setTitle_(std::move(setTitle)), font_(QStringLiteral("Times New Roman"), 10) {
  // Measured and drawn text must agree to the device unit: the outlines' own metrics, not those hinted
  // for a screen. No shaping, as on the printer canvas of Windows: no kerning, and no ligatures, which
  // would turn "ff" into one character for whoever searches or copies the PDF's text.
  font_.setHintingPreference(QFont::PreferNoHinting);
  font_.setStyleStrategy(QFont::PreferNoShaping);
}

QtPrinterCanvas::~QtPrinterCanvas() {
  if (painter_.isActive()) painter_.end();
}

void QtPrinterCanvas::BeginDocument(const std::string& title) {
  if (setTitle_) setTitle_(ToQt(title));
  device_.setPageOrientation(QPageLayout::Portrait);
  failed_ = !painter_.begin(&device_);
  page_ = 1;
}

void QtPrinterCanvas::EndDocument() {
  if (painter_.isActive() && !painter_.end()) failed_ = true;
}

void QtPrinterCanvas::NewPage() {
  if (!drawing()) return;
  if (!device_.newPage()) {
    failed_ = true;
    return;
  }
  ++page_;
}

int QtPrinterCanvas::PageWidth() const { return device_.width(); }

int QtPrinterCanvas::PageHeight() const { return device_.height(); }

void QtPrinterCanvas::SetFontName(const std::string& name) { font_.setFamily(ToQt(name)); }

void QtPrinterCanvas::SetFontSize(int points) { font_.setPointSize(std::max(points, 1)); }

int QtPrinterCanvas::TextWidth(const std::string& text) {
  return QFontMetrics(font_, &device_).horizontalAdvance(ToQt(text));
}

int QtPrinterCanvas::TextHeight(const std::string&) { return QFontMetrics(font_, &device_).height(); }

void QtPrinterCanvas::TextOut(int x, int y, const std::string& text) {
  if (!drawing()) return;
  painter_.setFont(font_);
  painter_.setPen(Qt::black);
  // Qt places text on its baseline; the canvas takes the top left corner.
  painter_.drawText(QPointF(x, y + QFontMetrics(font_, &device_).ascent()), ToQt(text));
}

void QtPrinterCanvas::Line(int x1, int y1, int x2, int y2) {
  if (!drawing()) return;
  // A thin rule of about half a point, visible on paper at any resolution.
  const int width = std::max(1, device_.logicalDpiX() / 150);
  painter_.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::FlatCap));
  painter_.drawLine(x1, y1, x2, y2);
}

}  // namespace wex::ui
