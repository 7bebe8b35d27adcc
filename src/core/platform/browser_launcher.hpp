// Opens a web page in the user's default browser.
#pragma once

#include <string>

namespace wex::platform {

class BrowserLauncher {
 public:
  virtual ~BrowserLauncher() = default;
  // Opens the address (ASCII, %-escaped) in the default browser; false when no browser could be started.
  virtual bool OpenPage(const std::string& url) = 0;
};

}  // namespace wex::platform
