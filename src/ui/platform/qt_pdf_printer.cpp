// A printout as a PDF, without printer or display.
#include "ui/platform/qt_pdf_printer.hpp"

#include <QBuffer>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QtGlobal>
#include <cstdio>
#include <memory>

#include "ui/platform/qt_printer_canvas.hpp"

namespace wex::ui {
namespace {

// Qt's own remarks (a missing runtime folder on a server, say) would only clutter a command's messages;
// failures still show.
void ReportFailuresOnly(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (type != QtCriticalMsg && type != QtFatalMsg) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// A Qt application on the offscreen platform (fonts from the system's font configuration, no display),
// for programs that have none of their own.
std::unique_ptr<QGuiApplication> MakeOffscreenApplication() {
  static int argc = 3;
  static char name[] = "wexplakard";
  static char platformOption[] = "-platform";
  static char offscreen[] = "offscreen";
  static char* argv[] = {name, platformOption, offscreen, nullptr};
  return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

std::string RenderPdf(const std::function<void(platform::PrinterCanvas&)>& draw) {
  std::unique_ptr<QGuiApplication> application;
  QtMessageHandler previousHandler = nullptr;
  if (QCoreApplication::instance() == nullptr) {
    previousHandler = qInstallMessageHandler(ReportFailuresOnly);
    application = MakeOffscreenApplication();
  }

  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  bool ok = false;
  {
    QPdfWriter writer(&buffer);
    writer.setResolution(kPdfResolution);
    writer.setCreator(QStringLiteral("WexPlakard"));
    const QMarginsF margins(kPdfMarginMillimetres, kPdfMarginMillimetres, kPdfMarginMillimetres,
                            kPdfMarginMillimetres);
    writer.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, margins, QPageLayout::Millimeter));
    QtPrinterCanvas canvas(writer, [&writer](const QString& title) { writer.setTitle(title); });
    draw(canvas);
    ok = canvas.ok();
  }
  if (application) {
    application.reset();
    qInstallMessageHandler(previousHandler);
  }
  if (!ok) return {};
  const QByteArray& bytes = buffer.data();
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace wex::ui
