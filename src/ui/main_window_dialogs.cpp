// The main window's modal dialogs.
#include "ui/main_window_dialogs.hpp"

#include "ui/info_dialog.hpp"
#include "ui/list_entry_dialog.hpp"
#include "ui/platform/qt_print_dialog.hpp"
#include "ui/protocol_dialog.hpp"
#include "ui/settings_dialog.hpp"

namespace wex::ui {

bool QtMainWindowDialogs::EditListEntry(bool newEntry) {
  TWexGListenDlg dialog(services_.ctx, services_.fileDialogs, services_.help, newEntry, parent_);
  return dialog.exec() == QDialog::Accepted;
}

QtMainWindowDialogs::~QtMainWindowDialogs() { delete settings_.data(); }

bool QtMainWindowDialogs::EditSettings() {
  // One settings dialog for the whole run: it keeps its tab and its box for the list files between shows.
  if (!settings_)
    settings_ = new TWexGEinstellungenDlg(services_.ctx, services_.start, services_.fileDialogs,
                                          services_.help, parent_);
  return settings_->exec() == QDialog::Accepted;
}

void QtMainWindowDialogs::ShowProtocol() {
  TWexGProtokollDlg dialog(services_.ctx, services_.systemInfo, services_.help, parent_);
  dialog.exec();
}

void QtMainWindowDialogs::ShowInfo() {
  TWexGhostInfoDlg dialog(services_.help, parent_);
  dialog.exec();
}

bool QtMainWindowDialogs::PrintMarkedEntries(const std::string& jobTitle) {
  return ShowPrintDialog(parent_, services_.ctx, jobTitle);
}

}  // namespace wex::ui
