// Small pieces the dialogs are built from: named controls, the button row, the help key, and moving texts,
// combo box rows and radio choices between the controls and the forms.
#pragma once

#include <QString>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

namespace wex::ui {

// Controls named as the forms know them. A button with the focus leaves Enter to the dialog's default button.
QLabel* MakeLabel(const QString& objectName, const QString& text, QWidget* parent = nullptr);
QPushButton* MakeButton(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
QCheckBox* MakeCheckBox(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
QRadioButton* MakeRadioButton(const QString& objectName, const QString& caption, QWidget* parent = nullptr);
QGroupBox* MakeGroupBox(const QString& objectName, const QString& caption, QWidget* parent = nullptr);

// A number edit as the forms show it: at most digits decimal digits, nothing else.
QLineEdit* MakeNumberEdit(const QString& objectName, int digits, QWidget* parent = nullptr);

// The dialog buttons at the bottom right, in the order given.
QBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons);

// A fixed dialog with a title bar and only the system menu.
void DecorateDialog(QDialog* dialog, const QString& objectName, const QString& caption);

// "O&K" (ButtonOk) and the cancel button end the dialog through accept() and reject(); "&Hilfe F1"
// (ButtonHilfe) and the F1 key show its help.
QBoxLayout* OkCancelHelpButtons(QDialog* dialog, const QString& cancelName, const QString& cancelCaption,
                                std::function<void()> showHelp);

// F1 anywhere in the dialog shows its help.
void BindHelpKey(QWidget* dialog, std::function<void()> showHelp);

// Shows a Windows-1252 text in the edit; an edit that already shows it keeps its cursor and selection.
void ShowText(QLineEdit* edit, std::string_view cp1252);

// The rows of a combo box as Windows-1252 texts.
std::vector<std::string> ComboRows(const QComboBox* combo);

// Shows the rows (the combo box is filled once, its rows do not change while the dialog is open) and
// selects the row (-1 none), without a change signal.
void ShowComboRows(QComboBox* combo, const std::vector<std::string>& rows, int selected);

// Checks the button of the id; an id without a button leaves none checked.
void CheckButton(QButtonGroup* group, int id);

}  // namespace wex::ui
