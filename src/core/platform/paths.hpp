// The one boundary between field texts (Windows-1252) and the file system's paths.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace wex::platform {

// A field's Windows-1252 text as a file-system path (UTF-8 here, the wide form on Windows). Every file the
// core opens is named through this function; "C:\Wettkampf\Schützen\Liste.html" keeps its bytes apart from
// the conversion.
std::filesystem::path PathFromField(std::string_view fieldText);

// A path from the system (the current directory, a chosen file or folder, a command-line argument) as field
// text; nothing when it holds a character that Windows-1252 cannot hold (or bytes that are no text), so
// that no garbled path is ever stored.
std::optional<std::string> FieldFromPath(const std::filesystem::path& path);

// The message that refuses such a path (Windows-1252; the path shown with '?' for what cannot be shown).
std::string PathRefusedMessage(const std::filesystem::path& path);

}  // namespace wex::platform
