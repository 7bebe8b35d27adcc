// The main window's modal dialogs on Qt: each method builds its dialog with what it needs and runs it.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/context.hpp"
#include "core/forms/main_window_dialogs.hpp"
#include "core/platform/file_dialogs.hpp"
#include "core/platform/help_viewer.hpp"
#include "core/platform/system_info.hpp"
#include "core/program.hpp"

namespace wex::ui {

class TWexGEinstellungenDlg;

// What the dialogs may use: the program's context and the platform seams.
struct DialogServices {
  Context& ctx;
  const StartState& start;
  platform::FileDialogs& fileDialogs;
  platform::HelpViewer& help;
  platform::SystemInfo& systemInfo;
};

class QtMainWindowDialogs final : public forms::MainWindowDialogs {
 public:
  explicit QtMainWindowDialogs(DialogServices services) : services_(services) {}
  ~QtMainWindowDialogs() override;
  QtMainWindowDialogs(const QtMainWindowDialogs&) = delete;
  QtMainWindowDialogs& operator=(const QtMainWindowDialogs&) = delete;

  // The dialogs are modal to parent, the main window.
  void SetParent(QWidget* parent) { parent_ = parent; }

  bool EditListEntry(bool newEntry) override;
  bool EditSettings() override;
  void ShowProtocol() override;
  void ShowInfo() override;
  bool PrintMarkedEntries(const std::string& jobTitle) override;

 private:
  DialogServices services_;
  QPointer<QWidget> parent_;
  QPointer<TWexGEinstellungenDlg> settings_;
};

}  // namespace wex::ui
