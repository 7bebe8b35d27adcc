// The system clipboard.
#include "ui/platform/qt_clipboard.hpp"

#include <QClipboard>
#include <QGuiApplication>

#include "ui/platform/qt_text.hpp"

namespace wex::ui {

// The text arrives as Windows-1252 and ToQt turns it into Unicode before the clipboard takes it.
void QtClipboard::SetText(const std::string& text) { QGuiApplication::clipboard()->setText(ToQt(text)); }

}  // namespace wex::ui
