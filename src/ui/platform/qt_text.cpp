// Conversion between field texts and QString.
#include "ui/platform/qt_text.hpp"

#include "core/platform/cp1252.hpp"

namespace wex::ui {

// Field texts are Windows-1252; they pass through UTF-8 because that is what QString::fromUtf8
// reads.
QString ToQt(std::string_view cp1252) {
  const std::string utf8 = Cp1252ToUtf8(cp1252);
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// This returns Utf8ToCp1252Exact's optional answer directly, unlike FromQt, which always produces
// a string.
std::optional<std::string> FromQtExact(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToCp1252Exact(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

// The UTF-8 form is converted with Utf8ToCp1252, whose result is returned as it is.
std::string FromQt(const QString& text) {
  const QByteArray utf8 = text.toUtf8();
  return Utf8ToCp1252(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

}  // namespace wex::ui
