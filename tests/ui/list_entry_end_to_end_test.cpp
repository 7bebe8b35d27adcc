// A whole action list built with the mouse: in the main window on the demo, one entry of every kind is
// created through the list entry dialog and its settings dialogs, F6 writes the pages, and every file is
// byte for byte what the core writes for the same entries built without any dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <cstring>
#include <filesystem>
#include <functional>

#include "cli/demo.hpp"
#include "core/actionlist/new_entry.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/competition/load.hpp"
#include "core/output/generation.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#include "support/main_window_fakes.hpp"
#include "ui/application.hpp"
#include "ui/demo_window.hpp"
#include "ui/dialog_driving.hpp"
#include "ui/list_entry_dialog.hpp"
#include "ui/main_window.hpp"
#include "ui/platform/qt_text.hpp"

namespace wex::ui {
namespace {

namespace fs = std::filesystem;

// The demo's targets and the settings dialogs' controls as the user meets them.
const QString kLg = QStringLiteral("Luftgewehr 40 Schuss");
const QString kLp = QStringLiteral("Luftpistole 30 Schuss");
const QString kLgTenths = QStringLiteral("Luftgewehr Zehntelwertung");
const QString kDivider = QStringLiteral("Meisterteiler");
// Positions of the demo's targets in the configuration arrays, in the order of the names above.
constexpr int kTargetLg = 0, kTargetLp = 1, kTargetLgTenths = 2, kTargetDivider = 3;

// Selects one more row and keeps the rows already selected; exactly one row must carry the text. A
// failed ASSERT here only leaves this helper.
void AddRow(QListWidget* list, const QString& text) {
  const auto items = list->findItems(text, Qt::MatchExactly);
  ASSERT_EQ(items.size(), 1) << text.toStdString();
  items.first()->setSelected(true);  // a click with Ctrl held
}

// Clears count flags, then sets each listed index to 1. Example: count 4 and {0, 3} give 1, 0, 0,
// 1.
void Select(std::int8_t* flags, int count, std::initializer_list<int> which) {
  std::memset(flags, 0, static_cast<std::size_t>(count));
  for (int i : which) flags[i] = 1;
}

class list_entry_end_to_end : public DemoWindowTest {
 protected:
  // The demo is built from the database data source.
  list_entry_end_to_end() : DemoWindowTest(sample::DataSource::Database) {}

  void SetUp() override {
    DemoWindowTest::SetUp();
    // The demo's own entries are removed, so the list ends with exactly the six made here.
    ctx.actions.entries.clear();  // the user starts a list of their own
    ctx.actions.current = 0;
  }

  // F3 opens the list entry dialog for a new entry; the step acts in it as the user and confirms.
  void NewEntry(const std::function<void(TWexGListenDlg&)>& step) {
    // The main window calls this when F3 asks for a new entry; the dialog gets the window as
    // parent and the driven settings dialogs, the step runs, Übernehmen is clicked, and acceptance
    // is reported back.
    dialogs.onEditListEntry = [&](bool newEntry) {
      TWexGListenDlg dialog(ctx, files, help, newEntry, window.get(), &settings);
      step(dialog);
      Child<QPushButton>(dialog, "ButtonUbernehmen")->click();
      return dialog.result() == QDialog::Accepted;
    };
    QTest::keyClick(window.get(), Qt::Key_F3);
  }

  // The same entries, built the way the program builds a new entry, with the user's choices set directly.
  std::vector<_listdat> ExpectedEntries(const Context& expected) const {
    const _wettbewerbskonfig& k = expected.competition.config;
    ActionList list;
    // Each entry starts from MakeNewEntry on the list built so far, so the numbered defaults match
    // the ones the window got entry by entry.
    auto next = [&] { return MakeNewEntry(list, k, expected.cnf); };
    auto add = [&](_listdat e, bool automaticTexts = true) {
      // Automatic texts are rebuilt from the choices set directly, as the dialog does while the
      // user clicks.
      if (automaticTexts) BuildAutomaticTexts(e, k);
      list.entries.push_back(e);
    };

    _listdat unsorted = next();
    Select(unsorted.scheibenliste_auswahl, kTargetCount, {kTargetLg, kTargetDivider});
    Select(unsorted.scheibe_gewaehlt, kTargetCount, {kTargetLg, kTargetDivider});
    Select(unsorted.klasse_gewaehlt, kClassCount, {0, 1});
    unsorted.unsort_bereich = 1;
    unsorted.unsort_von_startnr = 5;
    unsorted.unsort_bis_startnr = 40;
    add(unsorted);

    _listdat participation = next();
    SetEntryTexts(participation, "Beteiligung am Vereinsschießen"_w, " ");
    participation.texte_bearbeiten = 1;
    participation.tln_ohne_ergebnis = 0;
    participation.btlg_klassen = 1;
    // Added without rebuilding, so the hand-made texts stay.
    add(participation, false);

    _listdat standard = next();
    Select(standard.scheibe_gewaehlt, kTargetCount, {kTargetLgTenths});
    Select(standard.klasse_gewaehlt, kClassCount, {0, 1, 2, 3, 4});
    _ew_einstellungen& ew = standard.ew_einstellungen;
    ew.ew_sortierung[kTargetLgTenths] = 1;
    ew.ew_anzahl[kTargetLgTenths] = 3;
    ew.ew_unmarkiert[kTargetLgTenths] = 2;
    ew.ew_zeichen[kTargetLgTenths] = '*';
    SetFieldText(ew.ew_fussnote[kTargetLgTenths], "* außer Konkurrenz"_w);
    ew.ew_zusatzfilter[0][kTargetLgTenths][0] = 2;
    standard.ezw_std_bereich = 1;
    standard.ezw_std_zeilen_max = 15;
    standard.ezw_std_startnr = 0;
    standard.ezw_std_anz_erg = 4;
    // The browse step of kind 2 chose an .html name with filter 2, which the dialog stores as
    // WexErg3.txt with format 1.
    SetEntryFileName(standard, platform::JoinPath(FieldText(expected.cnf.ausgabepfad), "WexErg3.txt"));
    standard.format = 1;
    add(standard);

    _listdat alternating = next();
    alternating.art = kKindAlternating;
    Select(alternating.scheibe_gewaehlt, kTargetCount, {kTargetLp, kTargetDivider});
    alternating.ezw_alt_beginn = 1;
    alternating.ezw_alt_zusatz2 = 1;
    alternating.ezw_alt_startnr = 0;
    add(alternating);

    _listdat dsb = next();
    dsb.art = kKindDsb;
    Select(dsb.scheibe_gewaehlt, kTargetCount, {kTargetLg, kTargetDivider});
    dsb.ezw_dsb_ring_unmarkiert = 1;
    dsb.ezw_dsb_bereich = 1;
    dsb.ezw_dsb_zeilen_max = 20;
    add(dsb);

    _listdat team = next();
    team.art = kKindTeam;
    Select(team.scheibe_gewaehlt, kTargetCount, {kTargetLg});
    _mw_einstellungen& mw = team.mw_einstellungen;
    mw.mw_schuetzen[kTargetLg] = 3;
    mw.mw_heim_nummer[kTargetLg] = 1;
    mw.mw_heim_wertung[kTargetLg] = 2;
    mw.mw_zusatz[kTargetLg][0] = _mw_zusatz_grenze{1, 1};
    team.mw_ausgabe = 1;
    team.mw_startnr = 0;
    team.mw_bereich = 1;
    team.mw_anzahl_max = 5;
    add(team);
    return list.entries;
  }

  // One settings driver for all steps; each step sets its drive function before opening a settings
  // dialog.
  DrivenSettingsDialogs settings{ctx, help};
};

TEST_F(list_entry_end_to_end, every_kind_made_with_the_mouse_writes_what_the_core_writes_for_it) {
  Show();
  ASSERT_TRUE(window->isActiveWindow());
  // The demo's output folder, which F6 writes into.
  const fs::path output = demo / "ausgabe";

  // Kind 0: two targets, two classes, a start number range.
  NewEntry([](TWexGListenDlg& d) {
    auto* targets = Child<QListWidget>(d, "ListBoxRingscheiben");
    // ClickRow chooses the first row alone and AddRow adds the second, as a Ctrl click would.
    ClickRow(targets, kLg);
    AddRow(targets, kDivider);
    auto* classes = Child<QListWidget>(d, "ListBoxKlassen");
    ClickRow(classes, QString::fromUtf8("Schützenklasse"));
    AddRow(classes, QStringLiteral("Damenklasse"));
    Child<QRadioButton>(d, "RadioGroupAusgabePlakard_1")->click();
    Child<QLineEdit>(d, "MaskEditPlakardVonStartNr")->setText("5");
    Child<QLineEdit>(d, "MaskEditPlakardBisStartNr")->setText("40");
  });
  // Kind 1: texts by hand and the participation choices.
  NewEntry([](TWexGListenDlg& d) {
    // The second new entry opens on tab 1.
    EXPECT_EQ(Child<QTabBar>(d, "PageControl1")->currentIndex(), 1);
    Child<QRadioButton>(d, "RadioButtonTexteBearbeiten")->click();
    auto* text1 = Child<QLineEdit>(d, "EditText1");
    text1->clear();
    // Typed key by key so the text passes the same character filter as a user's typing.
    Type(text1, QString::fromUtf8("Beteiligung am Vereinsschießen"));
    Child<QLineEdit>(d, "EditText2")->clear();
    Child<QRadioButton>(d, "RadioGroup1TlnOhneErg_0")->click();
    Child<QRadioButton>(d, "RadioGroupBeteiligungenKlassen_1")->click();
  });
  // Kind 2: the tenth-scoring target for all classes, the sum of the first three results, unmarked results
  // out of competition, only participants without the first additional field; a text file.
  files.fileAnswers.push_back(platform::FileChoice{(output / "WexErg3.html").string(), 2});
  NewEntry([this](TWexGListenDlg& d) {
    EXPECT_EQ(Child<QTabBar>(d, "PageControl1")->currentIndex(), 2);
    ClickRow(Child<QListWidget>(d, "ListBoxRingscheiben"), kLgTenths);
    auto* classes = Child<QListWidget>(d, "ListBoxKlassen");
    // Every class is selected, five in the demo, matching indexes 0 to 4 in the expected entry.
    for (int i = 0; i < classes->count(); ++i) classes->item(i)->setSelected(true);
    settings.drive = [](QDialog& s) {
      Child<QRadioButton>(s, "RadioGroup1_1")->click();
      Child<QLineEdit>(s, "MaskEdit3")->setText("3");
      Child<QRadioButton>(s, "RadioGroup3_2")->click();
      Child<QLineEdit>(s, "Edit2")->setText(QString::fromUtf8("# außer Konkurrenz"));
      auto* mark = Child<QLineEdit>(s, "Edit1");
      mark->setText("*");
      Q_EMIT mark->editingFinished();
      Child<QRadioButton>(s, "RadioButton3")->click();
    };
    Child<QPushButton>(d, "ButtonEinstEzw")->click();
    Child<QRadioButton>(d, "RadioGroupAusgabeEzwStd_1")->click();
    Child<QLineEdit>(d, "MaskEditEzwStdZeilenMax")->setText("15");
    // The click must leave the box unchecked, matching ezw_std_startnr = 0 in the expected entry.
    Child<QCheckBox>(d, "CheckBoxEzwStdMitStartnr")->click();
    Child<QLineEdit>(d, "MaskEditEwAnzErg")->setText("4");
    Child<QPushButton>(d, "Button2")->click();
  });
  // Kind 3: Luftpistole with the divider target, divider results first, only guests.
  NewEntry([this](TWexGListenDlg& d) {
    Child<QTabBar>(d, "PageControl1")->setCurrentIndex(3);
    ClickRow(Child<QListWidget>(d, "ListBoxRingscheiben"), kLp);
    // On tab 3 the divider target is already selected in its own list.
    EXPECT_EQ(SelectedTexts(Child<QListWidget>(d, "ListBoxTeilerscheiben")), QStringList{kDivider});
    settings.drive = [](QDialog& s) {
      Child<QRadioButton>(s, "RadioGroup4_1")->click();
      Child<QComboBox>(s, "ComboBox1")->setCurrentIndex(1);
      Child<QRadioButton>(s, "RadioButton2")->click();
    };
    Child<QPushButton>(d, "BitBtnEinstEwAlt")->click();
    // After the settings dialog the text names the divider target first.
    EXPECT_EQ(Child<QLineEdit>(d, "EditText1")->text(),
              QStringLiteral("Einzelwertung alternierend Meisterteiler / Luftpistole 30 Schuss, "));
    Child<QCheckBox>(d, "CheckBoxEzwAltMitStartnr")->click();
  });
  // Kind 4: unmarked ring results left out, the best 20.
  NewEntry([this](TWexGListenDlg& d) {
    Child<QTabBar>(d, "PageControl1")->setCurrentIndex(4);
    settings.drive = [](QDialog& s) { Child<QRadioButton>(s, "RadioGroup1_1")->click(); };
    Child<QPushButton>(d, "BitBtnEinstEzwDsb")->click();
    Child<QRadioButton>(d, "RadioGroupAusgabeEzwDsb_1")->click();
    Child<QLineEdit>(d, "MaskEditEzwDsbZeilenMax")->setText("20");
  });
  // Kind 5: teams of three, the host team out of competition, one youth member at most, five teams.
  NewEntry([this](TWexGListenDlg& d) {
    Child<QTabBar>(d, "PageControl1")->setCurrentIndex(5);
    // On tab 5 only Luftgewehr is selected, and no divider target.
    EXPECT_EQ(SelectedTexts(Child<QListWidget>(d, "ListBoxRingscheiben")), QStringList{kLg});
    EXPECT_TRUE(SelectedTexts(Child<QListWidget>(d, "ListBoxTeilerscheiben")).isEmpty());
    settings.drive = [](QDialog& s) {
      Child<QLineEdit>(s, "MaskEdit1")->setText("3");
      auto* host = Child<QComboBox>(s, "ComboBoxMschnamen");
      // The team is picked by its displayed name; a name that is not found gives index -1 and
      // clears the choice.
      host->setCurrentIndex(host->findText(QString::fromUtf8("SG Edelweiß Oberau I")));
      Child<QRadioButton>(s, "RadioButton3")->click();
      Child<QRadioButton>(s, "RadioButton5")->click();
      Child<QLineEdit>(s, "MaskEdit4")->setText("1");
      Child<QRadioButton>(s, "RadioGroup5_1")->click();
      Child<QCheckBox>(s, "CheckBoxMschWtgMitStartnr")->click();
    };
    Child<QPushButton>(d, "BitBtnEinstMschw")->click();
    Child<QRadioButton>(d, "RadioGroupAusgabeMschwtg_1")->click();
    Child<QLineEdit>(d, "MaskEditMschWtgZeilenMax")->setText("5");
  });

  // Six entries, six rows in the main window's list, and no message on the way.
  ASSERT_EQ(ctx.actions.entries.size(), 6u);
  EXPECT_EQ(window->findChild<QTreeWidget*>("ListView1")->topLevelItemCount(), 6);
  EXPECT_TRUE(ui.messages.empty());

  // The same run from entries built without a dialog, into a folder of its own.
  Context expected{ui, clock};
  expected.cnf = ctx.cnf;
  expected.intdat = ctx.intdat;
  const fs::path expectedOutput = demo / "erwartet";
  fs::create_directory(expectedOutput);
  SetFieldText(expected.cnf.ausgabepfad, expectedOutput.string());
  ASSERT_TRUE(
      LoadCompetitionData(expected.competition, ui, std::string(FieldText(expected.cnf.datenpfad)), false));
  expected.actions.entries = ExpectedEntries(expected);
  // The core writes its files before F6 makes the window write the same list.
  ASSERT_TRUE(GenerateAll(expected));

  QTest::keyClick(window.get(), Qt::Key_F6);
  EXPECT_TRUE(ui.messages.empty());

  int compared = 0;
  // Every file the core wrote must exist in the window's output with the same bytes; files only
  // the window wrote are not compared.
  for (const auto& file : fs::directory_iterator(expectedOutput)) {
    const fs::path written = output / file.path().filename();
    ASSERT_TRUE(fs::exists(written)) << written;
    EXPECT_EQ(test::ReadAll(written), test::ReadAll(file.path())) << file.path().filename();
    ++compared;
  }
  // The seven named lists must be among the files the core wrote; together with the count below
  // this checks that the comparison did not run over an empty folder.
  for (const char* list : {"WexErg1.html", "WexErg2.html", "WexErg3.txt", "WexErg4.html", "WexErg5.html",
                           "WexErg6.html", "WexIndex.html"})
    EXPECT_TRUE(fs::exists(expectedOutput / list)) << list;
  EXPECT_GE(compared, 7);
}

}  // namespace
}  // namespace wex::ui
