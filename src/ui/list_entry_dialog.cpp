// The list entry dialog: six kinds on one tab bar over the shared target and class lists, the texts, the
// file name; every action goes to the form, every value comes back from it.
#include "ui/list_entry_dialog.hpp"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/individual_settings_dialog.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/team_settings_dialog.hpp"
#include "ui/widgets/cp1252_validator.hpp"
#include "ui/widgets/form_widgets.hpp"
#include "ui/widgets/radio_group_box.hpp"

namespace wex::ui {

// The standard, alternating and DSB kinds get their individual dialog, which is fed only the
// competition config. The team kind gets the whole context. Any other kind yields nullptr, and no
// dialog is built.
std::unique_ptr<QDialog> MakeRankingSettingsDialog(int kind, const Context& ctx, _listdat& settingsCopy,
                                                   platform::HelpViewer& help, QWidget* parent) {
  const _wettbewerbskonfig& config = ctx.competition.config;
  switch (kind) {
    case kKindStandard:
      return std::make_unique<TWexGEinstListEzwDlg>(config, settingsCopy, help, parent);
    case kKindAlternating:
      return std::make_unique<TWexGListEinstEzAltDlg>(config, settingsCopy, help, parent);
    case kKindDsb:
      return std::make_unique<TWexGEinstListEzDsbDlg>(config, settingsCopy, help, parent);
    case kKindTeam:
      return std::make_unique<TWexGEinstListMwDlg>(ctx, settingsCopy, help, parent);
    default:
      return nullptr;
  }
}

// The result is true only when a dialog exists for the kind and the user accepted it. A kind
// without a dialog returns false without showing anything. The dialog is destroyed when the
// unique_ptr goes out of scope on return.
bool QtRankingSettingsDialogs::EditRankingSettings(int kind, _listdat& settingsCopy) {
  const std::unique_ptr<QDialog> dialog = MakeRankingSettingsDialog(kind, ctx_, settingsCopy, help_, parent_);
  return dialog && dialog->exec() == QDialog::Accepted;
}

namespace {

// The order of the captions fixes the tab indices 0 to 5. These must match the order in which
// Build adds the pages to tabSheets_, because Show selects the tab and the page with the same
// index.
const char* const kTabCaptions[] = {"Ergebnisse unsortiert",  "Beteiligungen",
                                    "Einzelwertung standard", "Einzelwertung alternierend",
                                    "Einzelwertung DSB",      "Mannschaftswertung"};

// A caption of two words is shown on two lines, so that the six tabs fit one row on a small screen.
QString TabText(const char* caption) {
  // For example, "Ergebnisse unsortiert" has one blank and becomes two lines, while
  // "Beteiligungen" has none and stays as it is. The check blank > 0 leaves a leading blank alone,
  // and a caption with a second blank keeps its single line.
  QString text = ToQt(caption);
  const qsizetype blank = text.indexOf(QLatin1Char(' '));
  if (blank > 0 && text.indexOf(QLatin1Char(' '), blank + 1) < 0) text[blank] = QLatin1Char('\n');
  return text;
}

// A list box as wide as its longest row within bounds, and of a modest height; the layout stretches it.
class ListBox : public QListWidget {
 public:
  using QListWidget::QListWidget;
  // The width is the widest row plus the frames, the vertical scroll bar and 8 pixels of room,
  // clamped to 140 to 230. For example, if rows needing 100 pixels and a frame part of 26 come to
  // 126, the width is raised to 140. The height of 100 is only a start value that the layout
  // stretches.
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth() + verticalScrollBar()->sizeHint().width() + 8;
    return {std::clamp(sizeHintForColumn(0) + frame, 140, 230), 100};
  }
  QSize minimumSizeHint() const override { return {140, 80}; }
};

QListWidget* MakeList(const QString& objectName, QWidget* parent) {
  auto* list = new ListBox(parent);
  list->setObjectName(objectName);
  // Extended selection lets the user pick several targets or classes with Ctrl and Shift.
  list->setSelectionMode(QAbstractItemView::ExtendedSelection);
  return list;
}

QWidget* MakePage(QStackedWidget* sheets, const QString& objectName) {
  auto* page = new QWidget(sheets);
  page->setObjectName(objectName);
  sheets->addWidget(page);
  return page;
}

// The rows of a list box, rebuilt only when they changed, with their selection.
void ShowRows(QListWidget* list, const std::vector<forms::ListRow>& rows) {
  // Without the blocker, setting rows and selection would emit itemSelectionChanged. That signal
  // runs the form's click handler through Run, and Run calls Show again, re-entering this
  // function.
  const QSignalBlocker block(list);
  // The rows are compared by text, and the list is rebuilt only when a row differs. When just the
  // selection changed, the list keeps its items and scroll position.
  bool same = list->count() == static_cast<int>(rows.size());
  for (int i = 0; same && i < list->count(); ++i)
    same = list->item(i)->text() == ToQt(rows[static_cast<std::size_t>(i)].text);
  if (!same) {
    list->clear();
    for (const auto& row : rows) list->addItem(ToQt(row.text));
  }
  // After the rebuild, or when same held, count equals rows.size(), so every index here is valid
  // for rows.
  for (int i = 0; i < list->count(); ++i)
    list->item(i)->setSelected(rows[static_cast<std::size_t>(i)].selected);
}

// Only the selection flags are written back into rows; the row texts stay as the form last set
// them. The loop stops at the shorter of the list and rows.
void ReadRows(const QListWidget* list, std::vector<forms::ListRow>& rows) {
  for (int i = 0; i < list->count() && i < static_cast<int>(rows.size()); ++i)
    rows[static_cast<std::size_t>(i)].selected = list->item(i)->isSelected();
}

}  // namespace

// If no settings-dialog provider is passed in, the dialog creates and owns a Qt one. The form
// keeps using that provider, so it lives as long as this dialog. The widgets must exist before
// Show(form_->Open()). Connect comes last, so that filling the controls for the first time runs no
// handler.
TWexGListenDlg::TWexGListenDlg(Context& ctx, platform::FileDialogs& fileDialogs, platform::HelpViewer& help,
                               bool newEntry, QWidget* parent, forms::RankingSettingsDialogs* settingsDialogs)
    : QDialog(parent) {
  if (!settingsDialogs) {
    ownSettingsDialogs_ = std::make_unique<QtRankingSettingsDialogs>(ctx, help, this);
    settingsDialogs = ownSettingsDialogs_.get();
  }
  form_ = std::make_unique<forms::ListEntryForm>(ctx, fileDialogs, help, *settingsDialogs, newEntry);
  Build();
  Show(form_->Open());
  // The size the lists and options ask for (not the smaller default a window takes on a small screen),
  // within the screen.
  QSize size = sizeHint();
  // boundedTo clamps each side on its own. For example, a hint of 1100 x 800 on an available area
  // of 1024 x 740 gives 1024 x 740.
  if (const QScreen* s = screen()) size = size.boundedTo(s->availableGeometry().size());
  resize(size);
  // The first text edit gets focus only in edit mode; in the other mode Show has disabled it.
  if (shown_.texteBearbeiten) editText1_->setFocus();
  Connect();
}

TWexGListenDlg::~TWexGListenDlg() = default;

void TWexGListenDlg::Build() {
  DecorateDialog(this, QStringLiteral("TWexGListenDlg"),
                 QStringLiteral("Eigenschaften des Listeneintrags bearbeiten"));

  // Without expanding, scroll buttons or elision, all six tabs show their full text side by side.
  // The two-line captions from TabText keep that row narrow.
  pageControl1_ = new QTabBar(this);
  pageControl1_->setObjectName(QStringLiteral("PageControl1"));
  pageControl1_->setExpanding(false);
  pageControl1_->setUsesScrollButtons(false);
  pageControl1_->setElideMode(Qt::ElideNone);
  pageControl1_->setDrawBase(false);
  // Each tab's tooltip holds the caption on one line, as it is written in kTabCaptions.
  for (const char* caption : kTabCaptions) {
    const int tab = pageControl1_->addTab(TabText(caption));
    pageControl1_->setTabToolTip(tab, ToQt(caption));
  }

  // The sheet under the tabs: the lists every kind shares, beside the options of the active kind.
  auto* sheet = new QFrame(this);
  sheet->setObjectName(QStringLiteral("TabSheet"));
  sheet->setFrameStyle(QFrame::Panel | QFrame::Raised);
  staticText5_ = MakeLabel(QStringLiteral("StaticText5"), QStringLiteral("Scheibe(n)"), sheet);
  listBoxRingscheiben_ = MakeList(QStringLiteral("ListBoxRingscheiben"), sheet);
  listBoxTeilerscheiben_ = MakeList(QStringLiteral("ListBoxTeilerscheiben"), sheet);
  auto* staticText6 = MakeLabel(QStringLiteral("StaticText6"), QStringLiteral("Klasse(n)"), sheet);
  listBoxKlassen_ = MakeList(QStringLiteral("ListBoxKlassen"), sheet);
  // The stacked pages are kept apart from the tab bar; Show sets both to the same index.
  tabSheets_ = new QStackedWidget(sheet);
  tabSheets_->setObjectName(QStringLiteral("TabSheets"));

  auto* lists = new QGridLayout;
  lists->addWidget(staticText5_, 0, 0);
  lists->addWidget(staticText6, 0, 1);
  auto* targets = new QVBoxLayout;
  // The two target lists share one column with equal stretch. When Show hides the Teilerscheiben
  // list, the Ringscheiben list takes the whole column.
  targets->addWidget(listBoxRingscheiben_, 1);
  targets->addWidget(listBoxTeilerscheiben_, 1);
  lists->addLayout(targets, 1, 0);
  lists->addWidget(listBoxKlassen_, 1, 1);
  lists->setRowStretch(1, 1);
  auto* sheetLayout = new QHBoxLayout(sheet);
  sheetLayout->addLayout(lists);
  sheetLayout->addWidget(tabSheets_, 1);

  // The alternating and DSB pages share these items. Item 1 is the one whose row limit the Show
  // step enables.
  const QStringList allOrLimit = {QStringLiteral("Alle"), QStringLiteral("Anzahl Zeilen maximal")};

  // Tab 0: unsorted results.
  {
    QWidget* page = MakePage(tabSheets_, QStringLiteral("TabSheetUnsortiert"));
    auto* label1 =
        MakeLabel(QStringLiteral("Label1"),
                  QStringLiteral("Ausgegeben werden alle Teilnehmer, die in den gewählten Scheiben und "
                                 "Klassen mindestens ein Ergebnis aufzuweisen haben."),
                  page);
    label1->setAlignment(Qt::AlignCenter);
    label1->setWordWrap(true);
    // Item 1 carries the from and to start number edits beside it. Show enables them according to
    // StartNumberRangeEnabled.
    radioGroupAusgabePlakard_ =
        new RadioGroupBox(QStringLiteral("RadioGroupAusgabePlakard"), QStringLiteral("Ausgabebereich"),
                          {QStringLiteral("Alle Teilnehmer"), QStringLiteral("von Startnr.")}, page);
    maskEditPlakardVonStartNr_ = MakeNumberEdit(QStringLiteral("MaskEditPlakardVonStartNr"), 4, page);
    maskEditPlakardBisStartNr_ = MakeNumberEdit(QStringLiteral("MaskEditPlakardBisStartNr"), 4, page);
    radioGroupAusgabePlakard_->addBeside(1, maskEditPlakardVonStartNr_);
    radioGroupAusgabePlakard_->addBeside(
        1, MakeLabel(QStringLiteral("LabelBisStartNr"), QStringLiteral("bis einschl. Startnr."), page));
    radioGroupAusgabePlakard_->addBeside(1, maskEditPlakardBisStartNr_);
    auto* column = new QVBoxLayout(page);
    column->addWidget(label1);
    column->addWidget(radioGroupAusgabePlakard_);
    column->addStretch(1);
  }
  // Tab 1: participation.
  {
    QWidget* page = MakePage(tabSheets_, QStringLiteral("TabSheetBeteiligungen"));
    radioGroup1TlnOhneErg_ =
        new RadioGroupBox(QStringLiteral("RadioGroup1TlnOhneErg"), QStringLiteral("Teilnehmer ohne Ergebnis"),
                          {QStringLiteral("ausgeben"), QStringLiteral("nicht ausgeben")}, page, 2);
    radioGroupBeteiligungenKlassen_ = new RadioGroupBox(
        QStringLiteral("RadioGroupBeteiligungenKlassen"), QStringLiteral("Beteiligungen Klassen"),
        {QStringLiteral("nur Klassen mit Beteiligung ausgeben"), QStringLiteral("alle Klassen ausgeben")},
        page);
    radioGroupBeteiligungenMannschaften_ = new RadioGroupBox(
        QStringLiteral("RadioGroupBeteiligungenMannschaften"), QStringLiteral("Beteiligungen Mannschaften"),
        {QStringLiteral("Mannschaftsname mit  Anzahl Beteiligungen ausgeben"),
         QStringLiteral("Mannschaftsname mit allen Schützen ausgeben")},
        page);
    checkBoxBeteiligungenStartnr_ = MakeCheckBox(QStringLiteral("CheckBoxBeteiligungenStartnr"),
                                                 QStringLiteral("mit Startnummern"), page);
    // The start numbers belong to the list of all shooters.
    radioGroupBeteiligungenMannschaften_->addBelow(checkBoxBeteiligungenStartnr_);
    auto* column = new QVBoxLayout(page);
    column->addWidget(radioGroup1TlnOhneErg_);
    column->addWidget(radioGroupBeteiligungenKlassen_);
    column->addWidget(radioGroupBeteiligungenMannschaften_);
    column->addStretch(1);
  }
  // Tabs 2 ... 4: the individual rankings, each with its settings button.
  auto rankingPage = [&](const QString& pageName, const QString& buttonName, const QString& buttonCaption,
                         const QString& groupName, const QStringList& items, const QString& editName,
                         RadioGroupBox*& group, QLineEdit*& edit, QVBoxLayout*& column) {
    QWidget* page = MakePage(tabSheets_, pageName);
    auto* button = MakeButton(buttonName, buttonCaption, page);
    connect(button, &QPushButton::clicked, this,
            [this] { Run([this](forms::ListEntryControls& c) { form_->OpenRankingSettings(c); }); });
    group = new RadioGroupBox(groupName, QStringLiteral("Ausgabebereich"), items, page);
    edit = MakeNumberEdit(editName, 4, page);
    group->addBeside(1, edit);
    column = new QVBoxLayout(page);
    column->addWidget(button);
    column->addWidget(group);
    return page;
  };
  {
    // column stays null until rankingPage assigns it, and it is used only after that call.
    QVBoxLayout* column = nullptr;
    QWidget* page =
        rankingPage(QStringLiteral("TabSheetEzwStd"), QStringLiteral("ButtonEinstEzw"),
                    QStringLiteral("Einstellungen Sortierung / Filter - Einzelwertung standard -"),
                    QStringLiteral("RadioGroupAusgabeEzwStd"),
                    {QStringLiteral("Alle"), QStringLiteral("Anzahl Zeilen maximal:")},
                    QStringLiteral("MaskEditEzwStdZeilenMax"), radioGroupAusgabeEzwStd_,
                    maskEditEzwStdZeilenMax_, column);
    checkBoxEzwStdMitStartnr_ = MakeCheckBox(QStringLiteral("CheckBoxEzwStdMitStartnr"),
                                             QStringLiteral("Startnummern mit ausgeben"), page);
    auto* results = MakeGroupBox(QStringLiteral("GroupBoxAusgabeEzwStd"),
                                 QStringLiteral("Ergebnisse pro Teilnehmer"), page);
    // This edit takes at most two digits.
    maskEditEwAnzErg_ = MakeNumberEdit(QStringLiteral("MaskEditEwAnzErg"), 2, results);
    auto* resultsRow = new QHBoxLayout(results);
    resultsRow->addWidget(
        MakeLabel(QStringLiteral("LabelAnzErg"), QStringLiteral("Maximale Anzahl (1-20)"), results));
    resultsRow->addWidget(maskEditEwAnzErg_);
    resultsRow->addStretch(1);
    column->addWidget(checkBoxEzwStdMitStartnr_);
    column->addWidget(results);
    column->addStretch(1);
  }
  {
    QVBoxLayout* column = nullptr;
    QWidget* page = rankingPage(
        QStringLiteral("TabSheetEzwAlt"), QStringLiteral("BitBtnEinstEwAlt"),
        QStringLiteral("Einstellungen Sortierung / Filter - Einzelwertung alternierend -"),
        QStringLiteral("RadioGroupAusgabeEzwAlt"), allOrLimit, QStringLiteral("MaskEditEzwAltZeilenMax"),
        radioGroupAusgabeEzwAlt_, maskEditEzwAltZeilenMax_, column);
    checkBoxEzwAltMitStartnr_ = MakeCheckBox(QStringLiteral("CheckBoxEzwAltMitStartnr"),
                                             QStringLiteral("Startnummern mit ausgeben"), page);
    column->addWidget(checkBoxEzwAltMitStartnr_);
    column->addStretch(1);
  }
  {
    QVBoxLayout* column = nullptr;
    QWidget* page = rankingPage(
        QStringLiteral("TabSheetEzwDsb"), QStringLiteral("BitBtnEinstEzwDsb"),
        QStringLiteral("Einstellungen Sortierung / Filter - Einzelwertung DSB-Wertung -"),
        QStringLiteral("RadioGroupAusgabeEzwDsb"), allOrLimit, QStringLiteral("MaskEditEzwDsbZeilenMax"),
        radioGroupAusgabeEzwDsb_, maskEditEzwDsbZeilenMax_, column);
    checkBoxEzwDsbMitStartnr_ = MakeCheckBox(QStringLiteral("CheckBoxEzwDsbMitStartnr"),
                                             QStringLiteral("Startnummern mit ausgeben"), page);
    column->addWidget(checkBoxEzwDsbMitStartnr_);
    column->addStretch(1);
  }
  // Tab 5: the team ranking.
  {
    QVBoxLayout* column = nullptr;
    // The returned page is not needed, because the team page gets no widgets beyond the ones
    // rankingPage creates.
    rankingPage(QStringLiteral("TabSheetMschw"), QStringLiteral("BitBtnEinstMschw"),
                QStringLiteral("Einstellungen Sortierung / Filter -  Mannschaftswertung -"),
                QStringLiteral("RadioGroupAusgabeMschwtg"),
                {QStringLiteral("Alle"), QStringLiteral("Anzahl Mannschaften maximal:")},
                QStringLiteral("MaskEditMschWtgZeilenMax"), radioGroupAusgabeMschwtg_,
                maskEditMschWtgZeilenMax_, column);
    column->addStretch(1);
  }

  // The header and link texts.
  groupBoxListKopfTexte_ =
      MakeGroupBox(QStringLiteral("GroupBoxListKopfTexte"),
                   QStringLiteral("Linktext + Listenkopftext (1 + 2 werden aneinandergefügt)"), this);
  const QString hint =
      QStringLiteral("Textfelder ergeben aneinandergefügt die Beschriftung des Links in der Html-Indexdatei");
  editText1_ = new QLineEdit(groupBoxListKopfTexte_);
  editText1_->setObjectName(QStringLiteral("EditText1"));
  editText2_ = new QLineEdit(groupBoxListKopfTexte_);
  editText2_->setObjectName(QStringLiteral("EditText2"));
  for (QLineEdit* edit : {editText1_, editText2_}) {
    LimitToField(edit, forms::ListEntryForm::kMaxTypedText + 1);
    edit->setToolTip(hint);
  }
  radioButtonTexteBearbeiten_ = MakeRadioButton(QStringLiteral("RadioButtonTexteBearbeiten"),
                                                QStringLiteral("Texte bearbeiten"), groupBoxListKopfTexte_);
  radioButtonTexteausVorgaben_ =
      MakeRadioButton(QStringLiteral("RadioButtonTexteausVorgaben"),
                      QStringLiteral("Texte aus gewählten Scheibe(n) und Klasse(n) automatisch erstellen"),
                      groupBoxListKopfTexte_);
  auto* texts = new QGridLayout(groupBoxListKopfTexte_);
  texts->addWidget(MakeLabel(QStringLiteral("LabelText1"), QStringLiteral("1"), groupBoxListKopfTexte_), 0,
                   0);
  texts->addWidget(editText1_, 0, 1);
  texts->addWidget(MakeLabel(QStringLiteral("LabelText2"), QStringLiteral("2"), groupBoxListKopfTexte_), 1,
                   0);
  texts->addWidget(editText2_, 1, 1);
  auto* modes = new QHBoxLayout;
  modes->addWidget(radioButtonTexteBearbeiten_);
  modes->addWidget(radioButtonTexteausVorgaben_);
  modes->addStretch(1);
  texts->addLayout(modes, 2, 1);

  // The output file.
  auto* saveAs =
      MakeGroupBox(QStringLiteral("GroupBoxSpeichernUnter"), QStringLiteral("Speichern unter"), this);
  editDateiName_ = new QLineEdit(saveAs);
  editDateiName_->setObjectName(QStringLiteral("EditDateiName"));
  // The file name edit is limited by the size of the _listdat::dateiname field that the name ends
  // up in.
  LimitToField(editDateiName_, sizeof(_listdat::dateiname));
  button2_ = MakeButton(QStringLiteral("Button2"), QStringLiteral("Durchsuchen"), saveAs);
  auto* saveRow = new QHBoxLayout(saveAs);
  saveRow->addWidget(editDateiName_, 1);
  saveRow->addWidget(button2_);

  auto* ok = MakeButton(QStringLiteral("ButtonUbernehmen"), QStringLiteral("O&K"), this);
  ok->setDefault(true);
  auto* cancel = MakeButton(QStringLiteral("ButtonAbbrechen"), QStringLiteral("Ab&brechen"), this);
  auto* help = MakeButton(QStringLiteral("ButtonHilfe"), QStringLiteral("&Hilfe F1"), this);
  // OK goes to Confirm rather than straight to accept, so the form can keep the dialog open.
  // Cancel rejects without asking the form.
  connect(ok, &QPushButton::clicked, this, &TWexGListenDlg::Confirm);
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  // The help topic depends on the tab that is active when help is asked for.
  auto showHelp = [this] { form_->ShowHelp(pageControl1_->currentIndex()); };
  connect(help, &QPushButton::clicked, this, showHelp);
  BindHelpKey(this, showHelp);

  auto* column = new QVBoxLayout(this);
  column->setSpacing(6);
  column->addWidget(pageControl1_);
  column->addWidget(sheet, 1);
  column->addWidget(groupBoxListKopfTexte_);
  column->addWidget(saveAs);
  column->addLayout(ButtonRow({ok, cancel, help}));
  // The tab bar sits on the sheet as the tabs of a page control do.
  column->setStretch(0, 0);
  column->itemAt(0)->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
}

template <typename Event>
void TWexGListenDlg::Run(Event event) {
  forms::ListEntryControls shown = Read();
  event(shown);
  Show(shown);
}

void TWexGListenDlg::Connect() {
  // Show changes the tab bar with its signals blocked, so this handler runs only when the user
  // changes the tab.
  connect(pageControl1_, &QTabBar::currentChanged, this,
          [this](int tab) { Run([this, tab](forms::ListEntryControls& c) { form_->TabChanged(c, tab); }); });
  connect(listBoxRingscheiben_, &QListWidget::itemSelectionChanged, this,
          [this] { Run([this](forms::ListEntryControls& c) { form_->TargetListClicked(c, false); }); });
  connect(listBoxTeilerscheiben_, &QListWidget::itemSelectionChanged, this,
          [this] { Run([this](forms::ListEntryControls& c) { form_->TargetListClicked(c, true); }); });
  connect(listBoxKlassen_, &QListWidget::itemSelectionChanged, this,
          [this] { Run([this](forms::ListEntryControls& c) { form_->ClassListClicked(c); }); });
  connect(radioButtonTexteBearbeiten_, &QRadioButton::clicked, this, [this] {
    Run([this](forms::ListEntryControls& c) { form_->TextModeChosen(c, true); });
    // Focus is set after Run, because only Show enables the text edits in edit mode.
    editText1_->setFocus();
  });
  connect(radioButtonTexteausVorgaben_, &QRadioButton::clicked, this,
          [this] { Run([this](forms::ListEntryControls& c) { form_->TextModeChosen(c, false); }); });
  // The form gets the controls as read, and nothing is shown back afterwards, so this event cannot
  // change what the dialog displays.
  connect(editDateiName_, &QLineEdit::editingFinished, this, [this] { form_->FileNameLeft(Read()); });
  connect(button2_, &QPushButton::clicked, this,
          [this] { Run([this](forms::ListEntryControls& c) { form_->Browse(c); }); });
  connect(radioGroupBeteiligungenMannschaften_, &RadioGroupBox::itemClicked, this,
          [this] { Run([this](forms::ListEntryControls& c) { form_->ParticipationTeamsClicked(c); }); });
  // The number edits follow their radio groups.
  for (RadioGroupBox* group : {radioGroupAusgabePlakard_, radioGroupAusgabeEzwStd_, radioGroupAusgabeEzwAlt_,
                               radioGroupAusgabeEzwDsb_, radioGroupAusgabeMschwtg_})
    connect(group, &RadioGroupBox::itemClicked, this, [this] { Show(Read()); });
}

forms::ListEntryControls TWexGListenDlg::Read() const {
  // Reading starts from shown_, so values no control reads back carry over from the last Show.
  // These include the enabled flags, the group box title and the row texts.
  forms::ListEntryControls c = shown_;
  c.pageControl1 = pageControl1_->currentIndex();
  ReadRows(listBoxRingscheiben_, c.listBoxRingscheiben);
  ReadRows(listBoxTeilerscheiben_, c.listBoxTeilerscheiben);
  ReadRows(listBoxKlassen_, c.listBoxKlassen);
  c.editText1 = FromQt(editText1_->text());
  c.editText2 = FromQt(editText2_->text());
  c.texteBearbeiten = radioButtonTexteBearbeiten_->isChecked();
  c.editDateiName = FromQt(editDateiName_->text());
  c.radioGroupAusgabePlakard = radioGroupAusgabePlakard_->itemIndex();
  c.maskEditPlakardVonStartNr = FromQt(maskEditPlakardVonStartNr_->text());
  c.maskEditPlakardBisStartNr = FromQt(maskEditPlakardBisStartNr_->text());
  c.radioGroup1TlnOhneErg = radioGroup1TlnOhneErg_->itemIndex();
  c.radioGroupBeteiligungenKlassen = radioGroupBeteiligungenKlassen_->itemIndex();
  c.radioGroupBeteiligungenMannschaften = radioGroupBeteiligungenMannschaften_->itemIndex();
  c.checkBoxBeteiligungenStartnr = checkBoxBeteiligungenStartnr_->isChecked();
  c.radioGroupAusgabeEzwStd = radioGroupAusgabeEzwStd_->itemIndex();
  c.maskEditEzwStdZeilenMax = FromQt(maskEditEzwStdZeilenMax_->text());
  c.checkBoxEzwStdMitStartnr = checkBoxEzwStdMitStartnr_->isChecked();
  c.maskEditEwAnzErg = FromQt(maskEditEwAnzErg_->text());
  c.radioGroupAusgabeEzwAlt = radioGroupAusgabeEzwAlt_->itemIndex();
  c.maskEditEzwAltZeilenMax = FromQt(maskEditEzwAltZeilenMax_->text());
  c.checkBoxEzwAltMitStartnr = checkBoxEzwAltMitStartnr_->isChecked();
  c.radioGroupAusgabeEzwDsb = radioGroupAusgabeEzwDsb_->itemIndex();
  c.maskEditEzwDsbZeilenMax = FromQt(maskEditEzwDsbZeilenMax_->text());
  c.checkBoxEzwDsbMitStartnr = checkBoxEzwDsbMitStartnr_->isChecked();
  c.radioGroupAusgabeMschwtg = radioGroupAusgabeMschwtg_->itemIndex();
  c.maskEditMschWtgZeilenMax = FromQt(maskEditMschWtgZeilenMax_->text());
  return c;
}

void TWexGListenDlg::Show(const forms::ListEntryControls& c) {
  // shown_ is stored first, so the next Read builds on exactly what was shown.
  shown_ = c;
  {
    // With the signals blocked, setCurrentIndex cannot emit currentChanged and start a TabChanged,
    // Run and Show cycle.
    const QSignalBlocker block(pageControl1_);
    pageControl1_->setCurrentIndex(c.pageControl1);
  }
  tabSheets_->setCurrentIndex(c.pageControl1);

  ShowRows(listBoxRingscheiben_, c.listBoxRingscheiben);
  ShowRows(listBoxTeilerscheiben_, c.listBoxTeilerscheiben);
  ShowRows(listBoxKlassen_, c.listBoxKlassen);
  // Missing targets or classes are handled differently per list: the Ringscheiben and class lists
  // are only disabled, while the Teilerscheiben list is hidden.
  listBoxRingscheiben_->setEnabled(c.ringscheibenEnabled);
  listBoxTeilerscheiben_->setVisible(c.teilerscheibenVisible);
  listBoxKlassen_->setEnabled(c.klassenEnabled);

  groupBoxListKopfTexte_->setTitle(ToQt(c.groupBoxListKopfTexte));
  ShowText(editText1_, c.editText1);
  ShowText(editText2_, c.editText2);
  (c.texteBearbeiten ? radioButtonTexteBearbeiten_ : radioButtonTexteausVorgaben_)->setChecked(true);
  editText1_->setEnabled(c.texteBearbeiten);
  editText2_->setEnabled(c.texteBearbeiten);
  ShowText(editDateiName_, c.editDateiName);

  radioGroupAusgabePlakard_->setItemIndex(c.radioGroupAusgabePlakard);
  ShowText(maskEditPlakardVonStartNr_, c.maskEditPlakardVonStartNr);
  ShowText(maskEditPlakardBisStartNr_, c.maskEditPlakardBisStartNr);
  // The enable rules are computed from c, so they follow the radio group indices that were just
  // set, not any earlier state of the widgets.
  maskEditPlakardVonStartNr_->setEnabled(forms::StartNumberRangeEnabled(c));
  maskEditPlakardBisStartNr_->setEnabled(forms::StartNumberRangeEnabled(c));
  radioGroup1TlnOhneErg_->setItemIndex(c.radioGroup1TlnOhneErg);
  radioGroupBeteiligungenKlassen_->setItemIndex(c.radioGroupBeteiligungenKlassen);
  radioGroupBeteiligungenMannschaften_->setItemIndex(c.radioGroupBeteiligungenMannschaften);
  checkBoxBeteiligungenStartnr_->setChecked(c.checkBoxBeteiligungenStartnr);
  checkBoxBeteiligungenStartnr_->setEnabled(forms::ParticipationStartNumbersEnabled(c));
  radioGroupAusgabeEzwStd_->setItemIndex(c.radioGroupAusgabeEzwStd);
  ShowText(maskEditEzwStdZeilenMax_, c.maskEditEzwStdZeilenMax);
  maskEditEzwStdZeilenMax_->setEnabled(forms::StandardRowLimitEnabled(c));
  checkBoxEzwStdMitStartnr_->setChecked(c.checkBoxEzwStdMitStartnr);
  ShowText(maskEditEwAnzErg_, c.maskEditEwAnzErg);
  radioGroupAusgabeEzwAlt_->setItemIndex(c.radioGroupAusgabeEzwAlt);
  ShowText(maskEditEzwAltZeilenMax_, c.maskEditEzwAltZeilenMax);
  maskEditEzwAltZeilenMax_->setEnabled(forms::AlternatingRowLimitEnabled(c));
  checkBoxEzwAltMitStartnr_->setChecked(c.checkBoxEzwAltMitStartnr);
  radioGroupAusgabeEzwDsb_->setItemIndex(c.radioGroupAusgabeEzwDsb);
  ShowText(maskEditEzwDsbZeilenMax_, c.maskEditEzwDsbZeilenMax);
  maskEditEzwDsbZeilenMax_->setEnabled(forms::DsbRowLimitEnabled(c));
  checkBoxEzwDsbMitStartnr_->setChecked(c.checkBoxEzwDsbMitStartnr);
  radioGroupAusgabeMschwtg_->setItemIndex(c.radioGroupAusgabeMschwtg);
  ShowText(maskEditMschWtgZeilenMax_, c.maskEditMschWtgZeilenMax);
  maskEditMschWtgZeilenMax_->setEnabled(forms::TeamLimitEnabled(c));
}

void TWexGListenDlg::Confirm() {
  forms::ListEntryControls shown = Read();
  // The form decides on the controls as they stand. If it agrees, the dialog closes with accept;
  // otherwise the controls the form changed are shown.
  if (form_->Confirm(shown)) {
    accept();
    return;
  }
  Show(shown);  // a duplicate file name was not confirmed: the dialog stays open
}

}  // namespace wex::ui
