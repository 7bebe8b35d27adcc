// Message boxes and the busy cursor of the desktop program.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/platform/user_interface.hpp"

namespace wex::ui {

class QtUserInterface final : public platform::UserInterface {
 public:
  // Message boxes are modal to parent (the active window when none is set).
  void SetParent(QWidget* parent) { parent_ = parent; }

  platform::MessageResult ShowMessage(const std::string& text, const std::string& caption,
                                      platform::MessageIcon icon, platform::MessageButtons buttons) override;
  // The wait cursor; pending events run once at the begin and at the end of the phase.
  void BeginBusy() override;
  void EndBusy() override;

 private:
  QPointer<QWidget> parent_;
};

}  // namespace wex::ui
