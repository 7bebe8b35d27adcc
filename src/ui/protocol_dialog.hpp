// The protocol dialog TWexGProtokollDlg: the running program's state in a list of captions and values.
#pragma once

#include <QDialog>
#include <string>

#include "core/context.hpp"
#include "core/platform/help_viewer.hpp"
#include "core/platform/system_info.hpp"

class QTreeWidget;

namespace wex::ui {

// Every show and "Aktualisieren" read the rows afresh. startTime is the main window's start time text; the
// dialog keeps a reference to it, so it may be made before the window is shown.
class TWexGProtokollDlg : public QDialog {
  Q_OBJECT

 public:
  TWexGProtokollDlg(const Context& ctx, const platform::SystemInfo& system, const std::string& startTime,
                    platform::HelpViewer& help, QWidget* parent = nullptr);

  // Removes every row and adds them again from the current values.
  void Rebuild();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const Context& ctx_;
  const platform::SystemInfo& system_;
  const std::string& startTime_;
  QTreeWidget* list_ = nullptr;
};

}  // namespace wex::ui
