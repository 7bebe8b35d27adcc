// The team ranking settings dialog: controls named as the form knows them, values moved to and fro.
#include "ui/team_settings_dialog.hpp"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/platform/qt_text.hpp"
#include "ui/widgets/form_widgets.hpp"
#include "ui/widgets/radio_group_box.hpp"

namespace wex::ui {

// form_ is built from the competition config, the settings record the dialog edits, and the host
// team choices read from the data folder. The choices are read once, here, so a later change to
// that folder is not seen by this dialog.
TWexGEinstListMwDlg::TWexGEinstListMwDlg(const Context& ctx, _listdat& settings, platform::HelpViewer& help,
                                         QWidget* parent)
    : QDialog(parent),
      form_(ctx.competition.config, forms::ReadHostTeamChoices(std::string(FieldText(ctx.cnf.datenpfad))),
            settings, help) {
  DecorateDialog(this, QStringLiteral("TWexGEinstListMwDlg"),
                 QStringLiteral("Einstellungen Mannschaftswertung"));

  auto* members = MakeGroupBox(QStringLiteral("GroupBox1"), QStringLiteral("Schützen pro Mannschaft"), this);
  maskEdit1_ = MakeNumberEdit(QStringLiteral("MaskEdit1"), 3, members);
  auto* membersLayout = new QHBoxLayout(members);
  membersLayout->addWidget(maskEdit1_);
  membersLayout->addStretch(1);
  radioGroup3_ = new RadioGroupBox(QStringLiteral("RadioGroup3"),
                                   QStringLiteral("Nicht markierte Mannschaftsergebnisse"),
                                   {QStringLiteral("mitwerten"), QStringLiteral("nicht mitwerten")}, this, 2);

  auto* host = MakeGroupBox(QStringLiteral("GroupBox2"), QStringLiteral("Heim-Mannschaft"), this);
  comboBoxMschnamen_ = new QComboBox(host);
  comboBoxMschnamen_->setObjectName(QStringLiteral("ComboBoxMschnamen"));
  comboBoxMschnamen_->setMaxVisibleItems(15);
  comboBoxMschnamen_->setMinimumContentsLength(24);
  // The ids 0 to 2 follow hostCaptions. Read reports checkedId, which is -1 when no button is
  // checked, and Show checks the button with the form's id through CheckButton.
  hostHandling_ = new QButtonGroup(this);
  auto* hostLayout = new QVBoxLayout(host);
  hostLayout->addWidget(comboBoxMschnamen_);
  auto* hostButtons = new QHBoxLayout;
  const QString hostCaptions[] = {QStringLiteral("mitwerten"), QStringLiteral("nicht mitwerten"),
                                  QStringLiteral("außer Konkurrenz mitwerten")};
  // The object names RadioButton1 to RadioButton3 follow the loop index plus one.
  for (int i = 0; i < 3; ++i) {
    auto* b = MakeRadioButton(QStringLiteral("RadioButton%1").arg(i + 1), hostCaptions[i], host);
    hostHandling_->addButton(b, i);
    hostButtons->addWidget(b);
  }
  hostButtons->addStretch(1);
  hostLayout->addLayout(hostButtons);

  auto* fields = MakeGroupBox(QStringLiteral("GroupBox3"), QStringLiteral("Zusatzfelder"), this);
  comboBox1_ = new QComboBox(fields);
  comboBox1_->setObjectName(QStringLiteral("ComboBox1"));
  comboBox1_->setMinimumContentsLength(16);
  radioButton4_ =
      MakeRadioButton(QStringLiteral("RadioButton4"),
                      QStringLiteral("Markierung des Zusatzfeldes nicht berücksichtigen"), fields);
  radioButton5_ =
      MakeRadioButton(QStringLiteral("RadioButton5"),
                      QStringLiteral("Max. Anzahl Mannschaftsschützen mit markiertem ZF:"), fields);
  maskEdit4_ = MakeNumberEdit(QStringLiteral("MaskEdit4"), 5, fields);
  // Read and Show use radioButton5_'s check state directly; the group only keeps the two buttons
  // exclusive.
  auto* limitButtons = new QButtonGroup(fields);
  limitButtons->addButton(radioButton4_, 0);
  limitButtons->addButton(radioButton5_, 1);
  auto* fieldsLayout = new QVBoxLayout(fields);
  auto* choice = new QHBoxLayout;
  choice->addWidget(
      MakeLabel(QStringLiteral("Label2"), QStringLiteral("Einstellung für Zusatzfeld"), fields));
  choice->addWidget(comboBox1_);
  choice->addStretch(1);
  fieldsLayout->addLayout(choice);
  fieldsLayout->addWidget(radioButton4_);
  auto* limit = new QHBoxLayout;
  limit->addWidget(radioButton5_);
  limit->addWidget(maskEdit4_);
  limit->addStretch(1);
  fieldsLayout->addLayout(limit);

  radioGroup5_ = new RadioGroupBox(QStringLiteral("RadioGroup5"), QStringLiteral("Ausgabe"),
                                   {QStringLiteral("mit allen Mannschafts-Einzelergebnissen"),
                                    QStringLiteral("mit zur Mannschaft gehörenden Einzelergebnissen"),
                                    QStringLiteral("nur Mannschaftsergebnisse")},
                                   this);
  checkBoxMschWtgMitStartnr_ = MakeCheckBox(QStringLiteral("CheckBoxMschWtgMitStartnr"),
                                            QStringLiteral("Startnummern mit ausgeben"), radioGroup5_);
  // The start number box sits inside the output group, below its three items.
  radioGroup5_->addBelow(checkBoxMschWtgMitStartnr_);

  auto* ties = MakeGroupBox(QStringLiteral("GroupBox4"),
                            QStringLiteral("Entscheidungsreihenfolge bei Ring-/Teilergleichheit"), this);
  auto* tiesLabel =
      MakeLabel(QStringLiteral("Label1"),
                QStringLiteral("Haben zwei oder mehrere Mannschaften gleiche Ring-/ Teilersummen, "
                               "wird die Rangfolge vom Ergebnis des besten Mannschaftsschützen "
                               "bestimmt."),
                ties);
  tiesLabel->setAlignment(Qt::AlignCenter);
  tiesLabel->setWordWrap(true);
  (new QVBoxLayout(ties))->addWidget(tiesLabel);

  auto* column = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  top->addWidget(members);
  top->addWidget(radioGroup3_, 1);
  column->addLayout(top);
  column->addWidget(host);
  column->addWidget(fields);
  column->addWidget(radioGroup5_);
  column->addWidget(ties);
  column->addLayout(OkCancelHelpButtons(this, QStringLiteral("ButtonAbbruch"), QStringLiteral("A&bbrechen"),
                                        [this] { form_.ShowHelp(); }));
  column->setSizeConstraint(QLayout::SetFixedSize);

  // The first fill happens before any signal is connected, so filling the combo boxes from the
  // form's values cannot run ComboBox1Changed while the dialog is still being built.
  Show(form_.Show());

  // A change of additional field goes to the form with every control as it stands, and whatever
  // the form leaves in them is shown back.
  connect(comboBox1_, &QComboBox::currentIndexChanged, this, [this] {
    auto shown = Read();
    form_.ComboBox1Changed(shown);
    Show(shown);
  });
  // An output choice only needs the controls shown again: Show recomputes whether the start number
  // box is enabled from the chosen item.
  connect(radioGroup5_, &RadioGroupBox::itemClicked, this, [this] { Show(Read()); });
}

// Combo boxes are read with all their rows and the current index, so Show can rebuild them as
// read; currentIndex is -1 for an empty box.
forms::TeamSettingsControls TWexGEinstListMwDlg::Read() const {
  forms::TeamSettingsControls shown;
  shown.maskEdit1 = FromQt(maskEdit1_->text());
  shown.radioGroup3 = radioGroup3_->itemIndex();
  shown.comboBoxMschnamen = ComboRows(comboBoxMschnamen_);
  shown.comboBoxMschnamenIndex = comboBoxMschnamen_->currentIndex();
  shown.hostHandling = hostHandling_->checkedId();
  shown.comboBox1 = ComboRows(comboBox1_);
  shown.comboBox1Index = comboBox1_->currentIndex();
  // One flag stands for the whole additional field group: comboBox1_'s enabled state is read for
  // it, and Show applies it to all four controls.
  shown.additionalFieldsEnabled = comboBox1_->isEnabled();
  shown.limitActive = radioButton5_->isChecked();
  shown.maskEdit4 = FromQt(maskEdit4_->text());
  shown.radioGroup5 = radioGroup5_->itemIndex();
  shown.checkBoxMschWtgMitStartnr = checkBoxMschWtgMitStartnr_->isChecked();
  return shown;
}

// Writes every value back in the order Read takes them. The start number box's enabled state is
// not stored but derived from the values each time.
void TWexGEinstListMwDlg::Show(const forms::TeamSettingsControls& shown) {
  ShowText(maskEdit1_, shown.maskEdit1);
  radioGroup3_->setItemIndex(shown.radioGroup3);
  ShowComboRows(comboBoxMschnamen_, shown.comboBoxMschnamen, shown.comboBoxMschnamenIndex);
  CheckButton(hostHandling_, shown.hostHandling);
  ShowComboRows(comboBox1_, shown.comboBox1, shown.comboBox1Index);
  for (QWidget* w : {static_cast<QWidget*>(comboBox1_), static_cast<QWidget*>(radioButton4_),
                     static_cast<QWidget*>(radioButton5_), static_cast<QWidget*>(maskEdit4_)})
    w->setEnabled(shown.additionalFieldsEnabled);
  (shown.limitActive ? radioButton5_ : radioButton4_)->setChecked(true);
  ShowText(maskEdit4_, shown.maskEdit4);
  radioGroup5_->setItemIndex(shown.radioGroup5);
  checkBoxMschWtgMitStartnr_->setChecked(shown.checkBoxMschWtgMitStartnr);
  // StartNumbersEnabled works on the whole set of controls, so any handler that ends in Show keeps
  // the box's enabled state in step.
  checkBoxMschWtgMitStartnr_->setEnabled(forms::StartNumbersEnabled(shown));
}

void TWexGEinstListMwDlg::accept() {
  // Confirm receives the controls before the base accept closes the dialog, so exec() returns only
  // after the form has taken the values.
  form_.Confirm(Read());
  QDialog::accept();
}

}  // namespace wex::ui
