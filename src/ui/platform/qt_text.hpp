// Windows-1252 field texts and Qt's Unicode strings meet here, and nowhere else.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace wex::ui {

// A Windows-1252 text as shown in a widget.
QString ToQt(std::string_view cp1252);

// A widget's text as Windows-1252; nothing when it holds a character the code page lacks.
std::optional<std::string> FromQtExact(const QString& text);

// A widget's text as Windows-1252, characters the code page lacks as '?' (for texts the edits have already
// limited to the code page, where nothing is lost).
std::string FromQt(const QString& text);

}  // namespace wex::ui
