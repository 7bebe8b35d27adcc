// Message boxes with the captions and icons the program's texts ask for.
#include "ui/platform/qt_user_interface.hpp"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "ui/platform/qt_text.hpp"

namespace wex::ui {

// Builds a modal box on the stack, maps the icon and the button set to Qt's, runs it with exec()
// and turns Qt's answer back into a MessageResult.
platform::MessageResult QtUserInterface::ShowMessage(const std::string& text, const std::string& caption,
                                                     platform::MessageIcon icon,
                                                     platform::MessageButtons buttons) {
  // parent_ is a QPointer, so a parent destroyed since SetParent reads as null and the active
  // window stands in. With no active window either, the box has no parent.
  QWidget* parent = parent_ ? parent_.data() : QApplication::activeWindow();
  QMessageBox box(parent);
  box.setWindowTitle(ToQt(caption));
  box.setText(ToQt(text));
  switch (icon) {
    case platform::MessageIcon::Error:
      box.setIcon(QMessageBox::Critical);
      break;
    case platform::MessageIcon::Information:
      box.setIcon(QMessageBox::Information);
      break;
    case platform::MessageIcon::Warning:
      box.setIcon(QMessageBox::Warning);
      break;
  }
  switch (buttons) {
    case platform::MessageButtons::Ok:
      box.setStandardButtons(QMessageBox::Ok);
      break;
    case platform::MessageButtons::OkCancel:
      box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
      // button() finds a standard button only after setStandardButtons has added it, so the German
      // captions must be set after that call.
      box.button(QMessageBox::Cancel)->setText(QStringLiteral("Abbrechen"));
      box.setDefaultButton(QMessageBox::Ok);
      box.setEscapeButton(QMessageBox::Cancel);
      break;
    case platform::MessageButtons::YesNo:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
      box.button(QMessageBox::Yes)->setText(QStringLiteral("Ja"));
      box.button(QMessageBox::No)->setText(QStringLiteral("Nein"));
      box.setDefaultButton(QMessageBox::Yes);
      box.setEscapeButton(QMessageBox::No);
      break;
  }
  // An override cursor of a busy phase must not hide the pointer over the box.
  const bool busy = QApplication::overrideCursor() != nullptr;
  // Pushes an arrow onto Qt's override cursor stack above the busy cursor and pops it after
  // exec(), so the busy cursor is back once the box closes.
  if (busy) QApplication::setOverrideCursor(Qt::ArrowCursor);
  const int answer = box.exec();
  if (busy) QApplication::restoreOverrideCursor();
  // exec() returns the standard button clicked; Ok falls through to the checks below.
  switch (answer) {
    case QMessageBox::Cancel:
      return platform::MessageResult::Cancel;
    case QMessageBox::Yes:
      return platform::MessageResult::Yes;
    case QMessageBox::No:
      return platform::MessageResult::No;
    default:
      break;
  }
  // A box closed from the title bar counts as its escape answer.
  if (buttons == platform::MessageButtons::OkCancel && box.clickedButton() != box.button(QMessageBox::Ok))
    return platform::MessageResult::Cancel;
  return platform::MessageResult::Ok;
}

// Each BeginBusy pushes one cursor onto Qt's override stack, so each needs exactly one EndBusy.
// processEvents lets the wait cursor appear before the caller's work holds up the event loop.
void QtUserInterface::BeginBusy() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  QApplication::processEvents();
}

void QtUserInterface::EndBusy() {
  QApplication::restoreOverrideCursor();
  QApplication::processEvents();
}

}  // namespace wex::ui
