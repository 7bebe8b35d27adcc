// "Anzeige im Browser": the page server started for the output folder, the index page opened.
#include "core/forms/page_display.hpp"

#include <utility>

#include "core/competition/fixed_text.hpp"
#include "core/format.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"

namespace wex::forms {

// Copies the output folder and index file name from the configuration's fixed fields into server
// settings. The bind address and port are passed through unchanged, so the caller decides where
// the server listens.
platform::PageServerSettings ServedOutputFolder(const _cnfdat& cnf, std::string bindAddress, int port) {
  platform::PageServerSettings settings;
  settings.folder = FieldString(cnf.ausgabepfad);
  settings.indexPage = FieldString(cnf.indexdatei);
  settings.bindAddress = std::move(bindAddress);
  settings.port = port;
  return settings;
}

PageDisplay::PageDisplay(Context& ctx, platform::PageServer& server, platform::BrowserLauncher& browser,
                         int port, std::string bindAddress)
    : ctx_(ctx), server_(server), browser_(browser), port_(port), bindAddress_(std::move(bindAddress)) {}

// Built afresh from ctx_.cnf on each call, so Show and SettingsChanged pick up the folder and
// index file the settings dialog stored last.
platform::PageServerSettings PageDisplay::Settings() const {
  return ServedOutputFolder(ctx_.cnf, bindAddress_, port_);
}

std::string PageDisplay::LocalIndexUrl() const {
  if (!server_.Running()) return {};
  // When the server is bound to every address, this computer reaches it through the loopback
  // address. Otherwise the bound address itself serves as the host.
  const std::string host = bindAddress_ == platform::kAllAddresses ? "127.0.0.1" : bindAddress_;
  return platform::PageUrl(host, server_.Port(), FieldText(ctx_.cnf.indexdatei));
}

void PageDisplay::Show() {
  const platform::PageServerSettings settings = Settings();
  // A running server only switches its folder, so the message with the network addresses appears
  // only on the call that starts the server. A failed start shows the server's error text and
  // returns before the browser is touched.
  if (server_.Running()) {
    server_.ChangeFolder(settings.folder, settings.indexPage);
  } else {
    std::string error;
    if (!server_.Start(settings, error)) {
      platform::ShowError(ctx_.ui, error);
      return;
    }
    // The screens in the hall reach this computer under its addresses on the network.
    std::string addresses;
    // Loopback is skipped because other machines cannot use it. Each remaining host becomes a full
    // page address on its own line; with none left, no message is shown.
    for (const std::string& host : platform::ReachableHosts(bindAddress_))
      if (host != "127.0.0.1")
        addresses += "\n" + platform::PageUrl(host, server_.Port(), settings.indexPage);
    if (!addresses.empty())
      ctx_.ui.ShowMessage(
          "Die Seiten des Ausgabeordners sind jetzt im Netz zu sehen, solange WexPlakard läuft.\n"
          "Auf den Bildschirmen in der Halle im Browser öffnen:"_w +
              addresses,
          "Meldung", platform::MessageIcon::Information, platform::MessageButtons::Ok);
  }
  // This check comes after the server start, so the pages can be served as soon as a generation
  // writes the index page. The browser is not opened onto a page that is not there yet.
  if (!platform::FileExists(platform::JoinPath(settings.folder, settings.indexPage))) {
    ctx_.ui.ShowMessage(Sprintf("Die Übersicht\n%s\nist noch nicht erstellt: zuerst generieren (F6)!"_w,
                                settings.indexPage.c_str()),
                        "Meldung", platform::MessageIcon::Information, platform::MessageButtons::Ok);
    return;
  }
  // Not empty here, since the server is known to run at this point. If the browser fails, the
  // address is shown instead.
  const std::string url = LocalIndexUrl();
  if (!browser_.OpenPage(url))
    platform::ShowError(
        ctx_.ui,
        Sprintf("Der Browser lässt sich nicht öffnen.\nDie Seiten sind unter\n%s\nzu sehen."_w, url.c_str()));
}

void PageDisplay::SettingsChanged() {
  // Without a running server there is nothing to switch; the next Show starts one with the current
  // settings.
  if (!server_.Running()) return;
  const platform::PageServerSettings settings = Settings();
  server_.ChangeFolder(settings.folder, settings.indexPage);
}

}  // namespace wex::forms
