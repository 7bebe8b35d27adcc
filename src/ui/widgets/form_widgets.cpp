// Small pieces the dialogs are built from.
#include "ui/widgets/form_widgets.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>

#include "ui/platform/qt_text.hpp"

namespace wex::ui {

namespace {

// Suits any control whose constructor takes a caption and a parent, and gives it the object name
// the forms look it up by.
template <typename Control>
Control* MakeNamed(const QString& objectName, const QString& caption, QWidget* parent) {
  auto* control = new Control(caption, parent);
  control->setObjectName(objectName);
  return control;
}

}  // namespace

QLabel* MakeLabel(const QString& objectName, const QString& text, QWidget* parent) {
  return MakeNamed<QLabel>(objectName, text, parent);
}

QPushButton* MakeButton(const QString& objectName, const QString& caption, QWidget* parent) {
  auto* button = MakeNamed<QPushButton>(objectName, caption, parent);
  // Without auto-default, a focused button never takes over Enter.
  button->setAutoDefault(false);
  return button;
}

QCheckBox* MakeCheckBox(const QString& objectName, const QString& caption, QWidget* parent) {
  return MakeNamed<QCheckBox>(objectName, caption, parent);
}

QRadioButton* MakeRadioButton(const QString& objectName, const QString& caption, QWidget* parent) {
  return MakeNamed<QRadioButton>(objectName, caption, parent);
}

QGroupBox* MakeGroupBox(const QString& objectName, const QString& caption, QWidget* parent) {
  return MakeNamed<QGroupBox>(objectName, caption, parent);
}

QLineEdit* MakeNumberEdit(const QString& objectName, int digits, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(objectName);
  edit->setMaxLength(digits);
  // With digits 3 the pattern is "[0-9]{0,3}": an empty edit is acceptable and "12a" is refused.
  // setMaxLength above keeps the same bound.
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(digits)), edit));
  // Wide enough for its digits and a little air, no wider.
  const QFontMetrics metrics(edit->font());
  // For digits 3 the width is that of "00000" in the edit's font plus 12 pixels. That is two spare
  // digit widths and a fixed margin for the frame.
  edit->setFixedWidth(metrics.horizontalAdvance(QString(digits + 2, QLatin1Char('0'))) + 12);
  return edit;
}

QBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  // The stretch comes first, so the buttons sit at the right end.
  row->addStretch(1);
  for (QPushButton* b : buttons) row->addWidget(b);
  return row;
}

void DecorateDialog(QDialog* dialog, const QString& objectName, const QString& caption) {
  dialog->setObjectName(objectName);
  dialog->setWindowTitle(caption);
  // setWindowFlags replaces every flag, so only these apply. No minimise, maximise or context-help
  // buttons are requested.
  dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
}

QBoxLayout* OkCancelHelpButtons(QDialog* dialog, const QString& cancelName, const QString& cancelCaption,
                                std::function<void()> showHelp) {
  auto* ok = MakeButton(QStringLiteral("ButtonOk"), QStringLiteral("O&K"), dialog);
  auto* cancel = MakeButton(cancelName, cancelCaption, dialog);
  auto* help = MakeButton(QStringLiteral("ButtonHilfe"), QStringLiteral("&Hilfe F1"), dialog);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog, &QDialog::accept);
  QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
  // The dialog is the connection's context, so the help call stops with the dialog. This connect
  // copies showHelp before the next line moves it away, and swapping the two lines would connect
  // an empty function.
  QObject::connect(help, &QPushButton::clicked, dialog, showHelp);
  BindHelpKey(dialog, std::move(showHelp));
  return ButtonRow({ok, cancel, help});
}

namespace {

// F1 reaches the dialog from whichever control has the focus: the controls leave the key unhandled and it
// travels up to the dialog, where this filter sees it.
class HelpKeyFilter : public QObject {
 public:
  HelpKeyFilter(QObject* parent, std::function<void()> showHelp)
      : QObject(parent), showHelp_(std::move(showHelp)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Returning true consumes F1, so nothing else handles it. Every other event goes on to the
    // base filter.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_F1) {
      showHelp_();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> showHelp_;
};

}  // namespace

void BindHelpKey(QWidget* dialog, std::function<void()> showHelp) {
  // The filter is the dialog's child, so it is deleted with the dialog.
  dialog->installEventFilter(new HelpKeyFilter(dialog, std::move(showHelp)));
}

void ShowText(QLineEdit* edit, std::string_view cp1252) {
  const QString text = ToQt(cp1252);
  // Comparing first also means an unchanged text emits no textChanged.
  if (edit->text() != text) edit->setText(text);
}

std::vector<std::string> ComboRows(const QComboBox* combo) {
  std::vector<std::string> rows;
  // Row order and count are kept; each text goes through FromQt.
  for (int i = 0; i < combo->count(); ++i) rows.push_back(FromQt(combo->itemText(i)));
  return rows;
}

void ShowComboRows(QComboBox* combo, const std::vector<std::string>& rows, int selected) {
  // The blocker silences the combo box's signals from clear, addItem and setCurrentIndex until the
  // function returns.
  const QSignalBlocker block(combo);
  // Only the count is compared. A combo box with as many rows keeps its old texts, which holds
  // because its rows do not change while the dialog is open.
  if (combo->count() != static_cast<int>(rows.size())) {
    combo->clear();
    for (const std::string& row : rows) combo->addItem(ToQt(row));
  }
  // -1 leaves no row selected.
  combo->setCurrentIndex(selected);
}

void CheckButton(QButtonGroup* group, int id) {
  if (QAbstractButton* b = group->button(id)) {
    b->setChecked(true);
    return;
  }
  // An exclusive group never unchecks its last button by itself.
  group->setExclusive(false);
  // Every button, including the checked one, can be unchecked only while the group is not
  // exclusive. Exclusivity comes back once all are clear.
  for (QAbstractButton* b : group->buttons()) b->setChecked(false);
  group->setExclusive(true);
}

}  // namespace wex::ui
