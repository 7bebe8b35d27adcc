// The system clipboard: Windows-1252 texts become Unicode plain text.
#pragma once

#include "core/platform/clipboard.hpp"

namespace wex::ui {

class QtClipboard final : public platform::Clipboard {
 public:
  void SetText(const std::string& text) override;
};

}  // namespace wex::ui
