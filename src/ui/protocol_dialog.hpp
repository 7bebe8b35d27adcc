// The protocol dialog TWexGProtokollDlg: the running program's state in a list of captions and values.
#pragma once

#include <QDialog>

#include "core/context.hpp"
#include "core/platform/help_viewer.hpp"
#include "core/platform/system_info.hpp"

class QTreeWidget;

namespace wex::ui {

// Every show and "Aktualisieren" read the rows afresh.
class TWexGProtokollDlg : public QDialog {
  Q_OBJECT

 public:
  TWexGProtokollDlg(const Context& ctx, const platform::SystemInfo& system, platform::HelpViewer& help,
                    QWidget* parent = nullptr);

  // Removes every row and adds them again from the current values.
  void Rebuild();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const Context& ctx_;
  const platform::SystemInfo& system_;
  QTreeWidget* list_ = nullptr;
};

}  // namespace wex::ui
