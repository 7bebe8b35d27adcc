// The main window's modal dialogs.
#include "ui/main_window_dialogs.hpp"

#include "core/format.hpp"
#include "core/platform/cp1252.hpp"

namespace wex::ui {

void QtMainWindowDialogs::ShowMissing(const char* dialog) {
  services_.ctx.ui.ShowMessage(Sprintf("%s ist in dieser Ausgabe noch nicht enthalten."_w, dialog), "Meldung",
                               platform::MessageIcon::Information, platform::MessageButtons::Ok);
}

bool QtMainWindowDialogs::EditListEntry(bool) {
  ShowMissing("Der Dialog \"Eigenschaften des Listeneintrags bearbeiten\"");
  return false;
}

bool QtMainWindowDialogs::EditSettings() {
  ShowMissing("Der Dialog \"Einstellungen\"");
  return false;
}

void QtMainWindowDialogs::ShowProtocol() { ShowMissing("Der Dialog \"Protokoll\""); }

void QtMainWindowDialogs::ShowInfo() { ShowMissing("Der Dialog \"Info\""); }

bool QtMainWindowDialogs::PrintMarkedEntries(const std::string&) {
  ShowMissing("Das Drucken");
  return false;
}

}  // namespace wex::ui
