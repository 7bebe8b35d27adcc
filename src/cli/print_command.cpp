// wexplakard-cli print: the printout of the marked list entries as a PDF file.
#include "cli/print_command.hpp"

#include <algorithm>
#include <cctype>

#include "cli/commands.hpp"
#include "cli/session.hpp"
#include "core/platform/files.hpp"
#include "core/print/printout.hpp"
#include "core/program.hpp"
#if defined(WEX_QT_PRINT)
#include "ui/platform/qt_pdf_printer.hpp"
#endif

namespace wex::cli {
namespace {

constexpr const char* kPrintHelp =
    "Usage: wexplakard-cli print FILE.pdf\n"
    "\n"
    "Prints every marked list entry of Plakard.plk into FILE.pdf, page for page as the desktop program\n"
    "prints it on paper: A4 portrait, each entry from a new page, the competition's title lines, the date\n"
    "and the page number on every page. The competition is loaded from the data folder of WexPlakard.kfg.\n"
    "Needs neither a printer nor a display.\n"
    "\n"
    "Exit status: 0 when FILE.pdf was written, 1 otherwise (no entry marked, the competition could not be\n"
    "loaded, the file could not be written, or this build cannot print), 2 for wrong usage.\n";

// The name is lowercased first, so "A.PDF" is accepted. More than four characters are required, so
// ".pdf" alone, with no name before it, is refused. Folder parts are ignored.
bool IsPdfName(const std::string& file) {
  std::string name = platform::FileNamePart(file);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name.size() > 4 && name.ends_with(".pdf");
}

}  // namespace

// The checks run in order: help, then one file name, then the .pdf extension. Even a build without
// Qt performs these checks before it refuses.
int Print(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) {
    out << kPrintHelp;
    return kExitOk;
  }
  if (!IsOneFileName(args)) return Usage(err, kPrintHelp);
  if (!IsPdfName(args[0])) {
    err << "wexplakard-cli print: the file name must end in .pdf\n";
    return Usage(err, kPrintHelp);
  }
#if !defined(WEX_QT_PRINT)
  err << "wexplakard-cli print: this build cannot print. It was built without Qt (WEX_BUILD_GUI=OFF);\n"
         "the PDF printout needs a build with Qt 6.\n";
  return kExitFailed;
#else
  const std::optional<std::string> file = FieldFromArgument(args[0], false, err);
  // A refused file name here ends with status 1, whereas export ends with status 2 for the same
  // refusal.
  if (!file) return kExitFailed;

  Session session(err);
  if (!session.started()) return kExitUsage;
  Context& ctx = *session.ctx;
  // With no entry to print, the status is 1 before any PDF is drawn.
  if (!AnyEntryToPrint(ctx)) return kExitFailed;
  // The job is named after the competition read at the start, as the print dialog names it; printing
  // loads the competition afresh.
  const std::string title = PrintJobTitle(ctx.competition.config);

  bool printed = false;
  int pages = 0;
  // printed and pages are captured by reference. The page count is read from the canvas after
  // PrintEntries has drawn.
  const std::string pdf = ui::RenderPdf([&](platform::PrinterCanvas& canvas) {
    printed = PrintEntries(ctx, canvas, title);
    pages = canvas.PageNumber();
  });
  if (!printed) return kExitFailed;  // the loader has said why; no empty file is left behind
  if (pdf.empty()) {
    err << "wexplakard-cli print: the PDF could not be drawn\n";
    return kExitFailed;
  }
  if (!platform::WriteFileReplacing(*file, pdf, false)) {
    err << "wexplakard-cli print: " << args[0] << " could not be written\n";
    return kExitFailed;
  }
  // The page count goes to err with a German singular or plural, for example "x.pdf: 1 Seite" or
  // "3 Seiten".
  err << args[0] << ": " << pages << (pages == 1 ? " Seite\n" : " Seiten\n");
  return kExitOk;
#endif
}

}  // namespace wex::cli
