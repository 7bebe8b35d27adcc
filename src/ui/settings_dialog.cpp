// The settings dialog: builds and names the controls, moves values to and from the form, forwards events.
#include "ui/settings_dialog.hpp"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/platform/qt_text.hpp"
#include "ui/widgets/cp1252_validator.hpp"
#include "ui/widgets/form_widgets.hpp"

namespace wex::ui {
namespace {

// Callers pass the byte size of the matching _cnfdat field as fieldWidth; where the form gives a
// length instead, they add one so the unit stays the same.
QLineEdit* MakeEdit(const QString& name, int fieldWidth) {
  auto* edit = new QLineEdit;
  edit->setObjectName(name);
  LimitToField(edit, fieldWidth);
  return edit;
}

// The form's help texts go through this so they wrap to the width the layout gives them instead of
// widening the fixed-size dialog.
QLabel* WrappedLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

// A folder edit with its "Durchsuchen" and "Test" buttons in one row.
QHBoxLayout* PathRow(QLineEdit* edit, QPushButton* browse, QPushButton* test) {
  // Wide enough for a usual path at a glance.
  edit->setMinimumWidth(60 * edit->fontMetrics().averageCharWidth());
  // The edit takes stretch 1, so all spare width goes to the path while the buttons keep their
  // size. test is null for the style sheet row, which has no test button.
  auto* row = new QHBoxLayout;
  row->addWidget(edit, 1);
  row->addWidget(browse);
  if (test) row->addWidget(test);
  return row;
}

}  // namespace

// form_ gets the context, start state, file dialogs and help viewer; the dialog keeps no other
// link to them and reaches them only through the form.
TWexGEinstellungenDlg::TWexGEinstellungenDlg(Context& ctx, const StartState& start,
                                             platform::FileDialogs& dialogs, platform::HelpViewer& help,
                                             QWidget* parent)
    : QDialog(parent), form_(ctx, start, dialogs, help) {
  DecorateDialog(this, QStringLiteral("TWexGEinstellungenDlg"), QStringLiteral("Einstellungen"));

  // The tab order fixes the indices: Pfade/Timer 0, Html 1, CSS 2, Upload 3, Allgemein 4.
  // currentChanged compares them with forms::kTabAllgemein and the help handler passes them to the
  // form, so moving a tab changes what both see.
  pageControl_ = new QTabWidget;
  pageControl_->setObjectName(QStringLiteral("PageControl1"));
  pageControl_->addTab(BuildPathsTab(), QStringLiteral("Pfade/Timer"));
  pageControl_->addTab(BuildHtmlTab(), QStringLiteral("Html"));
  pageControl_->addTab(BuildCssTab(), QStringLiteral("CSS"));
  pageControl_->addTab(BuildUploadTab(), QStringLiteral("Upload"));
  pageControl_->addTab(BuildGeneralTab(), QStringLiteral("Allgemein"));
  connect(pageControl_, &QTabWidget::currentChanged, this, [this](int index) {
    // Switching to the Allgemein tab puts the cursor in the program title edit.
    if (index == forms::kTabAllgemein) edit6_->setFocus();
  });

  auto* ok = MakeButton(QStringLiteral("ButtonOk"), QStringLiteral("OK"));
  ok->setDefault(true);
  auto* helpButton = MakeButton(QStringLiteral("ButtonHilfe"), QStringLiteral("&Hilfe F1"));
  auto* cancel = MakeButton(QStringLiteral("ButtonAbbruch"), QStringLiteral("Abbrechen"));
  // OK reaches the accept override, which stores the controls; Abbrechen goes through reject,
  // which stores nothing.
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // One handler serves the button and the key bound by BindHelpKey, and it passes the tab shown at
  // the moment of the request.
  const auto showHelp = [this] { form_.ShowHelp(pageControl_->currentIndex()); };
  connect(helpButton, &QPushButton::clicked, this, showHelp);
  BindHelpKey(this, showHelp);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(pageControl_);
  layout->addLayout(ButtonRow({ok, helpButton, cancel}));
  // A fixed dialog border: the window takes the size its controls need and keeps it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Each Build method makes a parentless page; addTab gives the tab widget ownership of it, and the
// page's layouts make the page the owner of its controls.
QWidget* TWexGEinstellungenDlg::BuildPathsTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetPfadeTimer"));
  auto* layout = new QVBoxLayout(page);

  auto* source = MakeGroupBox(QStringLiteral("GroupBoxQuellpfad"),
                              QStringLiteral("Quellpfad = Datenpfad der Tarvisco.exe"));
  edit1_ = MakeEdit(QStringLiteral("Edit1"), sizeof(_cnfdat::datenpfad));
  auto* browse1 = MakeButton(QStringLiteral("Button2"), QStringLiteral("Durchsuchen"));
  auto* test1 = MakeButton(QStringLiteral("Button5"), QStringLiteral("Test"));
  source->setLayout(PathRow(edit1_, browse1, test1));
  // Durchsuchen goes through Forward: the form receives every control as it stands, may change
  // them, and the result is shown back.
  connect(browse1, &QPushButton::clicked, this,
          [this] { Forward([this](auto& c) { form_.BrowseDataFolder(c); }); });
  // Test hands the form a copy of the controls and shows nothing back, so whatever the form
  // changes in that copy is dropped.
  connect(test1, &QPushButton::clicked, this, [this] { form_.TestDataFolder(ReadControls()); });

  auto* target = MakeGroupBox(QStringLiteral("GroupBoxAusgabepfad"), QStringLiteral("Ausgabepfad"));
  edit2_ = MakeEdit(QStringLiteral("Edit2"), sizeof(_cnfdat::ausgabepfad));
  auto* browse2 = MakeButton(QStringLiteral("Button4"), QStringLiteral("Durchsuchen"));
  auto* test2 = MakeButton(QStringLiteral("Button7"), QStringLiteral("Test"));
  target->setLayout(PathRow(edit2_, browse2, test2));
  connect(browse2, &QPushButton::clicked, this,
          [this] { Forward([this](auto& c) { form_.BrowseOutputFolder(c); }); });
  connect(test2, &QPushButton::clicked, this, [this] { form_.TestOutputFolder(ReadControls()); });

  auto* timer = MakeGroupBox(QStringLiteral("GroupBoxTimertakt"), QStringLiteral("Timertakt"));
  // Nothing here checks the label's range 1-99; the text reaches the form as it is through
  // ReadControls.
  editMinuten_ = MakeNumberEdit(QStringLiteral("EditMinuten"), forms::kMinutesDigits);
  auto* timerRow = new QHBoxLayout(timer);
  timerRow->addWidget(editMinuten_);
  timerRow->addWidget(new QLabel(QStringLiteral("Minuten (1-99)")));
  timerRow->addStretch(1);

  zielpfadGroup_ =
      MakeGroupBox(QStringLiteral("GroupBoxZielpfad"), QStringLiteral("Zielpfad bereits angelegter Listen"));
  checkBox3_ = MakeCheckBox(QStringLiteral("CheckBox3"),
                            QStringLiteral("Bei beenden mit 'OK' auf aktuellen Ausgabepfad setzen"));
  // Set only here, from the default of SettingsControls. Each later show reads the box before Load
  // and shows what Load leaves, which is how its state carries from one show to the next.
  checkBox3_->setChecked(forms::SettingsControls{}.checkBox3);
  (new QVBoxLayout(zielpfadGroup_))->addWidget(checkBox3_);

  layout->addWidget(source);
  layout->addWidget(target);
  layout->addWidget(timer);
  layout->addWidget(zielpfadGroup_);
  // The stretch keeps the groups at the top of the page when another tab is taller.
  layout->addStretch(1);
  return page;
}

QWidget* TWexGEinstellungenDlg::BuildHtmlTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetHtml"));
  auto* layout = new QVBoxLayout(page);

  auto* start = MakeGroupBox(QStringLiteral("GroupBoxStartseite"), QStringLiteral("Html- Startseite "));
  auto* startLayout = new QGridLayout(start);
  // The help text comes from the form in Windows-1252 and is converted for the label.
  startLayout->addWidget(WrappedLabel(ToQt(forms::HtmlHelpText())), 0, 0, 1, 2);
  edit5_ = MakeEdit(QStringLiteral("Edit5"), sizeof(_cnfdat::indexdatei));
  startLayout->addWidget(new QLabel(QStringLiteral("Dateiname Indexdatei (*.html)")), 1, 0);
  startLayout->addWidget(edit5_, 1, 1);
  // editingFinished fires on Return or when focus leaves the edit. The form gets a copy of the
  // controls and nothing is shown back, as with the Test buttons.
  connect(edit5_, &QLineEdit::editingFinished, this, [this] { form_.IndexdateiLeft(ReadControls()); });

  auto* withoutResult =
      MakeGroupBox(QStringLiteral("GroupBoxTlnOhneErg"), QStringLiteral("Teilnehmer ohne Ergebnis"));
  checkBoxAnzeigeTlnOhneErg_ = MakeCheckBox(QStringLiteral("CheckBoxAnzeigeTlnOhneErg"),
                                            QStringLiteral("Anzahl auf Indexseite anzeigen"));
  (new QVBoxLayout(withoutResult))->addWidget(checkBoxAnzeigeTlnOhneErg_);

  auto* warning = new QLabel(
      QStringLiteral("Diese Einstellungen sollten nur bei lokaler Anzeige der Ergebnisse aktiviert werden!"));
  warning->setObjectName(QStringLiteral("PanelWarnung"));
  warning->setWordWrap(true);
  warning->setAlignment(Qt::AlignCenter);
  warning->setMargin(6);
  // The colours are fixed in the style sheet, so the warning looks the same whatever palette the
  // style applies.
  warning->setStyleSheet(QStringLiteral("QLabel { background: #ffff80; color: black; font-weight: bold; }"));

  auto* pageChange =
      MakeGroupBox(QStringLiteral("GroupBoxSeitenwechsel"),
                   QStringLiteral("Code für automatischen Seitenwechsel der Anzeige auf dem Browser"));
  pageChange->setToolTip(
      QStringLiteral("Die Ergebnisseiten werden im eingestellten Zeittakt autom. durchgewechselt"));
  checkBoxAutoSeitenwechsel_ =
      MakeCheckBox(QStringLiteral("CheckBoxAutoSeitenwechsel"), QStringLiteral("Code einfügen"));
  checkBoxAutoSeitenwechsel_->setToolTip(QStringLiteral("Code für autom. Seitenwechsel einfügen"));
  editWechselzeit_ = MakeNumberEdit(QStringLiteral("EditWechselzeit"), forms::kChangeTimeDigits);
  editWechselzeit_->setToolTip(QStringLiteral("Wechselzeit eingeben"));
  auto* pageChangeRow = new QHBoxLayout(pageChange);
  pageChangeRow->addWidget(checkBoxAutoSeitenwechsel_);
  pageChangeRow->addSpacing(24);
  pageChangeRow->addWidget(editWechselzeit_);
  pageChangeRow->addWidget(new QLabel(QStringLiteral("Wechselzeit (1-10 Minuten)")));
  pageChangeRow->addStretch(1);
  // clicked is emitted only for user action, not for setChecked, so ShowControls showing the
  // form's result does not run this handler again.
  connect(checkBoxAutoSeitenwechsel_, &QCheckBox::clicked, this,
          [this] { Forward([this](auto& c) { form_.AutoSeitenwechselClicked(c); }); });
  // The form's answer is shown back, including this edit's enabled state, which ReadControls
  // reports through editWechselzeitEnabled.
  connect(editWechselzeit_, &QLineEdit::editingFinished, this,
          [this] { Forward([this](auto& c) { form_.WechselzeitLeft(c); }); });

  auto* scrolling =
      MakeGroupBox(QStringLiteral("GroupBoxScrollen"),
                   QStringLiteral("Code für automatisches Scrollen der Anzeige auf dem Browser"));
  scrolling->setToolTip(QStringLiteral("lange Seiten scrollen selbsttätig nach unten bzw. nach oben."));
  checkboxScrollcode_ = MakeCheckBox(QStringLiteral("CheckboxScrollcode"), QStringLiteral("Code einfügen"));
  checkboxScrollcode_->setToolTip(QStringLiteral("Code für automatisches Scrollen einfügen"));
  (new QVBoxLayout(scrolling))->addWidget(checkboxScrollcode_);

  layout->addWidget(start);
  layout->addWidget(withoutResult);
  layout->addWidget(warning);
  layout->addWidget(pageChange);
  layout->addWidget(scrolling);
  layout->addStretch(1);
  return page;
}

QWidget* TWexGEinstellungenDlg::BuildCssTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetCSS"));
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(WrappedLabel(ToQt(forms::CssHelpText())));

  auto* sample = MakeGroupBox(QStringLiteral("GroupBoxMustercss"), QStringLiteral("Muster-css"));
  auto* save = MakeButton(QStringLiteral("Button1"), QStringLiteral("Speichern unter..."));
  auto* saveHall =
      MakeButton(QStringLiteral("ButtonHallencss"), QStringLiteral("Hallen-css speichern unter..."));
  saveHall->setToolTip(QStringLiteral("Große, kontrastreiche Schrift für Bildschirme in der Schießhalle"));
  auto* sampleRow = new QHBoxLayout(sample);
  sampleRow->addWidget(save);
  sampleRow->addWidget(saveHall);
  sampleRow->addStretch(1);
  connect(save, &QPushButton::clicked, this, [this] { form_.SaveSampleStyleSheet(); });
  connect(saveHall, &QPushButton::clicked, this, [this] { form_.SaveHallStyleSheet(); });

  auto* active = MakeGroupBox(QStringLiteral("GroupBoxAktivescss"), QStringLiteral("Aktives css-File"));
  edit4_ = MakeEdit(QStringLiteral("Edit4"), sizeof(_cnfdat::css_datei));
  auto* browse = MakeButton(QStringLiteral("Button3"), QStringLiteral("Durchsuchen"));
  // No test button here; PathRow leaves the slot empty for the null pointer.
  active->setLayout(PathRow(edit4_, browse, nullptr));
  connect(browse, &QPushButton::clicked, this,
          [this] { Forward([this](auto& c) { form_.BrowseStyleSheet(c); }); });

  layout->addWidget(sample);
  layout->addWidget(active);
  layout->addStretch(1);
  return page;
}

QWidget* TWexGEinstellungenDlg::BuildUploadTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetUpload"));
  auto* layout = new QVBoxLayout(page);

  auto* account =
      MakeGroupBox(QStringLiteral("GroupBoxUpload"),
                   QStringLiteral("Einstellungen für den Upload der generierten *.html- Dateien"));
  auto* grid = new QGridLayout(account);
  editUploadBenutzername_ =
      MakeEdit(QStringLiteral("EditUploadBenutzername"), sizeof(_cnfdat::upload_benutzer));
  editUploadPw_ = MakeEdit(QStringLiteral("EditUploadPw"), forms::kPasswordLength + 1);
  editUploadServername_ = MakeEdit(QStringLiteral("EditUploadServername"), sizeof(_cnfdat::upload_server));
  editUploadServerpfad_ = MakeEdit(QStringLiteral("EditUploadServerpfad"), forms::kServerDirectoryLength + 1);
  grid->addWidget(new QLabel(QStringLiteral("Benutzername")), 0, 0);
  grid->addWidget(editUploadBenutzername_, 0, 1);
  grid->addWidget(new QLabel(QStringLiteral("Passwort")), 1, 0);
  grid->addWidget(editUploadPw_, 1, 1);
  grid->addWidget(new QLabel(QStringLiteral("Servername ( z.B: ftp.example.org )")), 2, 0);
  grid->addWidget(editUploadServername_, 2, 1);
  grid->addWidget(new QLabel(QStringLiteral("Serververzeichnis ( z.B: /ergebnisse )")), 3, 0);
  grid->addWidget(editUploadServerpfad_, 3, 1);
  grid->setColumnStretch(1, 1);

  checkBox4_ = MakeCheckBox(QStringLiteral("CheckBox4"),
                            QStringLiteral("nach jedem Generieren von html-Seiten Upload starten"));
  checkBox6_ = MakeCheckBox(QStringLiteral("CheckBox6"), QStringLiteral("auch aktives css-File uploaden"));
  grid->addWidget(checkBox4_, 4, 0, 1, 2);
  grid->addWidget(checkBox6_, 5, 0, 1, 2);
  // The style sheet box keeps its place while it is hidden, so nothing jumps.
  QSizePolicy keepPlace = checkBox6_->sizePolicy();
  keepPlace.setRetainSizeWhenHidden(true);
  checkBox6_->setSizePolicy(keepPlace);
  // UploadAktivClicked is a static member, so it works on the controls alone, without the form's
  // state; what it leaves in them is shown back by Forward.
  connect(checkBox4_, &QCheckBox::clicked, this,
          [this] { Forward([](auto& c) { forms::SettingsForm::UploadAktivClicked(c); }); });

  layout->addWidget(account);
  layout->addStretch(1);
  return page;
}

QWidget* TWexGEinstellungenDlg::BuildGeneralTab() {
  auto* page = new QWidget;
  page->setObjectName(QStringLiteral("TabSheetAllgemein"));
  auto* layout = new QVBoxLayout(page);

  auto* title = MakeGroupBox(QStringLiteral("GroupBoxProgrammtitel"), QStringLiteral("Programmtitel"));
  auto* titleLayout = new QGridLayout(title);
  titleLayout->addWidget(WrappedLabel(ToQt(forms::TitleHelpText())), 0, 0, 1, 2);
  titleLayout->addWidget(WrappedLabel(ToQt(forms::TitleWarningText())), 1, 0, 1, 2);
  // The tab change handler focuses this edit when Allgemein is shown.
  edit6_ = MakeEdit(QStringLiteral("Edit6"), sizeof(_cnfdat::programmtitel));
  titleLayout->addWidget(new QLabel(QStringLiteral("Programmtitel")), 2, 0);
  titleLayout->addWidget(edit6_, 2, 1);

  auto* names = MakeGroupBox(QStringLiteral("GroupBoxVnvorNn"), QStringLiteral("Vorname vor Nachname"));
  auto* namesLayout = new QVBoxLayout(names);
  namesLayout->addWidget(WrappedLabel(ToQt(forms::NameOrderHelpText())));
  checkBoxVnvorNn_ = MakeCheckBox(QStringLiteral("CheckBoxVnvorNn"),
                                  QStringLiteral("bei allen Ausgaben den Vornamen vor den Nachnamen setzen"));
  namesLayout->addWidget(checkBoxVnvorNn_);

  layout->addWidget(title);
  layout->addWidget(names);
  layout->addStretch(1);
  return page;
}

// Texts pass through FromQt, which turns characters outside Windows-1252 into '?'. Enabled and
// visible states are read as well, so the form's handlers see them along with the values.
forms::SettingsControls TWexGEinstellungenDlg::ReadControls() const {
  forms::SettingsControls c;
  c.edit1 = FromQt(edit1_->text());
  c.edit2 = FromQt(edit2_->text());
  c.editMinuten = FromQt(editMinuten_->text());
  c.checkBox3 = checkBox3_->isChecked();
  c.zielpfadGroupEnabled = zielpfadGroup_->isEnabled();
  c.edit5 = FromQt(edit5_->text());
  c.checkBoxAnzeigeTlnOhneErg = checkBoxAnzeigeTlnOhneErg_->isChecked();
  c.checkBoxAutoSeitenwechsel = checkBoxAutoSeitenwechsel_->isChecked();
  c.editWechselzeit = FromQt(editWechselzeit_->text());
  c.editWechselzeitEnabled = editWechselzeit_->isEnabled();
  c.checkboxScrollcode = checkboxScrollcode_->isChecked();
  c.edit4 = FromQt(edit4_->text());
  c.editUploadBenutzername = FromQt(editUploadBenutzername_->text());
  c.editUploadPw = FromQt(editUploadPw_->text());
  c.editUploadServername = FromQt(editUploadServername_->text());
  c.editUploadServerpfad = FromQt(editUploadServerpfad_->text());
  c.checkBox4 = checkBox4_->isChecked();
  c.checkBox6 = checkBox6_->isChecked();
  // isHidden reflects only an explicit hide, while isVisible would be false whenever the Upload
  // tab is not current or the dialog is closed.
  c.checkBox6Visible = !checkBox6_->isHidden();
  c.edit6 = FromQt(edit6_->text());
  c.checkBoxVnvorNn = checkBoxVnvorNn_->isChecked();
  return c;
}

// The counterpart of ReadControls, field by field. A field added to SettingsControls has to be
// read there and shown here, or a round trip through Forward loses it.
void TWexGEinstellungenDlg::ShowControls(const forms::SettingsControls& c) {
  ShowText(edit1_, c.edit1);
  ShowText(edit2_, c.edit2);
  ShowText(editMinuten_, c.editMinuten);
  checkBox3_->setChecked(c.checkBox3);
  zielpfadGroup_->setEnabled(c.zielpfadGroupEnabled);
  ShowText(edit5_, c.edit5);
  checkBoxAnzeigeTlnOhneErg_->setChecked(c.checkBoxAnzeigeTlnOhneErg);
  checkBoxAutoSeitenwechsel_->setChecked(c.checkBoxAutoSeitenwechsel);
  ShowText(editWechselzeit_, c.editWechselzeit);
  editWechselzeit_->setEnabled(c.editWechselzeitEnabled);
  checkboxScrollcode_->setChecked(c.checkboxScrollcode);
  ShowText(edit4_, c.edit4);
  ShowText(editUploadBenutzername_, c.editUploadBenutzername);
  ShowText(editUploadPw_, c.editUploadPw);
  ShowText(editUploadServername_, c.editUploadServername);
  ShowText(editUploadServerpfad_, c.editUploadServerpfad);
  checkBox4_->setChecked(c.checkBox4);
  checkBox6_->setChecked(c.checkBox6);
  // Hiding keeps the box's place because of the size policy set in BuildUploadTab.
  checkBox6_->setVisible(c.checkBox6Visible);
  ShowText(edit6_, c.edit6);
  checkBoxVnvorNn_->setChecked(c.checkBoxVnvorNn);
}

// Each handler is a generic lambda taking SettingsControls&. ShowControls writes every control
// back afterwards, whether the handler changed anything or not.
template <typename Handler>
void TWexGEinstellungenDlg::Forward(Handler handler) {
  forms::SettingsControls controls = ReadControls();
  handler(controls);
  ShowControls(controls);
}

void TWexGEinstellungenDlg::showEvent(QShowEvent* event) {
  // Spontaneous shows come from the window system, such as restoring a minimized window. Loading
  // only on show() and exec() keeps such shows from overwriting values typed since.
  if (!event->spontaneous()) Forward([this](auto& c) { form_.Load(c); });
  QDialog::showEvent(event);
}

void TWexGEinstellungenDlg::accept() {
  // Store runs before the base accept, so the values are stored by the time exec() returns
  // Accepted; a rejected dialog never reaches this.
  form_.Store(ReadControls());
  QDialog::accept();
}

}  // namespace wex::ui
