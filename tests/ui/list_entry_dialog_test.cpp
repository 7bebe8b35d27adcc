// The list entry dialog and the ranking settings dialogs on the offscreen platform, driven by object name.
#include "ui/list_entry_dialog.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>
#include <cstring>

#include "core/actionlist/new_entry.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "sample/tarvisco_writer.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#include "ui/dialog_driving.hpp"
#include "ui/individual_settings_dialog.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/team_settings_dialog.hpp"

namespace wex::ui {
namespace {

// Targets 0 "Luftgewehr", 1 "Luftpistole", 2 "Meisterteiler" (divider); classes "Schüler", "Damen";
// additional fields "Jugend" and "Gast".
class DialogTest : public ::testing::Test, public test::ContextFixture<> {
 protected:
  // The whole configuration is zeroed first, so only the fields set below hold text; teiler = 1 is
  // what makes target 2 a divider target in the dialogs.
  DialogTest() {
    _wettbewerbskonfig& config = ctx.competition.config;
    std::memset(&config, 0, sizeof config);
    SetFieldText(config.scheiben[0].bezeichnung, "Luftgewehr");
    SetFieldText(config.scheiben[1].bezeichnung, "Luftpistole");
    SetFieldText(config.scheiben[2].bezeichnung, "Meisterteiler");
    config.scheiben[2].teiler = 1;
    SetFieldText(config.klassen[0], "Schüler"_w);
    SetFieldText(config.klassen[1], "Damen");
    SetFieldText(config.zusatzfeld[0], "Jugend");
    SetFieldText(config.zusatzfeld[1], "Gast");
    SetFieldText(ctx.cnf.ausgabepfad, "/srv/aushang");
    // The data path points to the temporary folder, so the team dialog test can write home teams
    // there for the dialog to read.
    SetFieldText(ctx.cnf.datenpfad, data.str());
  }

  // Temporary folder used as the data path; the fakes below hand out queued file dialog answers
  // and record every help topic asked for.
  test::TempDir data;
  test::FakeFileDialogs files;
  test::RecordingHelpViewer help;
};

TEST_F(DialogTest, a_new_entry_is_shown_edited_and_appended_through_the_controls) {
  TWexGListenDlg dialog(ctx, files, help, true);
  EXPECT_EQ(dialog.objectName(), "TWexGListenDlg");
  EXPECT_EQ(dialog.windowTitle(), "Eigenschaften des Listeneintrags bearbeiten");
  auto* tabs = Child<QTabBar>(dialog, "PageControl1");
  auto* rings = Child<QListWidget>(dialog, "ListBoxRingscheiben");
  auto* dividers = Child<QListWidget>(dialog, "ListBoxTeilerscheiben");
  auto* classes = Child<QListWidget>(dialog, "ListBoxKlassen");
  auto* text1 = Child<QLineEdit>(dialog, "EditText1");
  auto* text2 = Child<QLineEdit>(dialog, "EditText2");
  auto* fileName = Child<QLineEdit>(dialog, "EditDateiName");
  // All controls must exist before any of them is used.
  ASSERT_TRUE(tabs && rings && dividers && classes && text1 && text2 && fileName);

  // Six tabs, one for each ranking kind; the stored art below equals the tab index.
  ASSERT_EQ(tabs->count(), 6);
  EXPECT_EQ(tabs->tabToolTip(3), "Einzelwertung alternierend");
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(Texts(rings), (QStringList{"Luftgewehr", "Luftpistole", "Meisterteiler"}));
  // A new entry on tab 0 starts with every target selected in the one ring list, the divider
  // target included, and the divider list hidden.
  EXPECT_EQ(SelectedTexts(rings), Texts(rings));
  EXPECT_TRUE(dividers->isHidden());
  EXPECT_EQ(SelectedTexts(classes), (QStringList{QString::fromUtf8("Schüler"), "Damen"}));
  EXPECT_EQ(text1->text(), "Ergebnisse aller Scheiben, ");
  // The text edit is disabled while texts are built automatically.
  EXPECT_FALSE(text1->isEnabled());
  EXPECT_EQ(Child<QGroupBox>(dialog, "GroupBoxListKopfTexte")->title(),
            QString::fromUtf8("Linktext + Listenkopftext (1+2 werden aneinandergefügt)"));
  EXPECT_FALSE(Child<QLineEdit>(dialog, "MaskEditPlakardVonStartNr")->isEnabled());

  // The start number range follows its radio button.
  Child<QRadioButton>(dialog, "RadioGroupAusgabePlakard_1")->click();
  auto* from = Child<QLineEdit>(dialog, "MaskEditPlakardVonStartNr");
  EXPECT_TRUE(from->isEnabled());
  from->clear();
  // Type sends single keystrokes, so the edit's filter sees each one: "x" is refused and "5" would
  // be a fifth digit, which leaves "1234".
  Type(from, "12x345");  // digits only, four at most
  EXPECT_EQ(from->text(), "1234");

  // A click in the list rebuilds the automatic text.
  ClickRow(rings, "Luftpistole");
  EXPECT_EQ(text1->text(), "Ergebnisse Luftpistole, ");
  ClickRow(classes, "Damen");
  EXPECT_EQ(text2->text(), "Damen");

  // The ranking kinds split the targets into ring and divider lists.
  tabs->setCurrentIndex(2);
  EXPECT_FALSE(dividers->isHidden());
  EXPECT_EQ(Texts(rings), (QStringList{"Luftgewehr", "Luftpistole"}));
  EXPECT_EQ(Texts(dividers), QStringList{"Meisterteiler"});
  // Choosing the divider target clears the ring list, so one target from either list is chosen on
  // this tab.
  ClickRow(dividers, "Meisterteiler");
  EXPECT_TRUE(SelectedTexts(rings).isEmpty());
  EXPECT_EQ(text1->text(), "Einzelwertung Meisterteiler, ");

  // Texts by hand: the edits open, and clicks leave them alone.
  Child<QRadioButton>(dialog, "RadioButtonTexteBearbeiten")->click();
  EXPECT_TRUE(text1->isEnabled());
  text1->setText(QString::fromUtf8("Königsteiler, "));
  // In hand-edit mode a click still changes the selection, as scheibe_gewaehlt[0] shows below, but
  // leaves the text as typed.
  ClickRow(rings, "Luftgewehr");
  EXPECT_EQ(text1->text(), QString::fromUtf8("Königsteiler, "));

  // Accepting appends one entry: art 2 from the tab, the typed text, Luftgewehr chosen and the
  // divider target cleared.
  Child<QPushButton>(dialog, "ButtonUbernehmen")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  ASSERT_EQ(ctx.actions.entries.size(), 1u);
  const _listdat& stored = ctx.actions.entries[0];
  EXPECT_EQ(stored.art, 2);
  EXPECT_EQ(FieldText(stored.text1), "Königsteiler, "_w);
  EXPECT_EQ(stored.texte_bearbeiten, 1);
  EXPECT_EQ(stored.scheibe_gewaehlt[0], 1);
  EXPECT_EQ(stored.scheibe_gewaehlt[2], 0);
  // The file name was never edited, so it equals what MakeNewEntry gives for an empty list.
  EXPECT_EQ(FieldText(stored.dateiname),
            FieldText(MakeNewEntry(ActionList{}, ctx.competition.config, ctx.cnf).dateiname));
}

TEST_F(DialogTest, edits_take_only_what_their_fields_hold) {
  TWexGListenDlg dialog(ctx, files, help, true);
  // The limits are checked as fixed numbers, so any change to them has to be made here too.
  EXPECT_EQ(Child<QLineEdit>(dialog, "EditDateiName")->maxLength(), 497);
  EXPECT_EQ(Child<QLineEdit>(dialog, "EditText1")->maxLength(), 295);
  EXPECT_EQ(Child<QLineEdit>(dialog, "EditText2")->maxLength(), 295);
  auto* fileName = Child<QLineEdit>(dialog, "EditDateiName");
  fileName->clear();
  // Typed key by key so the character filter runs on each one.
  Type(fileName, QString::fromUtf8("Łódź.html"));
  EXPECT_EQ(fileName->text(), QString::fromUtf8("ód.html"));  // Ł and ź are no Windows-1252 characters
}

TEST_F(DialogTest, a_duplicate_file_name_cancelled_keeps_the_dialog_open_and_stores_nothing) {
  // An existing entry built the same way gives the file name that is then typed again as a
  // duplicate.
  ctx.actions.entries.push_back(MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf));
  TWexGListenDlg dialog(ctx, files, help, true);
  auto* fileName = Child<QLineEdit>(dialog, "EditDateiName");
  fileName->setText(ToQt(FieldText(ctx.actions.entries[0].dateiname)));
  // The queued Cancel answers the one message the dialog shows; the dialog must stay open and
  // append nothing.
  ui.answers = {platform::MessageResult::Cancel};
  // Shown so that isVisible after the click tells whether the dialog closed.
  dialog.show();
  Child<QPushButton>(dialog, "ButtonUbernehmen")->click();
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(ctx.actions.entries.size(), 1u);
  Child<QPushButton>(dialog, "ButtonAbbrechen")->click();
  // Cancelling afterwards also stores nothing; the list keeps its one entry.
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(ctx.actions.entries.size(), 1u);
}

TEST_F(DialogTest, browsing_shows_the_chosen_name_with_the_extension_of_its_form) {
  TWexGListenDlg dialog(ctx, files, help, true);
  // The fake file dialog answers with an .html name and filter index 2; the edit shows the same
  // name ending in .txt, and format 1 is stored. Only the last extension changes: the dot in
  // "aus.gabe" stays.
  files.fileAnswers.push_back(platform::FileChoice{"/srv/aus.gabe/liste.html", 2});
  Child<QPushButton>(dialog, "Button2")->click();
  EXPECT_EQ(Child<QLineEdit>(dialog, "EditDateiName")->text(), "/srv/aus.gabe/liste.txt");
  Child<QPushButton>(dialog, "ButtonUbernehmen")->click();
  ASSERT_EQ(ctx.actions.entries.size(), 1u);
  EXPECT_EQ(ctx.actions.entries[0].format, 1);
}

// The help button on tab 0, then F1 on tab 5 while a line edit has focus: each asks for the topic
// of the active tab, in that order.
TEST_F(DialogTest, help_shows_the_topic_of_the_active_tab) {
  TWexGListenDlg dialog(ctx, files, help, true);
  Child<QPushButton>(dialog, "ButtonHilfe")->click();
  Child<QTabBar>(dialog, "PageControl1")->setCurrentIndex(5);
  PressF1(*Child<QLineEdit>(dialog, "EditDateiName"));
  EXPECT_EQ(help.topics, (std::vector<std::string>{"WexPlakardListeneintragErgebnisseUnsortiert.html",
                                                   "WexPlakardListeneintragMschwertung.html"}));
}

TEST_F(DialogTest, the_standard_settings_dialog_edits_the_governing_target) {
  // With two entries already in the list the new dialog opens on tab 2; the end-to-end test relies
  // on the same kind of start for its second and third entries.
  ctx.actions.entries.push_back(MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf));
  ctx.actions.entries.push_back(MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf));
  DrivenSettingsDialogs settings(ctx, help);
  TWexGListenDlg dialog(ctx, files, help, true, nullptr, &settings);
  ASSERT_EQ(Child<QTabBar>(dialog, "PageControl1")->currentIndex(), 2);
  ClickRow(Child<QListWidget>(dialog, "ListBoxRingscheiben"), "Luftpistole");

  // DrivenSettingsDialogs runs this function on the settings dialog while it is open and then
  // confirms it unless confirm is false.
  settings.drive = [](QDialog& d) {
    EXPECT_EQ(d.windowTitle(), "Einstellungen Einzelwertung");
    EXPECT_EQ(Child<QGroupBox>(d, "RadioGroup3")->title(), "Nicht markierte Ringergebnisse");
    auto* n = Child<QLineEdit>(d, "MaskEdit3");
    EXPECT_TRUE(n->isEnabled());
    // A mouse click in the number edit checks the sum choice.
    QTest::mouseClick(n, Qt::LeftButton);  // clicking the number chooses the sum
    EXPECT_TRUE(Child<QRadioButton>(d, "RadioGroup1_1")->isChecked());
    // Left empty, the count is stored as 1, as ew_anzahl[1] shows below.
    n->setText("");
    Child<QRadioButton>(d, "RadioGroup3_2")->click();
    auto* mark = Child<QLineEdit>(d, "Edit1");
    auto* footnote = Child<QLineEdit>(d, "Edit2");
    footnote->setText(QString::fromUtf8("# außer Konkurrenz"));
    mark->setText("*");
    // setText does not emit editingFinished, so it is sent by hand; the mark then replaces the
    // footnote's leading "#", giving "* außer Konkurrenz".
    Q_EMIT mark->editingFinished();
    EXPECT_EQ(footnote->text(), QString::fromUtf8("* außer Konkurrenz"));
    // The first field's choice stays when the second field is chosen.
    Child<QRadioButton>(d, "RadioButton2")->click();
    Child<QComboBox>(d, "ComboBox1")->setCurrentIndex(1);
    EXPECT_TRUE(Child<QRadioButton>(d, "RadioButton1")->isChecked());
    Child<QRadioButton>(d, "RadioButton3")->click();
    // F1 inside the settings dialog asks for that dialog's own topic, the only one recorded in
    // this test.
    PressF1(*footnote);
  };
  Child<QPushButton>(dialog, "ButtonEinstEzw")->click();
  EXPECT_EQ(help.topics, std::vector<std::string>{"WexPlakardListeneintragEinzelwertungStdEstlg.html"});

  // Cancelled: nothing taken back.
  settings.confirm = false;
  settings.drive = [](QDialog& d) { Child<QRadioButton>(d, "RadioGroup3_0")->click(); };
  Child<QPushButton>(dialog, "ButtonEinstEzw")->click();

  Child<QPushButton>(dialog, "ButtonUbernehmen")->click();
  ASSERT_EQ(ctx.actions.entries.size(), 3u);
  // entries[2] is the new entry, and index 1 in the arrays is Luftpistole, the target chosen
  // above.
  const _ew_einstellungen& ew = ctx.actions.entries[2].ew_einstellungen;
  EXPECT_EQ(ew.ew_sortierung[1], 1);
  EXPECT_EQ(ew.ew_anzahl[1], 1);
  EXPECT_EQ(ew.ew_unmarkiert[1], 2);
  EXPECT_EQ(ew.ew_zeichen[1], '*');
  EXPECT_EQ(FieldText(ew.ew_fussnote[1]), "* außer Konkurrenz"_w);
  EXPECT_EQ(ew.ew_zusatzfilter[0][1][0], 1);
  EXPECT_EQ(ew.ew_zusatzfilter[1][1][0], 2);
  // Editing the settings leaves the texts automatic.
  EXPECT_EQ(ctx.actions.entries[2].texte_bearbeiten, 0);
}

TEST_F(DialogTest, a_divider_target_disables_the_sort_choice) {
  _listdat entry = MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf);
  // All targets are cleared and only target 2, the divider target, is chosen.
  std::memset(entry.scheibe_gewaehlt, 0, sizeof entry.scheibe_gewaehlt);
  entry.scheibe_gewaehlt[2] = 1;
  TWexGEinstListEzwDlg dialog(ctx.competition.config, entry, help);
  // With a divider target the sort group, the count edit and its label are disabled and the group
  // title names divider results.
  EXPECT_FALSE(Child<QGroupBox>(dialog, "RadioGroup1")->isEnabled());
  EXPECT_FALSE(Child<QLineEdit>(dialog, "MaskEdit3")->isEnabled());
  EXPECT_FALSE(Child<QLabel>(dialog, "StaticText1")->isEnabled());
  EXPECT_EQ(Child<QGroupBox>(dialog, "RadioGroup3")->title(), "Nicht markierte Teilerergebnisse");
}

TEST_F(DialogTest, the_alternating_and_dsb_dialogs_store_their_choices) {
  _listdat entry = MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf);
  {
    TWexGListEinstEzAltDlg dialog(ctx.competition.config, entry, help);
    EXPECT_EQ(dialog.windowTitle(), "Einstellungen Einzelwertung alternierend");
    EXPECT_TRUE(
        Child<QLabel>(dialog, "Label2")->text().startsWith("Einzelwertung alternierend: In der Rangliste"));
    Child<QRadioButton>(dialog, "RadioGroup4_1")->click();
    Child<QRadioButton>(dialog, "RadioGroup2_1")->click();
    Child<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(1);
    Child<QRadioButton>(dialog, "RadioButton3")->click();
    PressF1(dialog);
    Child<QPushButton>(dialog, "ButtonOk")->click();
  }
  // RadioGroup4_1 gives ezw_alt_beginn 1 and RadioGroup2_1 ezw_alt_teiler_unmarkiert 1; the combo
  // index 1 lands in ezw_alt_zusatz2 as 2 while ezw_alt_zusatz1 stays 0.
  EXPECT_EQ(entry.ezw_alt_beginn, 1);
  EXPECT_EQ(entry.ezw_alt_ring_unmarkiert, 0);
  EXPECT_EQ(entry.ezw_alt_teiler_unmarkiert, 1);
  EXPECT_EQ(entry.ezw_alt_zusatz1, 0);
  EXPECT_EQ(entry.ezw_alt_zusatz2, 2);
  {
    TWexGEinstListEzDsbDlg dialog(ctx.competition.config, entry, help);
    EXPECT_EQ(dialog.windowTitle(), "Einstellungen DSB-Einzelwertung");
    // findChild returns null when no control has that name; the DSB dialog has no start choice.
    EXPECT_EQ(dialog.findChild<QGroupBox*>(QStringLiteral("RadioGroup4")), nullptr);
    Child<QRadioButton>(dialog, "RadioGroup1_1")->click();
    Child<QRadioButton>(dialog, "RadioButton2")->click();
    PressF1(dialog);
    Child<QPushButton>(dialog, "ButtonOk")->click();
  }
  EXPECT_EQ(entry.ezw_dsb_ring_unmarkiert, 1);
  EXPECT_EQ(entry.ezw_dsb_zusatz1, 1);
  EXPECT_EQ(help.topics, (std::vector<std::string>{"WexPlakardListeneintragEinzelwertungAltEstlg.html",
                                                   "WexPlakardListeneintragEinzelwertungDSBEstlg.html"}));
}

TEST_F(DialogTest, the_team_dialog_offers_the_home_teams_of_the_data_folder) {
  sample::CompetitionDescription d;
  d.homeTeams = {{3, "bogen"}, {7, "Adler"}, {9, "SV Tell"}};
  // Home teams are written as sample data into the data path set in the fixture, where the team
  // dialog reads them.
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, data.str(), sample::DataSource::LegacyFiles));
  _listdat entry = MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf);
  entry.mw_einstellungen.mw_heim_nummer[0] = 3;
  {
    TWexGEinstListMwDlg dialog(ctx, entry, help);
    EXPECT_EQ(dialog.windowTitle(), "Einstellungen Mannschaftswertung");
    auto* teams = Child<QComboBox>(dialog, "ComboBoxMschnamen");
    // Three teams are written; "SV Tell" is the third item, chosen by index 2 below.
    ASSERT_EQ(teams->count(), 3);
    // The list ignores case in its order: "Adler", "bogen", "SV Tell". In plain code order "SV
    // Tell" would come before "bogen".
    EXPECT_EQ(teams->itemText(0), "Adler");
    EXPECT_EQ(teams->itemText(1), "bogen");
    // Home number 3 preselects "bogen"; choosing index 2, "SV Tell", stores its number 9.
    EXPECT_EQ(teams->currentIndex(), 1);
    teams->setCurrentIndex(2);
    Child<QRadioButton>(dialog, "RadioButton3")->click();
    // Left empty, the shooter count is stored as 1.
    Child<QLineEdit>(dialog, "MaskEdit1")->setText("");
    Child<QRadioButton>(dialog, "RadioButton5")->click();
    Child<QLineEdit>(dialog, "MaskEdit4")->setText("2");
    Child<QComboBox>(dialog, "ComboBox1")->setCurrentIndex(1);
    // Setting the combo unchecks RadioButton5, yet the stored limit below still has aktiv 1 and
    // max 2.
    EXPECT_FALSE(Child<QRadioButton>(dialog, "RadioButton5")->isChecked());
    Child<QRadioButton>(dialog, "RadioGroup5_2")->click();
    // RadioGroup5_2 disables the start number check box and stores mw_ausgabe 2.
    EXPECT_FALSE(Child<QCheckBox>(dialog, "CheckBoxMschWtgMitStartnr")->isEnabled());
    PressF1(dialog);
    Child<QPushButton>(dialog, "ButtonOk")->click();
  }
  const _mw_einstellungen& mw = entry.mw_einstellungen;
  // Unary plus turns a small integer type into int, so a failure prints a number and not a
  // character.
  EXPECT_EQ(+mw.mw_heim_nummer[0], 9);
  EXPECT_EQ(mw.mw_heim_wertung[0], 2);
  EXPECT_EQ(+mw.mw_schuetzen[0], 1);
  EXPECT_EQ(mw.mw_zusatz[0][0].aktiv, 1);
  EXPECT_EQ(+mw.mw_zusatz[0][0].max, 2);
  EXPECT_EQ(entry.mw_ausgabe, 2);
  EXPECT_EQ(help.topics, std::vector<std::string>{"WexPlakardListeneintragMschwertungEstlg.html"});
}

}  // namespace
}  // namespace wex::ui
