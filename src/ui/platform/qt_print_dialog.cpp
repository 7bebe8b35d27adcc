// The print dialog of the desktop program and the printout on the chosen printer.
#include "ui/platform/qt_print_dialog.hpp"

#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>

#include "core/format.hpp"
#include "core/platform/cp1252.hpp"
#include "core/print/printout.hpp"
#include "ui/platform/qt_printer_canvas.hpp"
#include "ui/platform/qt_text.hpp"

namespace wex::ui {

// The canvas lives in an inner block so that its destructor ends a painter that is still active,
// finishing the job, before any failure is reported.
bool PrintOnPrinter(QPrinter& printer, Context& ctx, const std::string& jobTitle) {
  bool loaded = false;
  bool ok = false;
  {
    QtPrinterCanvas canvas(printer, [&printer](const QString& title) { printer.setDocName(title); });
    loaded = PrintEntries(ctx, canvas, jobTitle);
    ok = canvas.ok();
  }
  if (!ok) {
    // The printer, or the file a PDF printer writes into.
    const QString where = printer.printerName().isEmpty() ? printer.outputFileName() : printer.printerName();
    const std::string name = FromQt(where);
    platform::ShowError(ctx.ui, Sprintf("Ausdruck auf\n%s\nnicht möglich!"_w, name.c_str()));
  }
  // Success needs both PrintEntries' result and a canvas that never failed.
  return loaded && ok;
}

bool ShowPrintDialog(QWidget* parent, Context& ctx, const std::string& jobTitle) {
  // HighResolution gives the canvas the printer's own device units.
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(ToQt(jobTitle));
  printer.setCopyCount(1);
  printer.setPageOrientation(QPageLayout::Portrait);
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  if (dialog.exec() != QDialog::Accepted) return false;
  // Once the user confirms, the result is true whatever the printout's outcome; PrintOnPrinter has
  // already reported any failure.
  PrintOnPrinter(printer, ctx, jobTitle);
  return true;
}

}  // namespace wex::ui
