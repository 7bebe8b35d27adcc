// The printer canvas on Qt: fonts as the printout names them, and printing on a printer that writes a PDF.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QPrinter>
#include <string>

#include "cli/demo.hpp"
#include "core/platform/cp1252.hpp"
#include "core/print/printout.hpp"
#include "core/program.hpp"
#include "support/fakes.hpp"
#include "ui/platform/qt_pdf_printer.hpp"
#include "ui/platform/qt_print_dialog.hpp"
#include "ui/platform/qt_printer_canvas.hpp"

namespace wex::ui {
namespace {

TEST(printer_canvas, fonts_resolve_to_installed_ones_and_text_is_measured_in_device_units) {
  std::string serif;
  std::string frame;
  int height10 = 0;
  int height6 = 0;
  int widthA = 0;
  int page = 0;
  // RenderPdf hands the lambda a canvas and returns the bytes produced, which are checked at the
  // end to begin as a PDF.
  const std::string pdf = RenderPdf([&](platform::PrinterCanvas& canvas) {
    // The cast reaches the Qt font, so QFontInfo can name the family that was actually chosen.
    auto& qt = dynamic_cast<QtPrinterCanvas&>(canvas);
    canvas.BeginDocument("Maße"_w);
    canvas.SetFontName(kPrintFont);
    canvas.SetFontSize(10);
    serif = QFontInfo(qt.font()).family().toStdString();
    height10 = canvas.TextHeight("A");
    widthA = canvas.TextWidth("A");
    canvas.SetFontSize(6);
    height6 = canvas.TextHeight("A");
    canvas.SetFontName(kFrameFont);
    frame = QFontInfo(qt.font()).family().toStdString();
    // A new page after the first makes the page number 2.
    canvas.NewPage();
    page = canvas.PageNumber();
    canvas.EndDocument();
  });
  // Liberation Serif has the metrics of Times New Roman: "A" is 0.722 em wide, 10 points at 600 dpi are
  // 83.3 device units.
  EXPECT_EQ(serif, "Liberation Serif");
  EXPECT_NE(frame, "");
  // 0.722 of 83.3 units is 60.1, which gives 60.
  EXPECT_EQ(widthA, 60);
  EXPECT_GE(height10, 90);
  EXPECT_LE(height10, 100);
  // The 6-point font must measure lower than the 10-point font.
  EXPECT_LT(height6, height10);
  EXPECT_EQ(page, 2);
  EXPECT_TRUE(pdf.starts_with("%PDF-"));
}

TEST(printer_canvas, prints_on_the_chosen_printer_and_reports_one_that_refuses) {
  test::TempDir dir;
  std::string error;
  ASSERT_TRUE(cli::CreateDemo(dir.str(), sample::DataSource::LegacyFiles, error)) << error;
  test::RecordingUserInterface ui;
  platform::FixedClock clock(test::SampleTime());
  Context ctx(ui, clock);
  StartProgram(ctx, dir.str());

  // A high-resolution printer that writes a PDF file, so no real device is needed.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString((dir / "Drucker.pdf").string()));
  EXPECT_TRUE(PrintOnPrinter(printer, ctx, "Ergebnisliste Vereinsmeisterschaft 2026"));
  EXPECT_TRUE(test::ReadAll(dir / "Drucker.pdf").starts_with("%PDF-"));
  // The document name passed in becomes the printer's document name.
  EXPECT_EQ(printer.docName(), QStringLiteral("Ergebnisliste Vereinsmeisterschaft 2026"));
  EXPECT_TRUE(ui.messages.empty());

  // The output file lies in a directory that does not exist, so printing fails and exactly one
  // error message carries the path.
  const std::string missing = (dir / "fehlt" / "Drucker.pdf").string();
  printer.setOutputFileName(QString::fromStdString(missing));
  EXPECT_FALSE(PrintOnPrinter(printer, ctx, "Ergebnisliste"));
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Fehler");
  EXPECT_EQ(ui.messages[0].text, "Ausdruck auf\n" + missing + "\nnicht möglich!"_w);
}

}  // namespace
}  // namespace wex::ui
