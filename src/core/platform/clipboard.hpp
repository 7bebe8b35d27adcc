// The clipboard, as the complete output fills it.
#pragma once

#include <string>

namespace wex::platform {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces the clipboard's contents with this Windows-1252 text as plain text.
  virtual void SetText(const std::string& text) = 0;
};

}  // namespace wex::platform
