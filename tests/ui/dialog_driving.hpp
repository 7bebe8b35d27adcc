// Driving the dialogs by object name in the Qt tests: finding controls, clicking rows, typing, F1, and
// the ranking settings dialogs run without a modal loop.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <functional>
#include <memory>

#include "core/context.hpp"
#include "core/forms/list_entry_form.hpp"
#include "ui/list_entry_dialog.hpp"

namespace wex::ui {

template <typename T>
T* Child(QWidget& dialog, const char* name) {
  T* child = dialog.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(child, nullptr) << name;
  return child;
}

inline QStringList Texts(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i) out << list->item(i)->text();
  return out;
}

inline QStringList SelectedTexts(const QListWidget* list) {
  QStringList out;
  for (int i = 0; i < list->count(); ++i)
    if (list->item(i)->isSelected()) out << list->item(i)->text();
  return out;
}

// A click on one row: it alone becomes selected.
inline void ClickRow(QListWidget* list, const QString& text) {
  const auto items = list->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << text.toStdString();
  list->setCurrentItem(items.first(), QItemSelectionModel::ClearAndSelect);
}

// Types the text one character at a time, as a keyboard delivers it.
inline void Type(QWidget* edit, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(edit, &press);
  }
}

// Empties the edit, then types the text.
inline void Retype(QLineEdit* edit, const QString& text) {
  edit->clear();
  Type(edit, text);
}

// F1 in a control: the control leaves it to its dialog.
inline void PressF1(QWidget& control) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(&control, &press);
}

// Opens the real settings dialog of the kind, lets the test drive it, and ends it with the button the
// test names.
class DrivenSettingsDialogs : public forms::RankingSettingsDialogs {
 public:
  DrivenSettingsDialogs(const Context& ctx, platform::HelpViewer& help) : ctx_(ctx), help_(help) {}
  bool EditRankingSettings(int kind, _listdat& copy) override {
    const std::unique_ptr<QDialog> dialog = MakeRankingSettingsDialog(kind, ctx_, copy, help_);
    EXPECT_NE(dialog, nullptr) << kind;
    if (!dialog) return false;
    if (drive) drive(*dialog);
    const char* end = confirm ? "ButtonOk" : (kind == kKindTeam ? "ButtonAbbruch" : "ButtonAbbrechen");
    dialog->findChild<QPushButton*>(QString::fromLatin1(end))->click();
    return dialog->result() == QDialog::Accepted;
  }
  std::function<void(QDialog&)> drive;
  bool confirm = true;

 private:
  const Context& ctx_;
  platform::HelpViewer& help_;
};

}  // namespace wex::ui
