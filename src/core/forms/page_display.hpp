// "Anzeige im Browser": the output folder served to browsers while the program runs, the index page shown.
#pragma once

#include <string>

#include "core/context.hpp"
#include "core/platform/browser_launcher.hpp"
#include "core/platform/page_server.hpp"

namespace wex::forms {

// The page server's settings for the output folder and index page of the configuration.
platform::PageServerSettings ServedOutputFolder(const _cnfdat& cnf, std::string bindAddress, int port);

class PageDisplay {
 public:
  // Serves on port on bindAddress; all addresses by default, so that screens on the club's network see
  // the pages too.
  PageDisplay(Context& ctx, platform::PageServer& server, platform::BrowserLauncher& browser,
              int port = platform::kDefaultPagePort, std::string bindAddress = platform::kAllAddresses);

  // Starts the server for the output folder unless it runs (then tells where the screens of the network
  // find the pages), and opens the index page in the default browser. A port in use, a missing output
  // folder, an index page not yet generated or a browser that cannot be started are shown as messages.
  void Show();

  // The settings were confirmed: a running server serves the output folder and index page they name.
  void SettingsChanged();

  // The address of the index page on this computer; empty while the server does not run.
  std::string LocalIndexUrl() const;

 private:
  platform::PageServerSettings Settings() const;

  Context& ctx_;
  platform::PageServer& server_;
  platform::BrowserLauncher& browser_;
  int port_;
  std::string bindAddress_;
};

}  // namespace wex::forms
