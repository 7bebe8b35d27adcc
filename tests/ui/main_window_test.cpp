// The main window on the demo competition, driven by its keys and named actions on the offscreen platform:
// pages written by F6, the timer by F7, entries removed and moved, the upload to a real FTP server on
// loopback with its progress dialog, cancel and the error countdown, and the message loop's guard.
#include "ui/main_window.hpp"

#include <gtest/gtest.h>

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <condition_variable>
#include <filesystem>
#include <mutex>

#include "cli/demo.hpp"
#include "core/actionlist/action_list_file.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/curl_ftp_client.hpp"
#include "core/platform/files.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#include "support/ftp_server.hpp"
#include "support/main_window_fakes.hpp"
#include "ui/application.hpp"
#include "ui/demo_window.hpp"
#include "ui/platform/qt_text.hpp"
#include "ui/widgets/tool_icons.hpp"

namespace wex::ui {
namespace {

namespace fs = std::filesystem;

// Upper bound in milliseconds for each QTest::qWaitFor below; a wait ends as soon as its condition
// holds, so this only limits how long a hung upload or dialog can stall a test.
constexpr int kWaitMs = 20000;

// A real FTP client whose transfer of one chosen file waits until the upload is aborted: the test
// can press "Abbrechen" while that file is being sent.
class HeldFtpClient : public platform::FtpClient {
 public:
  // The held name is compared with the host file name given to Store, not with the local path.
  explicit HeldFtpClient(std::string heldFile) : held_(std::move(heldFile)) {}
  bool Connect(const std::string& host, int port, const std::string& user,
               const std::string& password) override {
    // Connect, ChangeDirectory, Close and LastError pass straight to the wrapped client, so login
    // and directory failures behave as they do with the real client.
    return real_.Connect(host, port, user, password);
  }
  bool ChangeDirectory(const std::string& directory) override { return real_.ChangeDirectory(directory); }
  bool Store(const std::string& localFile, const std::string& hostFileName,
             const TransferProgress& progress) override {
    // For the held name Store blocks until Abort sets the flag; the predicate form of wait ignores
    // spurious wakeups and returns at once if Abort has already run.
    if (hostFileName == held_) {
      std::unique_lock lock(mutex_);
      aborted_.wait(lock, [this] { return abort_; });
      // The held file is reported as not sent; any other file goes through the real client.
      return false;
    }
    return real_.Store(localFile, hostFileName, progress);
  }
  void Abort() override {
    {
      // The flag is set under the mutex before the notify, so a Store that is about to wait cannot
      // miss the wakeup; the wrapped client's Abort is called afterwards as well.
      std::lock_guard lock(mutex_);
      abort_ = true;
    }
    aborted_.notify_all();
    real_.Abort();
  }
  void Close() override { real_.Close(); }
  std::string LastError() const override { return real_.LastError(); }

 private:
  platform::CurlFtpClient real_;
  std::string held_;
  std::mutex mutex_;
  std::condition_variable aborted_;
  // Nothing resets this flag, so once set, every later Store of the held file returns false
  // without waiting.
  bool abort_ = false;
};

// Fixture on the demo competition read from its legacy files; the helpers find widgets and actions
// on the window by object name.
class main_window : public DemoWindowTest {
 protected:
  main_window() : DemoWindowTest(sample::DataSource::LegacyFiles) {}

  template <typename T>
  T* Find(const char* name) const {
    // findChild searches all descendants; a missing name is recorded as a failure with that name,
    // and the null pointer is still returned.
    T* found = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }

  // Text of one status-bar panel; for example "StatusBarQuellePanel1" reads "Gen: 0" before any
  // run.
  QString Panel(const char* name) const { return Find<QLabel>(name)->text(); }

  QStringList Rows() const {
    QStringList rows;
    auto* list = Find<QTreeWidget>("ListView1");
    // First-column text of each top-level row, in display order, so list edits can be compared as
    // whole string lists.
    for (int i = 0; i < list->topLevelItemCount(); ++i) rows << list->topLevelItem(i)->text(0);
    return rows;
  }

  // The click goes to the window itself, where shortcuts such as F6 and F7 take effect.
  void Press(Qt::Key key) { QTest::keyClick(window.get(), key); }

  // Directory in the demo tree where generated pages are written.
  fs::path Output() const { return demo / "ausgabe"; }
};

// The demo window is checked straight after Show, before any key is pressed, so every count and
// panel reads its starting value.
TEST_F(main_window, starts_on_the_demo_with_its_title_list_status_bars_and_named_controls) {
  TForm1& w = Show();
  EXPECT_EQ(w.windowTitle(), QString::fromUtf8("WexPlakard Demo - Schützengesellschaft Edelweiß Oberau"));
  EXPECT_EQ(Find<QGroupBox>("GroupBox1")->title(), "Wettbewerb");
  EXPECT_TRUE(
      Find<QLabel>("Label1")->text().startsWith(QString::fromUtf8("Schützengesellschaft Edelweiß Oberau\n")));
  // One row for each entry of the loaded action list.
  EXPECT_EQ(Rows().size(), static_cast<int>(ctx.actions.entries.size()));
  // The first demo entry is marked, so its row shows checked.
  EXPECT_EQ(Find<QTreeWidget>("ListView1")->topLevelItem(0)->checkState(0), Qt::Checked);
  // The source panel names the demo's data directory, converted with the same Qt text conversion
  // as the window.
  EXPECT_EQ(Panel("StatusBarQuellePanel0"), ToQt("Quelle: " + (demo / "daten").string()));
  EXPECT_EQ(Panel("StatusBarQuellePanel1"), "Gen: 0");
  EXPECT_EQ(Panel("StatusBarZielPanel1"), "Timer:  1 Min.(AUS)");
  EXPECT_EQ(Panel("StatusBarUploadPanel0"), "Upload:");
  EXPECT_EQ(Panel("StatusBarUploadPanel1"), "nicht aktiviert!");
  EXPECT_EQ(Find<QAction>("MenuGenerieren")->text(), "Generieren F6");
  EXPECT_EQ(Find<QAction>("MenuTimer")->text(), "Timer Start F7");
  EXPECT_EQ(ctx.intdat.startzeit, "9.12.2026,  7:05:09");

  // Expected tooltip and shortcut for each named action; an empty key sequence means the action
  // has no shortcut.
  struct Action {
    const char* name;
    const char* hint;
    QKeySequence key;
  };
  for (const Action& a : {Action{"ActionListeNeu", "Neue Aktionsliste", {}},
                          Action{"ActionListeOeffnen", "Aktionsliste öffnen", {}},
                          Action{"ActionListeSaveUnter", "Aktionsliste speichern unter..", {}},
                          Action{"ActionExit", "Programm beenden F2", Qt::Key_F2},
                          Action{"ActionNeuerEintrag", "Neuer Listeneintrag", Qt::Key_F3},
                          Action{"ActionBearbeiten", "Listeneintrag bearbeiten", Qt::Key_F4},
                          Action{"ActionEntfernen", "Listeneintrag entfernen", Qt::Key_F5},
                          Action{"ActionAb", "Eintrag eine Zeile nach unten verschieben", {}},
                          Action{"ActionAuf", "Eintrag eine Zeile nach oben verschieben", {}},
                          Action{"ActionGenerieren", "markierte Dateien erstellen", Qt::Key_F6},
                          Action{"ActionTimer", "Timer Start/Stop", Qt::Key_F7},
                          Action{"ActionEinstellungen", "Einstellungen der aktuellen Aktionsliste", {}},
                          Action{"ActionInfo", "Info", {}}, Action{"ActionHilfe", "Hilfe", Qt::Key_F1}}) {
    const QAction* action = Find<QAction>(a.name);
    // A missing action has already been reported by Find, so the loop skips it rather than use a
    // null pointer.
    if (!action) continue;
    EXPECT_EQ(action->toolTip(), QString::fromUtf8(a.hint)) << a.name;
    EXPECT_EQ(action->shortcut(), a.key) << a.name;
  }
  // Delete is a second shortcut for removing an entry next to F5, which is why Del removes the
  // selected row in the later test.
  EXPECT_TRUE(Find<QAction>("ActionEntfernen")->shortcuts().contains(QKeySequence(Qt::Key_Delete)));

  // Ten buttons with pictures after the exit button's separator, in the order of the commands.
  QStringList buttons;
  for (QAction* action : Find<QToolBar>("ToolBar1")->actions()) {
    // Separators are recorded as "|", so the expected list also fixes where the gap sits.
    buttons << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
    if (!action->isSeparator()) {
      EXPECT_FALSE(action->icon().isNull()) << action->objectName().toStdString();
    }
  }
  EXPECT_EQ(buttons, QStringList({"ActionExit", "|", "ActionNeuerEintrag", "ActionBearbeiten",
                                  "ActionEntfernen", "ActionAb", "ActionAuf", "ActionGenerieren",
                                  "ActionTimer", "ActionInfo", "ActionHilfe"}));
  // The three individual print actions exist but are hidden.
  for (const char* name : {"DruckenIndividuell1", "DruckenIndividuell2", "DruckenIndividuell3"})
    EXPECT_FALSE(Find<QAction>(name)->isVisible()) << name;
}

TEST_F(main_window, f6_writes_the_pages_and_counts_the_run) {
  Show();
  // Ensures the page checked below is written by this press and was not there before it.
  ASSERT_FALSE(fs::exists(Output() / "WexErg1.html"));
  Press(Qt::Key_F6);
  for (const char* page : {"WexIndex.html", "WexErg1.html", "WexErg8.html", "WexErg9.txt", "Plakard.js"})
    EXPECT_TRUE(fs::exists(Output() / page)) << page;
  EXPECT_EQ(Panel("StatusBarQuellePanel1"), "Gen: 1");
  // The stored counter runs one ahead of the panel: it reads 2 after the first run, which the
  // panel shows as "Gen: 1".
  EXPECT_EQ(ctx.intdat.generierungszaehler, 2);
}

TEST_F(main_window, f7_starts_the_timer_with_a_run_and_stops_it_again) {
  Show();
  Press(Qt::Key_F7);
  // Starting the timer also runs one generation at once, shown by "Gen: 1" and the written page;
  // the interval is the configured 60 seconds in milliseconds.
  EXPECT_TRUE(window->timer().Running());
  EXPECT_EQ(window->timer().qtimer().interval(), 60000);
  EXPECT_TRUE(Find<QAction>("ActionTimer")->isChecked());
  EXPECT_EQ(Find<QAction>("MenuTimer")->text(), "Timer Stop F7");
  // While running, the panel gives seconds; when stopped it gives minutes, here " 1 Min." for the
  // same 60 seconds.
  EXPECT_EQ(Panel("StatusBarZielPanel1"), "Timer: 60 Sek.(EIN)");
  EXPECT_EQ(Panel("StatusBarQuellePanel1"), "Gen: 1");
  EXPECT_TRUE(fs::exists(Output() / "WexErg1.html"));

  Press(Qt::Key_F7);
  EXPECT_FALSE(window->timer().Running());
  EXPECT_FALSE(Find<QAction>("ActionTimer")->isChecked());
  EXPECT_EQ(Find<QAction>("MenuTimer")->text(), "Timer Start F7");
  EXPECT_EQ(Panel("StatusBarZielPanel1"), "Timer:  1 Min.(AUS)");
  // Stopping also clears the timer flag in the configuration.
  EXPECT_EQ(ctx.cnf.timer_ein, 0);
}

TEST_F(main_window, del_removes_the_selected_entry_and_the_move_actions_reorder_the_list) {
  Show();
  const QStringList before = Rows();
  auto* list = Find<QTreeWidget>("ListView1");
  // The second row is selected so that Del removes an entry from the middle of the list.
  list->setCurrentItem(list->topLevelItem(1));
  Press(Qt::Key_Delete);
  QStringList expected = before;
  expected.removeAt(1);
  EXPECT_EQ(Rows(), expected);
  EXPECT_EQ(ctx.actions.entries.size(), static_cast<std::size_t>(expected.size()));
  // The saved action list is expected to be 68 bytes plus one _listdat record for each remaining
  // entry, so its size shows that the removal reached the file.
  EXPECT_EQ(fs::file_size(demo / "Plakard.plk"), 68 + expected.size() * sizeof(_listdat));
  // After the removal the selection stays at index 1, now on the row that was third.
  EXPECT_EQ(list->currentItem(), list->topLevelItem(1));

  Find<QAction>("ActionAuf")->trigger();  // row 1 moves to the top
  expected.swapItemsAt(0, 1);
  EXPECT_EQ(Rows(), expected);
  // The selection follows the moved entry to the top.
  EXPECT_EQ(list->currentItem(), list->topLevelItem(0));
  // With the selected entry at the top, the menu's move-up entry is disabled.
  EXPECT_FALSE(Find<QAction>("MenuEintragAuf")->isEnabled());
  // The row text is the entry's two text fields joined by one space, so this shows the entries
  // themselves were reordered and not only the view.
  EXPECT_EQ(
      ToQt(FieldText(ctx.actions.entries[0].text1)) + " " + ToQt(FieldText(ctx.actions.entries[0].text2)),
      expected[0]);

  // Moving down puts the entry back, so swapping the same pair again restores the expectation.
  Find<QAction>("ActionAb")->trigger();
  expected.swapItemsAt(0, 1);
  EXPECT_EQ(Rows(), expected);
}

TEST_F(main_window, an_empty_list_leaves_f6_and_the_entry_commands_disabled) {
  // The entries are cleared before Show, so the window starts with an empty list.
  ctx.actions.entries.clear();
  Show();
  for (const char* name : {"ActionEntfernen", "ActionBearbeiten", "ActionGenerieren", "ActionTimer",
                           "MenuGenerieren", "MenuTimer", "MenuEintragEntfernen"})
    EXPECT_FALSE(Find<QAction>(name)->isEnabled()) << name;
  // Adding an entry stays possible on an empty list.
  EXPECT_TRUE(Find<QAction>("ActionNeuerEintrag")->isEnabled());
  // F6 writes nothing and the panel stays at "Gen: 0".
  Press(Qt::Key_F6);
  EXPECT_FALSE(fs::exists(Output() / "WexIndex.html"));
  EXPECT_EQ(Panel("StatusBarQuellePanel1"), "Gen: 0");
}

TEST_F(main_window, f1_to_f5_run_help_exit_new_edit_and_remove) {
  Show();
  Press(Qt::Key_F1);
  // F1 opens the help contents topic through the recording help viewer.
  EXPECT_EQ(help.topics, std::vector<std::string>{"WexPlakardInhalt.html"});
  Press(Qt::Key_F3);
  Press(Qt::Key_F4);
  // F3 and F4 reach the dialog seam, which records in order which dialog was asked for.
  EXPECT_EQ(dialogs.opened, (std::vector<std::string>{"entry new", "entry edit"}));
  const int rows = static_cast<int>(Rows().size());
  Press(Qt::Key_F5);
  EXPECT_EQ(Rows().size(), rows - 1);
  // Row 0 is unchecked before exit; after F2 the entry's markiert field reads 0, so the check
  // state reaches the action list.
  Find<QTreeWidget>("ListView1")->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
  Press(Qt::Key_F2);
  // F2 closes the window.
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(ctx.actions.entries[0].markiert, 0);
}

// The demo's pages uploaded to a real FTP server on loopback while the window stays responsive.
class main_window_upload : public main_window {
 protected:
  void SetUp() override {
    main_window::SetUp();
    // Creates the directory that the configured upload directory "/ergebnisse" names, under the
    // server's root.
    fs::create_directory(server / "ergebnisse");
    // The server runs on loopback with its own user, password and root directory; if it failed to
    // start, the assertion stops the setup.
    ftp = std::make_unique<test::LoopbackFtpServer>("verein", "geheim", server.path());
    ASSERT_TRUE(ftp->ok()) << ftp->error();
    // The server field holds the host and the port joined by a colon, using the port the server
    // actually got.
    SetFieldText(ctx.cnf.upload_server, "127.0.0.1:" + std::to_string(ftp->port()));
    SetFieldText(ctx.cnf.upload_benutzer, "verein");
    SetFieldText(ctx.cnf.upload_passwort, "geheim");
    SetFieldText(ctx.cnf.upload_verzeichnis, "/ergebnisse");
    // With upload enabled, F6 generates the pages and then uploads them.
    ctx.cnf.upload_aktiv = 1;
  }

  // Declared before ftp, so the server object is destroyed before its root directory is removed.
  test::TempDir server;
  std::unique_ptr<test::LoopbackFtpServer> ftp;
};

TEST_F(main_window_upload, f6_sends_the_pages_to_the_server_while_the_progress_dialog_shows_each_file) {
  Show();
  // With upload active, the menu text names both steps.
  EXPECT_EQ(Find<QAction>("MenuGenerieren")->text(), "Generieren und Uploaden F6");
  // The upload panel shows the host with its port, followed by the directory.
  EXPECT_EQ(Panel("StatusBarUploadPanel1"), ToQt("127.0.0.1:" + std::to_string(ftp->port()) + "/ergebnisse"));
  // The progress dialog exists before any upload, so its widgets can be hooked before F6.
  TWexGUploadDlg* dialog = window->uploadView().progressDialog();
  QStringList filesShown;
  int maximum = 0;
  auto* label = dialog->findChild<QLabel*>("LabelDatei");
  auto* bar = dialog->findChild<QProgressBar*>("ProgressBarUpload");
  // Records the file label at every move of the bar, together with the bar's maximum, to see which
  // files the dialog showed.
  QObject::connect(bar, &QProgressBar::valueChanged, [&] {
    filesShown << label->text();
    maximum = bar->maximum();
  });

  Press(Qt::Key_F6);
  // Both conditions must hold, because the job ending alone does not prove the dialog has closed.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !job.Running() && !dialog->isVisible(); }, kWaitMs));

  EXPECT_EQ(dialog->windowTitle(), "Ftp-Upload");
  EXPECT_EQ(dialog->findChild<QGroupBox*>("GroupBoxUpload")->title(), Panel("StatusBarUploadPanel1"));
  EXPECT_EQ(dialog->result(), QDialog::Accepted);
  // A finished upload leaves the bar full.
  EXPECT_EQ(bar->value(), bar->maximum());
  EXPECT_GE(maximum, 10);  // index page, script, the eight HTML lists and the refresh counter
  for (const char* shown : {"WexIndex.html", "Plakard.js", "WexErg1.html", "WexErg8.html"})
    EXPECT_TRUE(filesShown.contains(shown)) << shown;
  // Each uploaded page has the same bytes as the local one.
  for (const char* page : {"WexIndex.html", "Plakard.js", "WexErg1.html", "WexErg8.html"})
    EXPECT_EQ(test::ReadAll(server / "ergebnisse" / page), test::ReadAll(Output() / page)) << page;
  // WexErg9.txt is written locally, as the F6 test shows, but it is not uploaded.
  EXPECT_FALSE(fs::exists(server / "ergebnisse" / "WexErg9.txt"));
  EXPECT_EQ(Panel("StatusBarQuellePanel1"), "Gen: 1");
  // A successful upload shows no message to the user.
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(main_window_upload, abbrechen_stops_the_upload_at_once) {
  // The client stalls on WexErg2.html, so WexErg1.html is already on the server when the upload is
  // cancelled, and WexErg3.html never arrives.
  WindowUploadJob heldJob([] { return std::make_unique<HeldFtpClient>("WexErg2.html"); });
  UploadJob& held = heldJob.job();
  // A new window replaces the fixture's, built on the held job instead of the fixture's job.
  window =
      std::make_unique<TForm1>(ctx, start, forms::MainWindowSeams{files, help, clipboard, dialogs}, held);
  window->show();
  // The generate command runs directly, without a key press.
  window->form().GenerateCommand();
  TWexGUploadDlg* dialog = window->uploadView().progressDialog();
  auto* label = dialog->findChild<QLabel*>("LabelDatei");
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return dialog->isVisible() && label->text() == "WexErg2.html"; }, kWaitMs));
  const int position = dialog->findChild<QProgressBar*>("ProgressBarUpload")->value();
  // The bar has already moved past the files sent before the held one.
  EXPECT_GT(position, 0);

  // A tick while the files go out must not start a run that would rewrite them.
  ctx.intdat.generierung_erzwingen = true;
  window->form().TimerTick();
  // The counter is still 2 from the single run, so the forced tick started no second run.
  EXPECT_EQ(ctx.intdat.generierungszaehler, 2);

  QTest::mouseClick(dialog->findChild<QPushButton*>("ButtonUploadAbbrechen"), Qt::LeftButton);
  // The dialog hides on the click itself, before the background job has ended.
  EXPECT_FALSE(dialog->isVisible());
  // Abort releases the held Store, so the job can end.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !held.Running(); }, kWaitMs));
  EXPECT_EQ(dialog->result(), QDialog::Rejected);
  EXPECT_TRUE(fs::exists(server / "ergebnisse" / "WexErg1.html"));
  EXPECT_FALSE(fs::exists(server / "ergebnisse" / "WexErg3.html"));
  QCoreApplication::processEvents();
  EXPECT_FALSE(dialog->isVisible());  // late reports of the cancelled upload do not open it again
  // The window was built on heldJob's job, so it is destroyed here while heldJob still exists.
  window.reset();
}

TEST_F(main_window_upload, closing_the_window_during_an_upload_ends_it_promptly) {
  WindowUploadJob heldJob([] { return std::make_unique<HeldFtpClient>("WexErg1.html"); });
  UploadJob& held = heldJob.job();
  window =
      std::make_unique<TForm1>(ctx, start, forms::MainWindowSeams{files, help, clipboard, dialogs}, held);
  window->show();
  window->form().GenerateCommand();
  // A visible dialog means the upload is running and held on the very first page.
  ASSERT_TRUE(QTest::qWaitFor([&] { return window->uploadView().progressDialog()->isVisible(); }, kWaitMs));
  window.reset();  // the held transfer would never end by itself
  // The held Store returns only after Abort, so the job having ended shows that destroying the
  // window aborted it.
  EXPECT_FALSE(held.Running());
}

TEST_F(main_window_upload, a_failed_login_shows_the_countdown_dialog_without_holding_the_upload) {
  // The wrong password makes the login on the loopback server fail.
  SetFieldText(ctx.cnf.upload_passwort, "falsch");
  Show();
  TUploadErrorDlg* error = window->uploadView().errorDialog();
  // A 5 ms tick lets the countdown close the dialog by itself within the wait.
  error->SetTickInterval(5);
  Press(Qt::Key_F6);
  ASSERT_TRUE(QTest::qWaitFor([&] { return error->isVisible(); }, kWaitMs));
  EXPECT_FALSE(job.Running());  // the upload ended; only the dialog waits
  EXPECT_EQ(error->windowTitle(), "Fehler");
  EXPECT_EQ(error->findChild<QLabel*>("LabelFehler")->text(), "Konnte keine Verbindung herstellen!");
  // The progress dialog is not left open beside the error dialog.
  EXPECT_FALSE(window->uploadView().progressDialog()->isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !error->isVisible(); }, kWaitMs));
  // Closing on the countdown counts as accepted.
  EXPECT_EQ(error->result(), QDialog::Accepted);
}

TEST(upload_error_dialog, counts_down_on_its_button_and_closes_itself) {
  TUploadErrorDlg dialog(nullptr);
  // With zero seconds, Open returns false and shows nothing.
  EXPECT_FALSE(dialog.Open("Fehler beim Wechseln des FTP-Verzeichnisses !", "Fehler", 0));
  EXPECT_FALSE(dialog.isVisible());

  // Second by second, as the user sees the button: 3 at the start and after the first second.
  auto* button = dialog.findChild<QPushButton*>("ButtonFehlerOk");
  ASSERT_TRUE(dialog.Open("Fehler beim Wechseln des FTP-Verzeichnisses !", "Fehler", 3));
  QStringList captions{button->text()};
  // The loop stops once a Tick has closed the dialog, or at ten captions in case the countdown
  // never ends.
  while (dialog.isVisible() && captions.size() < 10) {
    dialog.Tick();
    captions << button->text();
  }
  // For 3 seconds: the start caption shows 3, the first tick still shows 3, the next two show 2
  // and 1, and the fourth tick closes the dialog, leaving 1 on the button.
  EXPECT_EQ(captions, QStringList({"&OK (Abbruch nach 3 Sek.)", "&OK (Abbruch nach 3 Sek.)",
                                   "&OK (Abbruch nach 2 Sek.)", "&OK (Abbruch nach 1 Sek.)",
                                   "&OK (Abbruch nach 1 Sek.)"}));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  // On its own timer, shortened here.
  dialog.SetTickInterval(5);
  ASSERT_TRUE(dialog.Open("Konnte keine Verbindung herstellen!", "Fehler", 3));
  EXPECT_TRUE(dialog.isVisible());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.isVisible(); }, kWaitMs));
  EXPECT_EQ(dialog.result(), QDialog::Accepted);

  // The user need not wait.
  ASSERT_TRUE(dialog.Open("Konnte keine Verbindung herstellen!", "Fehler", 30));
  // Clicking OK during a 30-second countdown closes the dialog at once, and this also counts as
  // accepted.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(tool_pictures, the_ten_drawn_pictures_are_distinct_and_sharp_at_any_size) {
  // Every picture is rendered at two sizes, and both renderings must keep the requested pixel
  // size.
  for (const int side : {28, 42}) {
    std::vector<QImage> images;
    // Goes through every enum value from 0 up to and including ToolPicture::Help.
    for (int i = 0; i <= static_cast<int>(ToolPicture::Help); ++i) {
      QImage image = DrawnToolIcon(static_cast<ToolPicture>(i)).pixmap(side, side).toImage();
      ASSERT_EQ(image.size(), QSize(side, side));
      int opaque = 0;
      for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) opaque += qAlpha(image.pixel(x, y)) > 128;
      // More than an eighth of the area must be covered; for example, more than 98 of the 784
      // pixels at 28.
      EXPECT_GT(opaque, side * side / 8) << "picture " << i << " at " << side;
      // Each picture must differ from every earlier picture at the same size.
      for (const QImage& other : images) EXPECT_NE(image, other) << "picture " << i << " at " << side;
      images.push_back(image);
    }
  }
  EXPECT_FALSE(ProgramIcon().pixmap(64, 64).isNull());
}

TEST(message_loop, an_exception_in_an_event_is_shown_with_its_text_and_the_program_goes_on) {
  struct Thrower : QObject {
    // Every event delivered to this object throws.
    bool event(QEvent*) override { throw std::runtime_error("Datei nicht lesbar"); }
  };
  // The cast relies on the test program's application object being a WexApplication.
  auto* app = static_cast<WexApplication*>(QCoreApplication::instance());
  QStringList shown;
  // Reports are collected in a list rather than shown.
  app->SetExceptionReport([&](const QString& text) { shown << text; });
  Thrower thrower;
  QEvent event(QEvent::User);
  // A sent event that throws comes back as not handled, and its text is reported.
  EXPECT_FALSE(QCoreApplication::sendEvent(&thrower, &event));
  // A posted event goes through the event loop and is reported in the same way.
  QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  // The report is cleared before shown and thrower go out of scope.
  app->SetExceptionReport({});
  EXPECT_EQ(shown, QStringList({"Datei nicht lesbar", "Datei nicht lesbar"}));
}

}  // namespace
}  // namespace wex::ui
