// The default browser of the desktop, through Qt.
#pragma once

#include "core/platform/browser_launcher.hpp"

namespace wex::ui {

class QtBrowserLauncher final : public platform::BrowserLauncher {
 public:
  bool OpenPage(const std::string& url) override;
};

}  // namespace wex::ui
