// The printout of the marked list entries: the menu command, the document, the page frame and one body
// printer per list kind, drawn in the printer's device units through the printer canvas.
#pragma once

#include <string>

#include "core/actionlist/listdat.hpp"
#include "core/context.hpp"
#include "core/forms/main_window_dialogs.hpp"
#include "core/platform/printer_canvas.hpp"
#include "core/print/print_pen.hpp"

namespace wex {

// True when an entry of the action list is marked; otherwise the user is told "kein Listeneintrag markiert
// es gibt nichts zu drucken!".
bool AnyEntryToPrint(Context& ctx);

// The print job's title: "Ergebnisliste " and the competition's first title line.
std::string PrintJobTitle(const _wettbewerbskonfig& config);

// The menu command "Markierte Listeneinträge drucken": with no marked entry the user is told so and no
// print dialog opens; otherwise the print dialog under the job title, whose confirmation prints the
// entries. True when the entries were handed to a printer.
bool PrintMarkedEntries(Context& ctx, forms::MainWindowDialogs& dialogs);

// One document of all marked entries, portrait: the competition is loaded afresh from the data folder,
// then every marked entry in list order is printed, each from a new page. When the load fails the
// document is ended empty (the loader has told the user) and the result is false.
bool PrintEntries(Context& ctx, platform::PrinterCanvas& canvas, const std::string& jobTitle);

// The marked entries on an open document, from its current page, with the competition as loaded.
void PrintLoadedEntries(Context& ctx, platform::PrinterCanvas& canvas);

// The frame at the top and bottom of the current page: the title lines centred, a rule, the date on the
// right, the footer rule, the program line and the page number. Returns the y at which the body starts;
// the entry's heading goes on the date's line.
int PrintPageFrame(Context& ctx, PrintPen& pen);

// The body of one entry, by its kind, from the top of the current page (the frame included).
void PrintBody(Context& ctx, PrintPen& pen, _listdat entry);

}  // namespace wex
