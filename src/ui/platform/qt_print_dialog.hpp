// The print dialog of the desktop program and the printout on the chosen printer.
#pragma once

#include <string>

#include "core/context.hpp"

class QPrinter;
class QWidget;

namespace wex::ui {

// Prints the marked entries on the printer as one document under the job title (print entries). A printer
// that refuses the document is reported to the user ("Fehler"). True when the document was printed.
bool PrintOnPrinter(QPrinter& printer, Context& ctx, const std::string& jobTitle);

// The print dialog for the job (one copy, portrait); when the user confirms, the printout on the chosen
// printer. False when the user cancelled.
bool ShowPrintDialog(QWidget* parent, Context& ctx, const std::string& jobTitle);

}  // namespace wex::ui
