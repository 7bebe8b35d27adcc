// Small pieces the dialogs are built from.
#include "ui/widgets/form_widgets.hpp"

#include <QDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/platform/qt_text.hpp"

namespace wex::ui {

QLabel* MakeLabel(const QString& objectName, const QString& text, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(objectName);
  return label;
}

QPushButton* MakeButton(const QString& objectName, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(objectName);
  button->setAutoDefault(false);
  return button;
}

QBoxLayout* ButtonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QPushButton* b : buttons) row->addWidget(b);
  return row;
}

void DecorateDialog(QDialog* dialog, const QString& objectName, const QString& caption) {
  dialog->setObjectName(objectName);
  dialog->setWindowTitle(caption);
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
  dialog->installEventFilter(new HelpKeyFilter(dialog, std::move(showHelp)));
}

void ShowText(QLineEdit* edit, std::string_view cp1252) {
  const QString text = ToQt(cp1252);
  if (edit->text() != text) edit->setText(text);
}

}  // namespace wex::ui
