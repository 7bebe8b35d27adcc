// The file open and save dialogs and the folder browser on Qt's dialogs.
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/platform/file_dialogs.hpp"
#include "core/platform/user_interface.hpp"

namespace wex::ui {

class QtFileDialogs final : public platform::FileDialogs {
 public:
  // ui shows the refusal of a path that a field cannot hold.
  explicit QtFileDialogs(platform::UserInterface& ui) : ui_(ui) {}
  void SetParent(QWidget* parent) { parent_ = parent; }

  std::optional<platform::FileChoice> OpenFile(const platform::FileDialogRequest& request) override;
  std::optional<platform::FileChoice> SaveFile(const platform::FileDialogRequest& request) override;
  std::optional<std::string> BrowseFolder(const std::string& caption,
                                          const std::string& initialFolder) override;

 private:
  std::optional<platform::FileChoice> Run(const platform::FileDialogRequest& request, bool save);
  // The chosen path as field text, or nothing after telling the user why it cannot be taken.
  std::optional<std::string> Accept(const QString& chosen);

  platform::UserInterface& ui_;
  QPointer<QWidget> parent_;
};

}  // namespace wex::ui
