// The settings, protocol and info dialogs as real widgets on the offscreen platform, found by object name.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "core/actionlist/action_list_file.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#include "ui/dialog_driving.hpp"
#include "ui/info_dialog.hpp"
#include "ui/protocol_dialog.hpp"
#include "ui/settings_dialog.hpp"

namespace wex::ui {
namespace {

namespace fs = std::filesystem;

// Fixture with the configuration defaults, a 300-second timer and one action entry whose file sits
// in a folder that a new output path will replace.
struct SettingsDialogTest : ::testing::Test, test::ContextFixture<> {
  StartState start;
  test::FakeFileDialogs dialogs;
  test::RecordingHelpViewer help;
  test::TempDir dir;

  SettingsDialogTest() {
    SetStartValues(ctx.intdat, dir.str());
    ApplyConfigurationDefaults(ctx.cnf, ctx.intdat);
    ctx.cnf.timer_sekunden = 300;
    _listdat e{};
    SetFieldText(e.dateiname, "D:\\alt\\Liste1.html");
    ctx.actions.entries.push_back(e);
  }

  // Reads the written configuration back; a failed read marks the test as failed and returns the
  // zeroed struct.
  _cnfdat StoredConfiguration() {
    _cnfdat stored{};
    EXPECT_TRUE(ReadConfiguration(stored, ctx.intdat.konfigurationsdatei));
    return stored;
  }
};

TEST_F(SettingsDialogTest, ok_writes_the_normalised_values_to_the_configuration_and_the_action_list) {
  TWexGEinstellungenDlg dialog(ctx, start, dialogs, help);
  dialog.show();
  auto* minutes = Child<QLineEdit>(dialog, "EditMinuten");
  // The 300 seconds show as 5 minutes.
  EXPECT_EQ(minutes->text(), QStringLiteral("5"));
  // The minutes edit accepts only digits, so the x is dropped.
  Retype(minutes, QStringLiteral("0x"));  // only digits pass
  EXPECT_EQ(minutes->text(), QStringLiteral("0"));
  Retype(Child<QLineEdit>(dialog, "Edit5"), QStringLiteral("abc"));
  Retype(Child<QLineEdit>(dialog, "Edit2"), QStringLiteral("E:\\web"));
  Retype(Child<QLineEdit>(dialog, "Edit6"), QStringLiteral("ab"));
  Retype(Child<QLineEdit>(dialog, "EditUploadBenutzername"), QStringLiteral("verein"));
  Retype(Child<QLineEdit>(dialog, "EditUploadServername"), QStringLiteral("ftp.verein.de/ergebnisse"));
  Retype(Child<QLineEdit>(dialog, "EditUploadServerpfad"), QStringLiteral("//a/b//"));
  auto* upload = Child<QCheckBox>(dialog, "CheckBox4");
  auto* css = Child<QCheckBox>(dialog, "CheckBox6");
  // The CheckBox6 box shows only while the upload box is checked.
  EXPECT_TRUE(css->isHidden());
  upload->click();
  EXPECT_FALSE(css->isHidden());

  Child<QPushButton>(dialog, "ButtonOk")->click();
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  const _cnfdat stored = StoredConfiguration();
  // The typed 0 minutes is saved as 60 seconds.
  EXPECT_EQ(stored.timer_sekunden, 60);
  EXPECT_EQ(FieldText(stored.indexdatei), "WexIndex.html");
  EXPECT_EQ(FieldText(stored.programmtitel), "Plakard ");
  // Values are saved normalised: the server keeps only the host before the slash, and "//a/b//"
  // becomes "/a/b".
  EXPECT_EQ(FieldText(stored.upload_server), "ftp.verein.de");
  EXPECT_EQ(FieldText(stored.upload_verzeichnis), "/a/b");
  EXPECT_EQ(stored.upload_aktiv, 0);  // no password
  EXPECT_EQ(FieldText(stored.ausgabepfad), "E:\\web");
  EXPECT_EQ(stored.seitenkette, 1);
  ActionList stored_list;
  ASSERT_TRUE(ReadActionList(stored_list, ctx.intdat.listenkennung, ctx.intdat.letzte_liste));
  // The entry keeps its file name but is moved into the new output path, joined with the
  // platform's separator.
  EXPECT_EQ(FieldText(stored_list.entries.at(0).dateiname),
            std::string("E:\\web") + static_cast<char>(fs::path::preferred_separator) + "Liste1.html");
}

TEST_F(SettingsDialogTest, edits_take_only_what_their_field_holds) {
  TWexGEinstellungenDlg dialog(ctx, start, dialogs, help);
  dialog.show();
  auto* password = Child<QLineEdit>(dialog, "EditUploadPw");
  Retype(password, QString(25, QLatin1Char('p')));
  // The password edit stops at 20 characters.
  EXPECT_EQ(password->text().size(), 20);
  auto* title = Child<QLineEdit>(dialog, "Edit6");
  Retype(title, QString::fromUtf8("Łódź Schützen"));
  // Ł and ź are refused because the code page lacks them, and the rest passes unchanged.
  EXPECT_EQ(title->text(), QString::fromUtf8("ód Schützen"));
  auto* change = Child<QLineEdit>(dialog, "EditWechselzeit");
  // The change-time edit is enabled only while the automatic page change box is checked.
  EXPECT_FALSE(change->isEnabled());
  Child<QCheckBox>(dialog, "CheckBoxAutoSeitenwechsel")->click();
  EXPECT_TRUE(change->isEnabled());
  Retype(change, QStringLiteral("1234"));
  // The change-time edit takes at most three digits.
  EXPECT_EQ(change->text(), QStringLiteral("123"));
}

TEST_F(SettingsDialogTest, cancel_keeps_the_change_time_left_and_writes_nothing) {
  TWexGEinstellungenDlg dialog(ctx, start, dialogs, help);
  dialog.show();
  // The dialog is made active so that focus changes and key presses act within it.
  QApplication::setActiveWindow(&dialog);
  Child<QCheckBox>(dialog, "CheckBoxAutoSeitenwechsel")->click();
  Child<QTabWidget>(dialog, "PageControl1")->setCurrentIndex(1);
  auto* change = Child<QLineEdit>(dialog, "EditWechselzeit");
  change->setFocus();
  Retype(change, QStringLiteral("25"));
  Retype(Child<QLineEdit>(dialog, "Edit6"), QStringLiteral("verworfen"));
  // Clicking "Abbrechen" takes the focus from the edit first: the edit is left and stores its value.
  QTest::mouseClick(Child<QPushButton>(dialog, "ButtonAbbruch"), Qt::LeftButton);
  // After the edit is left it shows 10, the value that reached the configuration in memory, not
  // the typed 25.
  EXPECT_EQ(change->text(), QStringLiteral("10"));
  EXPECT_EQ(dialog.result(), QDialog::Rejected);
  EXPECT_EQ(ctx.cnf.wechselzeit, 10);
  // The checkbox change stays in the configuration in memory even though the dialog was cancelled.
  EXPECT_EQ(ctx.cnf.auto_seitenwechsel, 1);
  EXPECT_EQ(FieldText(ctx.cnf.programmtitel), "Plakard 1");
  // Cancel writes no configuration file.
  EXPECT_FALSE(fs::exists(ctx.intdat.konfigurationsdatei));

  // The next show loads afresh but keeps the tab and the dialog's own box.
  auto* move = Child<QCheckBox>(dialog, "CheckBox3");
  move->click();
  dialog.show();
  EXPECT_EQ(Child<QLineEdit>(dialog, "Edit6")->text(), QStringLiteral("Plakard 1"));
  EXPECT_EQ(Child<QTabWidget>(dialog, "PageControl1")->currentIndex(), 1);
  EXPECT_FALSE(move->isChecked());
}

TEST_F(SettingsDialogTest, f1_and_the_help_button_show_the_topic_of_the_tab_and_browse_fills_the_edit) {
  TWexGEinstellungenDlg dialog(ctx, start, dialogs, help);
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  auto* tabs = Child<QTabWidget>(dialog, "PageControl1");
  // Tab 3 leads to the upload help topic and tab 0 to the paths and timer topic, in the order of
  // the recorded topics.
  tabs->setCurrentIndex(3);
  QTest::keyClick(&dialog, Qt::Key_F1);
  tabs->setCurrentIndex(0);
  Child<QPushButton>(dialog, "ButtonHilfe")->click();
  EXPECT_EQ(help.topics, (std::vector<std::string>{"WexPlakardEinstellungenUpload.html",
                                                   "WexPlakardEinstellungenPfadeTimer.html"}));

  // The folder dialog answers "C:\" once, and the edit shows it without the trailing backslash.
  dialogs.folderAnswers = {std::string("C:\\")};
  Child<QPushButton>(dialog, "Button2")->click();
  EXPECT_EQ(Child<QLineEdit>(dialog, "Edit1")->text(), QStringLiteral("C:"));
  // Button5 then leads to exactly one message, captioned "Fehler".
  Child<QPushButton>(dialog, "Button5")->click();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Fehler");
}

TEST(protocol_dialog, shows_every_row_and_aktualisieren_shows_the_runs_since) {
  test::RecordingUserInterface ui;
  platform::FixedClock clock{test::SampleTime()};
  Context ctx{ui, clock};
  test::FixedSystemInfo system;
  test::RecordingHelpViewer help;
  SetFieldText(ctx.cnf.programmtitel, "Schützenfest"_w);
  ctx.cnf.timer_sekunden = 300;
  ctx.intdat.startzeit = "9.12.2026,  7:05:09";

  TWexGProtokollDlg dialog(ctx, system, help);
  dialog.show();
  auto* list = Child<QTreeWidget>(dialog, "ListView1");
  // The dialog lists twelve rows, both at first show and after refreshing.
  ASSERT_EQ(list->topLevelItemCount(), 12);
  const auto row = [list](int i) {
    return list->topLevelItem(i)->text(0) + QLatin1Char('|') + list->topLevelItem(i)->text(1);
  };
  EXPECT_EQ(row(0), QStringLiteral("Programmstart:|9.12.2026,  7:05:09"));
  EXPECT_EQ(row(3), QString::fromUtf8("Programmname:|Schützenfest"));
  EXPECT_EQ(row(7), QStringLiteral("Upload:|nicht aktiviert"));
  // The 300-second timer is shown as 5 minutes.
  EXPECT_EQ(row(8), QStringLiteral("Timertakt:|5  Min."));
  EXPECT_EQ(row(11), QStringLiteral("seit Programmstart:|0"));

  // With the counter at 3, Aktualisieren shows 2 runs since start, one less than the counter.
  ctx.intdat.generierungszaehler = 3;
  Child<QPushButton>(dialog, "Button2")->click();
  ASSERT_EQ(list->topLevelItemCount(), 12);
  EXPECT_EQ(row(11), QStringLiteral("seit Programmstart:|2"));
  QTest::keyClick(&dialog, Qt::Key_F1);
  EXPECT_EQ(help.topics, std::vector<std::string>{"WexPlakardInhalt.html"});
}

TEST(info_dialog, shows_the_picture_the_version_and_the_makers_address) {
  test::RecordingHelpViewer help;
  TWexGhostInfoDlg dialog(help);
  dialog.show();
  EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Info WexPlakard.exe"));
  auto* picture = Child<QLabel>(dialog, "Image1");
  // The label and its pixmap are both 300 by 113 device-independent pixels, so the picture is
  // shown at its own size.
  EXPECT_EQ(picture->size(), QSize(300, 113));
  EXPECT_EQ(picture->pixmap().deviceIndependentSize().toSize(), QSize(300, 113));
  // The version line shows the program name and its version.
  EXPECT_EQ(Child<QLabel>(dialog, "Label1")->text(), QStringLiteral("WexPlakard.exe, Version 03/17"));
  EXPECT_TRUE(
      Child<QLabel>(dialog, "Label2")->text().contains(QStringLiteral("http://www.groebenfalter.de")));
  QTest::keyClick(&dialog, Qt::Key_F1);
  EXPECT_EQ(help.topics, std::vector<std::string>{"WexPlakardInhalt.html"});
}

}  // namespace
}  // namespace wex::ui
