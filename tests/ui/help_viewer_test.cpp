// The help window on the real help pages: topics, the contents one click away, and pages that hold together.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <filesystem>

#include "core/forms/settings_form.hpp"
#include "support/fakes.hpp"
#include "ui/platform/qt_help_viewer.hpp"

namespace wex::ui {
namespace {

// Builds the path from this source file's location at compile time, two folders up from tests/ui,
// so the tests read the program's own help pages; the source tree must still be at that path when
// the tests run.
QString HelpFolder() {
  return QString::fromStdString(
      (std::filesystem::path(__FILE__).parent_path() / ".." / ".." / "help").string());
}

// Takes the browser's current source URL as a local file and keeps only the file name, so the
// checks ignore the folder. Example: ".../help/WexPlakardInhalt.html" gives
// "WexPlakardInhalt.html".
std::string ShownPage(const QtHelpViewer& viewer) {
  return QFileInfo(viewer.window()->browser()->source().toLocalFile()).fileName().toStdString();
}

// Every topic the program asks for: the main window, the list entry dialog's six tabs, the four ranking
// settings dialogs and the settings dialog's five tabs.
std::vector<std::string> ProgramTopics() {
  std::vector<std::string> topics = {
      "WexPlakardInhalt.html",
      "WexPlakardListeneintragErgebnisseUnsortiert.html",
      "WexPlakardListeneintragBeteiligungen.html",
      "WexPlakardListeneintragEinzelwertungStd.html",
      "WexPlakardListeneintragEinzelwertungAlt.html",
      "WexPlakardListeneintragEinzelwertungDSB.html",
      "WexPlakardListeneintragMschwertung.html",
      "WexPlakardListeneintragEinzelwertungStdEstlg.html",
      "WexPlakardListeneintragEinzelwertungAltEstlg.html",
      "WexPlakardListeneintragEinzelwertungDSBEstlg.html",
      "WexPlakardListeneintragMschwertungEstlg.html",
  };
  // The settings tab topics come from the same function the settings form calls, so this list
  // follows any change there without being edited.
  for (int tab = 0; tab < forms::kSettingsTabCount; ++tab) topics.push_back(forms::SettingsHelpTopic(tab));
  return topics;
}

// A known topic must open the window on that page with a title built from it; each name in the
// loop must fall back to the contents page.
TEST(help_viewer, a_topic_shows_its_page_and_a_missing_one_the_contents) {
  QtHelpViewer viewer(nullptr, HelpFolder());
  viewer.ShowTopic("WexPlakardEinstellungenUpload.html");
  ASSERT_NE(viewer.window(), nullptr);
  EXPECT_TRUE(viewer.window()->isVisible());
  EXPECT_EQ(ShownPage(viewer), "WexPlakardEinstellungenUpload.html");
  EXPECT_EQ(viewer.window()->windowTitle().toStdString(), "WexPlakard - Hilfe: Einstellungen: Upload");

  // The cases are a name with no file, a path leading out of the folder, an empty name and a bare
  // file name that is not a help page.
  for (const char* missing : {"GibtEsNicht.html", "../CMakeLists.txt", "", "CMakeLists.txt"}) {
    // A different page is shown first each time, so landing on the contents is a real change and
    // not left over from the previous case.
    viewer.ShowTopic("WexPlakardEinstellungenCSS.html");
    viewer.ShowTopic(missing);
    EXPECT_EQ(ShownPage(viewer), "WexPlakardInhalt.html") << missing;
  }

  // The contents are one click away from any page.
  viewer.ShowTopic("WexPlakardListeneintragMschwertungEstlg.html");
  // The button is looked up by its object name, so renaming it in the viewer breaks this test.
  viewer.window()->findChild<QPushButton*>(QStringLiteral("ButtonInhalt"))->click();
  EXPECT_EQ(ShownPage(viewer), "WexPlakardInhalt.html");
  auto* back = viewer.window()->findChild<QPushButton*>(QStringLiteral("ButtonZurueck"));
  // The back button is enabled because the page shown before the contents is in the browser's
  // history; one click returns to it.
  EXPECT_TRUE(back->isEnabled());
  back->click();
  EXPECT_EQ(ShownPage(viewer), "WexPlakardListeneintragMschwertungEstlg.html");
}

// Reproduces help requested while a modal dialog is up: the help window must still take clicks,
// and closing the dialog must leave it open under the main window.
TEST(help_viewer, help_asked_from_a_modal_dialog_takes_clicks_and_stays_open_after_the_dialog) {
  QWidget main;
  main.show();
  QtHelpViewer viewer(&main, HelpFolder());
  // The window exists before the modal dialog does, which is the case where it could be left
  // blocked.
  viewer.ShowTopic("WexPlakardInhalt.html");  // already open from the main window
  QDialog dialog(&main);
  // Modality is set by hand instead of calling exec(), whose nested event loop would stop the test
  // here.
  dialog.setWindowModality(Qt::ApplicationModal);  // as exec() shows it
  dialog.show();
  // If the dialog were not the active modal widget, the click below would prove nothing about
  // blocking.
  ASSERT_EQ(QApplication::activeModalWidget(), &dialog);

  viewer.ShowTopic("WexPlakardEinstellungenCSS.html");
  // Clicked through the window system, where a window blocked by a modal dialog gets no clicks.
  auto* contents = viewer.window()->findChild<QPushButton*>(QStringLiteral("ButtonInhalt"));
  // The click goes through the window handle, so Qt's modal blocking applies to it; calling
  // click() on the button would skip that. The point is the button's centre mapped into window
  // coordinates.
  QTest::mouseClick(viewer.window()->windowHandle(), Qt::LeftButton, {},
                    contents->mapTo(viewer.window(), contents->rect().center()));
  EXPECT_EQ(ShownPage(viewer), "WexPlakardInhalt.html");

  // After the dialog is rejected, the help window keeps its parent, stays visible and still shows
  // the page the click chose.
  dialog.done(QDialog::Rejected);
  EXPECT_EQ(viewer.window()->parentWidget(), &main);
  EXPECT_TRUE(viewer.window()->isVisible());
  EXPECT_EQ(ShownPage(viewer), "WexPlakardInhalt.html");
}

// An empty temporary folder stands for missing help pages; the browser must show a not-found text
// instead of crashing or staying empty.
TEST(help_viewer, without_its_pages_the_window_says_so_instead_of_failing) {
  test::TempDir empty;
  QtHelpViewer viewer(nullptr, QString::fromStdString(empty.str()));
  viewer.ShowTopic("WexPlakardInhalt.html");
  EXPECT_TRUE(viewer.window()->browser()->toPlainText().contains(QStringLiteral("Hilfe nicht gefunden")));
}

// Reads every topic file as UTF-8 and requires a German html tag, a non-empty title and that each
// local link names a file in the help folder.
TEST(help_pages, every_topic_of_the_program_has_a_titled_german_page_whose_links_lead_to_pages) {
  const QDir folder(HelpFolder());
  const QRegularExpression title(QStringLiteral("<title>([^<]+)</title>"));
  // Group 1 takes the href value up to the first quote or '#', so "Seite.html#teil" gives
  // "Seite.html"; an href that starts with '#' does not match at all, so links within a page are
  // not checked.
  const QRegularExpression link(QStringLiteral("href=\"([^\"#]+)[^\"]*\""));
  for (const std::string& topic : ProgramTopics()) {
    QFile page(folder.filePath(QString::fromStdString(topic)));
    // An ASSERT here ends the whole test at the first topic without a page.
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << topic;
    const QString html = QString::fromUtf8(page.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("<html lang=\"de\">"))) << topic;
    EXPECT_TRUE(title.match(html).hasMatch()) << topic;
    for (auto it = link.globalMatch(html); it.hasNext();) {
      const QString target = it.next().captured(1);
      // External links are skipped; only targets inside the folder are checked.
      if (target.startsWith(QStringLiteral("http"))) continue;
      EXPECT_TRUE(QFileInfo(folder.filePath(target)).isFile())
          << topic << " links to " << target.toStdString();
    }
  }
}

}  // namespace
}  // namespace wex::ui
