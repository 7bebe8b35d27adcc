// Field texts to paths and back.
#include "core/platform/paths.hpp"

#include "core/platform/cp1252.hpp"

namespace wex::platform {

std::filesystem::path PathFromField(std::string_view fieldText) {
  // The field text is converted to UTF-8 first. The bytes then go in as a u8string, so the path
  // reads them as UTF-8, not in the system's narrow encoding.
  const std::string utf8 = Cp1252ToUtf8(fieldText);
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::optional<std::string> FieldFromPath(const std::filesystem::path& path) {
  // u8string gives UTF-8 on every platform, which the exact conversion expects.
  const std::u8string u8 = path.u8string();
  return Utf8ToCp1252Exact(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size()));
}

std::string PathRefusedMessage(const std::filesystem::path& path) {
  const std::u8string u8 = path.u8string();
  // Here the lenient conversion is used, since the path is only shown.
  return "Der Pfad\n" + Utf8ToCp1252(std::string_view(reinterpret_cast<const char*>(u8.data()), u8.size())) +
         "\nenthält Zeichen, die WexPlakard nicht speichern kann!\nBitte einen anderen Namen wählen."_w;
}

}  // namespace wex::platform
