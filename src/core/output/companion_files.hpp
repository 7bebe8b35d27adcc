// The files around the list pages: index page, style sheet copies, page script, refresh counter, info page.
#pragma once

#include <optional>
#include <string>

#include "core/context.hpp"
#include "core/platform/clock.hpp"

namespace wex {

// Copies source to destination, replacing it whole. Always true: a missing source leaves an empty
// destination. A file copied onto itself (output folder = start directory) stays as it is.
bool CopyCompanionFile(const std::string& source, const std::string& destination);

// Copies the active style sheet (css_datei) unchanged into the output folder under its file name.
// An unreadable or empty style sheet is not copied (true); false only when the copy could not be written.
bool CopyStyleSheet(const Context& ctx);

// The next-page chain. With seitenkette 1 every marked HTML entry's folgeseite becomes the file name of the
// next marked HTML entry (the index page after the last one); marked text entries keep theirs. With
// seitenkette 0 every marked entry's folgeseite becomes its own file name.
void SetNextPages(Context& ctx);

// The index page written to path: links to every marked HTML list, the notice text, the footer.
// Reads the count of participants without result from ctx.intdat.tln_ohne_ergebnis.
std::string IndexPageText(const Context& ctx, const std::string& path);
bool WriteIndexPage(const Context& ctx, const std::string& path);

// The refresh counter that open pages poll: the number that follows the one the file holds ("%d", nothing
// else), 1 when the file is missing or holds no positive number. The number goes on from the file, not from
// the generation counter, so that the pages also see a new run after a restart or from a second process.
int NextRefreshCount(const std::optional<std::string>& content);
bool AdvanceRefreshCounter(const std::string& path);

// The page script every page loads: page change, scrolling, refresh polling.
std::string ScriptFileText();
bool WriteScriptFile(const std::string& path);

// The sample style sheet "WexStandard.css" the user can save and adapt.
std::string SampleStyleSheetText(const platform::Clock& clock);
bool WriteSampleStyleSheet(const platform::Clock& clock, const std::string& path);

// The second sample, "WexHalle.css", for a large screen in the hall read from a few metres: type scaled to
// the screen width, dark text on clearly distinct light rows, tables across the width, no buttons.
inline constexpr const char* kHallStyleSheetName = "WexHalle.css";
std::string HallStyleSheetText(const platform::Clock& clock);
bool WriteHallStyleSheet(const platform::Clock& clock, const std::string& path);

// The maker's information page "groebenfalter.html", linked from the page footers.
std::string InfoPageText(const Context& ctx);
bool WriteInfoPage(const Context& ctx, const std::string& path);

}  // namespace wex
