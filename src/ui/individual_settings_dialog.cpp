// The individual ranking settings dialogs: controls named as the forms know them, values moved to and fro.
#include "ui/individual_settings_dialog.hpp"

#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <utility>

#include "ui/platform/qt_text.hpp"
#include "ui/widgets/cp1252_validator.hpp"
#include "ui/widgets/form_widgets.hpp"
#include "ui/widgets/radio_group_box.hpp"

namespace wex::ui {

// Shared by both kinds of dialog: the combo box picks the additional field, and three radio
// buttons with ids 0 to 2 choose how its mark counts. The object names are the names the forms
// use.
class AdditionalFieldBox : public QGroupBox {
 public:
  explicit AdditionalFieldBox(QWidget* parent) : QGroupBox(QStringLiteral("Zusatzfelder"), parent) {
    setObjectName(QStringLiteral("GroupBox1"));
    auto* label = MakeLabel(QStringLiteral("Label1"),
                            QStringLiteral("hier wird eingestellt, wie sich ein bei der Teilnehmererfassung "
                                           "markiertes Zusatzfeld auf die Einzelwertung der markierten "
                                           "Scheibe(n) auswirkt."),
                            this);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("ComboBox1"));
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    combo_->setMinimumContentsLength(16);
    const QString captions[] = {QStringLiteral("Markierung des Zusatzfeldes nicht berücksichtigen"),
                                QStringLiteral("nur Teilnehmer mit markiertem Zusatzfeld werten"),
                                QStringLiteral("nur Teilnehmer mit nicht markiertem Zusatzfeld werten")};
    buttons_ = new QButtonGroup(this);
    auto* column = new QVBoxLayout(this);
    column->addWidget(label);
    auto* choice = new QHBoxLayout;
    choice->addWidget(
        MakeLabel(QStringLiteral("StaticText2"), QStringLiteral("Einstellung für Zusatzfeld"), this));
    choice->addWidget(combo_);
    choice->addStretch(1);
    column->addLayout(choice);
    for (int i = 0; i < 3; ++i) {
      auto* b = MakeRadioButton(QStringLiteral("RadioButton%1").arg(i + 1), captions[i], this);
      // The id matches the index of the caption, so checkedId gives 0..2, or -1 while none is
      // checked.
      buttons_->addButton(b, i);
      column->addWidget(b);
    }
  }

  QComboBox* combo() const { return combo_; }

  void Read(forms::AdditionalFieldControls& shown) const {
    shown.comboBox1 = ComboRows(combo_);
    shown.comboBox1Index = combo_->currentIndex();
    shown.enabled = combo_->isEnabled();
    shown.radioButton = buttons_->checkedId();
  }

  // The radio buttons have no enabled flag of their own; they follow the combo box, so with no
  // field chosen the whole choice is greyed out.
  void Show(const forms::AdditionalFieldControls& shown) {
    ShowComboRows(combo_, shown.comboBox1, shown.comboBox1Index);
    combo_->setEnabled(shown.enabled);
    CheckButton(buttons_, shown.radioButton);
    for (QAbstractButton* each : buttons_->buttons()) each->setEnabled(shown.enabled);
  }

 private:
  QComboBox* combo_;
  QButtonGroup* buttons_;
};

namespace {

// Index 0 counts the results and index 1 leaves them out, in both unmarked-result groups.
QStringList CountOrNot() { return {QStringLiteral("mitwerten"), QStringLiteral("nicht mitwerten")}; }

// The explanation above the options of the alternating and the DSB dialog, in a bevel.
QLabel* ExplanationLabel(QWidget* parent) {
  // Left empty here; Show fills in the text the form supplies.
  auto* label = MakeLabel(QStringLiteral("Label2"), QString(), parent);
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  label->setMargin(6);
  return label;
}

}  // namespace

// The initial Show runs before any signal is connected, so filling the combo box does not call
// ComboBox1Changed.
TWexGEinstListEzwDlg::TWexGEinstListEzwDlg(const _wettbewerbskonfig& config, _listdat& settings,
                                           platform::HelpViewer& help, QWidget* parent)
    : QDialog(parent), form_(config, settings, help) {
  DecorateDialog(this, QStringLiteral("TWexGEinstListEzwDlg"), QStringLiteral("Einstellungen Einzelwertung"));

  // Item 1 sorts by the sum of the first N results; maskEdit3_ beside it holds N, with at most two
  // digits.
  radioGroup1_ = new RadioGroupBox(
      QStringLiteral("RadioGroup1"), QStringLiteral("Sortierung nach"),
      {QStringLiteral("dem bestem Ergebnis"), QStringLiteral("der Summe der ersten")}, this);
  maskEdit3_ = MakeNumberEdit(QStringLiteral("MaskEdit3"), 2, this);
  staticText1_ = MakeLabel(QStringLiteral("StaticText1"), QStringLiteral("Ergebnisse"), this);
  radioGroup1_->addBeside(1, maskEdit3_);
  radioGroup1_->addBeside(1, staticText1_);

  radioGroup3_ =
      new RadioGroupBox(QStringLiteral("RadioGroup3"), QStringLiteral("Nicht markierte Ringergebnisse"),
                        {QStringLiteral("mitwerten"), QStringLiteral("nicht mitwerten"),
                         QStringLiteral("außer Konkurrenz mitwerten und mit Zeichen")},
                        this);
  edit1_ = new QLineEdit(this);
  edit1_->setObjectName(QStringLiteral("Edit1"));
  LimitToField(edit1_, 2);
  // Wide enough for two characters, the most LimitToField allows here.
  edit1_->setFixedWidth(edit1_->fontMetrics().horizontalAdvance(QStringLiteral("WW")) + 12);
  radioGroup3_->addBeside(2, edit1_);
  radioGroup3_->addBeside(2, MakeLabel(QStringLiteral("StaticText3"), QStringLiteral("markieren"), this));

  auto* footnote = MakeGroupBox(QStringLiteral("GroupBox2"),
                                QStringLiteral("Fusstext für Bedeutung des Sonderzeichens"), this);
  edit2_ = new QLineEdit(footnote);
  edit2_->setObjectName(QStringLiteral("Edit2"));
  // The edit takes no more characters than the footnote field of the settings can store.
  LimitToField(edit2_, sizeof(_ew_einstellungen::ew_fussnote[0]));
  (new QVBoxLayout(footnote))->addWidget(edit2_);

  fields_ = new AdditionalFieldBox(this);

  auto* column = new QVBoxLayout(this);
  column->addWidget(radioGroup1_);
  column->addWidget(radioGroup3_);
  column->addWidget(footnote);
  column->addWidget(fields_);
  column->addLayout(OkCancelHelpButtons(this, QStringLiteral("ButtonAbbrechen"), QStringLiteral("A&bbrechen"),
                                        [this] { form_.ShowHelp(); }));
  column->setSizeConstraint(QLayout::SetFixedSize);

  Show(form_.Show());

  // Each handler follows one round trip: read every control, let the form apply its rules to the
  // copy, then show the copy again. The form decides what changes; the controls only display it.
  connect(radioGroup1_, &RadioGroupBox::itemClicked, this, [this] {
    auto shown = Read();
    form_.RadioGroup1Clicked(shown);
    Show(shown);
  });
  // A mouse press is caught through the event filter because clicking the number is itself the
  // trigger, even when its text does not change.
  maskEdit3_->installEventFilter(this);
  connect(edit1_, &QLineEdit::editingFinished, this, [this] {
    auto shown = Read();
    form_.Edit1Left(shown);
    Show(shown);
  });
  connect(fields_->combo(), &QComboBox::currentIndexChanged, this, [this] {
    auto shown = Read();
    form_.ComboBox1Changed(shown);
    Show(shown);
  });
}

// The event is passed on afterwards, so the edit still gets the click and its focus.
bool TWexGEinstListEzwDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == maskEdit3_ && event->type() == QEvent::MouseButtonPress) {
    auto shown = Read();
    form_.MaskEdit3Clicked(shown);
    Show(shown);
  }
  return QDialog::eventFilter(watched, event);
}

// Collects the state of every control the form works on, including the caption of radioGroup3_,
// which the form may change.
forms::StandardSettingsControls TWexGEinstListEzwDlg::Read() const {
  forms::StandardSettingsControls shown;
  shown.radioGroup1 = radioGroup1_->itemIndex();
  shown.radioGroup1Enabled = radioGroup1_->isEnabled();
  shown.maskEdit3 = FromQt(maskEdit3_->text());
  shown.maskEdit3Enabled = maskEdit3_->isEnabled();
  shown.staticText1Enabled = staticText1_->isEnabled();
  shown.radioGroup3Caption = FromQt(radioGroup3_->title());
  shown.radioGroup3 = radioGroup3_->itemIndex();
  shown.edit1 = FromQt(edit1_->text());
  shown.edit2 = FromQt(edit2_->text());
  fields_->Read(shown.fields);
  return shown;
}

void TWexGEinstListEzwDlg::Show(const forms::StandardSettingsControls& shown) {
  radioGroup1_->setItemIndex(shown.radioGroup1);
  radioGroup1_->setEnabled(shown.radioGroup1Enabled);
  ShowText(maskEdit3_, shown.maskEdit3);
  // The number stays usable inside a disabled group only as far as the form allows it.
  maskEdit3_->setEnabled(shown.maskEdit3Enabled && shown.radioGroup1Enabled);
  staticText1_->setEnabled(shown.staticText1Enabled);
  radioGroup3_->setTitle(ToQt(shown.radioGroup3Caption));
  radioGroup3_->setItemIndex(shown.radioGroup3);
  ShowText(edit1_, shown.edit1);
  ShowText(edit2_, shown.edit2);
  fields_->Show(shown.fields);
}

// Only this path hands the control values to Confirm before the dialog closes.
void TWexGEinstListEzwDlg::accept() {
  form_.Confirm(Read());
  QDialog::accept();
}

// radioGroup4_ is built only when the form offers the choice of beginning; every later use checks
// it for null.
RingAndDividerSettingsDialog::RingAndDividerSettingsDialog(forms::RingAndDividerSettingsForm form,
                                                           const QString& objectName, const QString& caption,
                                                           QWidget* parent)
    : QDialog(parent), form_(std::move(form)) {
  DecorateDialog(this, objectName, caption);
  label2_ = ExplanationLabel(this);
  if (form_.offersBeginning())
    radioGroup4_ =
        new RadioGroupBox(QStringLiteral("RadioGroup4"), QStringLiteral("Beginnend mit"),
                          {QStringLiteral("Ringergebnis"), QStringLiteral("Teilerergebnis")}, this);
  radioGroup1_ = new RadioGroupBox(QStringLiteral("RadioGroup1"),
                                   QStringLiteral("Nicht markierte Ringergebnisse"), CountOrNot(), this);
  radioGroup2_ = new RadioGroupBox(QStringLiteral("RadioGroup2"),
                                   QStringLiteral("Nicht markierte Teilerergebnisse"), CountOrNot(), this);
  fields_ = new AdditionalFieldBox(this);

  auto* column = new QVBoxLayout(this);
  column->addWidget(label2_);
  if (radioGroup4_) column->addWidget(radioGroup4_);
  auto* unmarked = new QHBoxLayout;
  unmarked->addWidget(radioGroup1_);
  unmarked->addWidget(radioGroup2_);
  column->addLayout(unmarked);
  column->addWidget(fields_);
  column->addLayout(OkCancelHelpButtons(this, QStringLiteral("ButtonAbbrechen"), QStringLiteral("A&bbrechen"),
                                        [this] { form_.ShowHelp(); }));
  column->setSizeConstraint(QLayout::SetFixedSize);

  Show(form_.Show());
  // Only the combo box is answered right away; the radio groups are read when the dialog is
  // confirmed.
  connect(fields_->combo(), &QComboBox::currentIndexChanged, this, [this] {
    auto shown = Read();
    form_.ComboBox1Changed(shown);
    Show(shown);
  });
}

forms::RingAndDividerSettingsControls RingAndDividerSettingsDialog::Read() const {
  forms::RingAndDividerSettingsControls shown;
  shown.label2 = FromQt(label2_->text());
  // Without the group, radioGroup4 keeps its default in the structure.
  if (radioGroup4_) shown.radioGroup4 = radioGroup4_->itemIndex();
  shown.radioGroup1 = radioGroup1_->itemIndex();
  shown.radioGroup2 = radioGroup2_->itemIndex();
  fields_->Read(shown.fields);
  return shown;
}

void RingAndDividerSettingsDialog::Show(const forms::RingAndDividerSettingsControls& shown) {
  label2_->setText(ToQt(shown.label2));
  if (radioGroup4_) radioGroup4_->setItemIndex(shown.radioGroup4);
  radioGroup1_->setItemIndex(shown.radioGroup1);
  radioGroup2_->setItemIndex(shown.radioGroup2);
  fields_->Show(shown.fields);
}

void RingAndDividerSettingsDialog::accept() {
  form_.Confirm(Read());
  QDialog::accept();
}

// The two subclasses differ only in the form they build and in the object name and caption.
TWexGListEinstEzAltDlg::TWexGListEinstEzAltDlg(const _wettbewerbskonfig& config, _listdat& settings,
                                               platform::HelpViewer& help, QWidget* parent)
    : RingAndDividerSettingsDialog(forms::RingAndDividerSettingsForm::Alternating(config, settings, help),
                                   QStringLiteral("TWexGListEinstEzAltDlg"),
                                   QStringLiteral("Einstellungen Einzelwertung alternierend"), parent) {}

TWexGEinstListEzDsbDlg::TWexGEinstListEzDsbDlg(const _wettbewerbskonfig& config, _listdat& settings,
                                               platform::HelpViewer& help, QWidget* parent)
    : RingAndDividerSettingsDialog(forms::RingAndDividerSettingsForm::Dsb(config, settings, help),
                                   QStringLiteral("TWexGEinstListEzDsbDlg"),
                                   QStringLiteral("Einstellungen DSB-Einzelwertung"), parent) {}

}  // namespace wex::ui
