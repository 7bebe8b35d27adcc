// The generation run into a real output folder, the writer of each kind, and the complete output.
#include "core/output/generation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#if defined(__linux__)
#include <sys/inotify.h>
#include <unistd.h>
#endif

#include "core/competition/fixed_text.hpp"
#include "core/cycle/upload.hpp"
#include "core/output/companion_files.hpp"
#include "core/output/frame.hpp"
#include "core/output/individual_lists.hpp"
#include "core/output/team_lists.hpp"
#include "core/output/writers.hpp"
#include "core/platform/cp1252.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"

namespace wex {
namespace {

namespace fs = std::filesystem;

// Runs the whole generation into a temporary output folder and checks what lands there: companion
// files copied or written from the start folder, each marked list through its writer, the refresh
// counter file, the upload callback, the busy indicator and the messages shown. Further tests
// check how a list kind picks its writer and how the complete output joins the marked lists under
// one head and foot, and how it is saved or copied. The fixture makes a start folder with a logo
// and an info page source, an empty output folder, and settings for an index page, a page chain
// and a change time of 1. Entries run in the order Add appends them, and each list links to the
// next marked one.
struct GenerationTest : ::testing::Test, test::ContextFixture<> {
  test::TempDir dir;
  fs::path start = dir / "start";
  fs::path out = dir / "out";

  GenerationTest() {
    fs::create_directories(start);
    fs::create_directories(out);
    test::WriteAll(start / "Logo.png", "logo");
    // The info page source: a successful run writes its own text over the copy in the output
    // folder, a failed run leaves the plain copy.
    test::WriteAll(start / "groebenfalter.html", "info source");
    ctx.intdat.startverzeichnis = start.string();
    SetFieldText(ctx.competition.config.kennung, "TARVISCO_DATEI V1199 GROEBENFALTER");
    SetFieldText(ctx.competition.config.veranstalter, "SV Tell");
    SetFieldText(ctx.competition.config.wettbewerb1, "Königsschießen"_w);
    SetFieldText(ctx.cnf.ausgabepfad, out.string());
    SetFieldText(ctx.cnf.indexdatei, "WexIndex.html");
    ctx.cnf.index_erstellen = 1;
    ctx.cnf.seitenkette = 1;
    ctx.cnf.wechselzeit = 1;
  }

  // Builds an entry of the given kind with the first target and every class chosen, stores a copy
  // in the action list and returns a reference to that stored copy, so changes made through it
  // reach the run. The reference stays valid only until the next Add, because push_back may move
  // the vector's elements.
  _listdat& Add(int art, bool marked, const fs::path& file, const char* text1 = "Liste") {
    _listdat e{};
    e.art = static_cast<std::int8_t>(art);
    e.markiert = marked ? 1 : 0;
    e.scheibe_gewaehlt[0] = 1;
    for (auto& k : e.klasse_gewaehlt) k = 1;
    SetFieldText(e.dateiname, file.string());
    SetFieldText(e.text1, text1);
    ctx.actions.entries.push_back(e);
    return ctx.actions.entries.back();
  }

  // The list text the writer gives for the entry as the run left it (with its next page set).
  std::string ListOf(std::size_t index) { return WriteList(ctx, ctx.actions.entries[index]); }
};

// Even with no marked entry a run writes the logo, index page, counter file, script file and info
// page, skips the unmarked list, calls the upload callback once because upload is on, and raises
// the generation counter from 1 to 2. The busy indicator begins and ends once, and no message
// appears.
TEST_F(GenerationTest, run_without_marked_entry_writes_companion_files_and_counts_up) {
  Add(kKindStandard, false, out / "Einzel.html");
  ctx.cnf.upload_aktiv = 1;
  int uploads = 0;

  EXPECT_TRUE(GenerateAll(ctx, [&] { ++uploads; }));

  EXPECT_EQ(test::ReadAll(out / "Logo.png"), "logo");
  EXPECT_EQ(test::ReadAll(out / "WexIndex.html"), IndexPageText(ctx, (out / "WexIndex.html").string()));
  EXPECT_EQ(test::ReadAll(out / "Refreshindex.txt"), "1");
  EXPECT_EQ(test::ReadAll(out / "Plakard.js"), ScriptFileText());
  EXPECT_EQ(test::ReadAll(out / "groebenfalter.html"), InfoPageText(ctx));  // the copy, rewritten
  EXPECT_FALSE(fs::exists(out / "Einzel.html"));
  EXPECT_EQ(uploads, 1);
  EXPECT_EQ(ctx.intdat.generierungszaehler, 2);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(ui.busyBegins, 1);
  EXPECT_EQ(ui.busyEnds, 1);
}

// An existing script file is left as the user changed it. Kind 7 has no writer, so its file is not
// written and the run still succeeds, yet the unsorted list before it names Sieben.html as its
// next page because the chain follows marked entries. Two runs leave 1 and then 2 in the counter
// file and raise the generation counter to 3.
TEST_F(GenerationTest, runs_count_up_the_refresh_counter_and_keep_the_users_script) {
  ctx.cnf.index_erstellen = 0;  // the counter is written after the lists all the same
  test::WriteAll(out / "Plakard.js", "// angepasst");
  Add(kKindUnsorted, true, out / "Alle.html");
  Add(7, true, out / "Sieben.html");  // no writer: skipped, not failed

  EXPECT_TRUE(GenerateAll(ctx));
  EXPECT_EQ(test::ReadAll(out / "Refreshindex.txt"), "1");
  EXPECT_TRUE(GenerateAll(ctx));
  EXPECT_EQ(test::ReadAll(out / "Refreshindex.txt"), "2");

  EXPECT_EQ(ctx.intdat.generierungszaehler, 3);
  EXPECT_EQ(test::ReadAll(out / "Plakard.js"), "// angepasst");
  EXPECT_FALSE(fs::exists(out / "WexIndex.html"));
  EXPECT_EQ(test::ReadAll(out / "Alle.html"), ListOf(0));
  EXPECT_EQ(FieldText(ctx.actions.entries[0].folgeseite), "Sieben.html");
  EXPECT_FALSE(fs::exists(out / "Sieben.html"));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(GenerationTest, only_a_stored_mark_of_1_counts_for_every_reader) {
  // An action list file may hold another value in markiert: lists, index page, page chain, complete
  // output and upload all leave such an entry out alike.
  Add(kKindUnsorted, true, out / "Eins.html", "Eins");
  // The loop adds two entries between Eins and Drei with stored marks 2 and -1. Eins then links
  // straight to Drei.html, the entry holding 2 gets an empty next page, and the upload plan names
  // Drei once and the skipped file not at all.
  for (const int stored : {2, -1})
    Add(kKindUnsorted, true, out / "Anders.html", "Anders").markiert = static_cast<std::int8_t>(stored);
  Add(kKindUnsorted, true, out / "Drei.html", "Drei");

  EXPECT_TRUE(GenerateAll(ctx));

  EXPECT_TRUE(fs::exists(out / "Eins.html"));
  EXPECT_TRUE(fs::exists(out / "Drei.html"));
  EXPECT_FALSE(fs::exists(out / "Anders.html"));
  const std::string index = test::ReadAll(out / "WexIndex.html");
  EXPECT_NE(index.find("Drei.html"), std::string::npos);
  EXPECT_EQ(index.find("Anders"), std::string::npos);
  EXPECT_EQ(FieldText(ctx.actions.entries[0].folgeseite), "Drei.html");
  EXPECT_EQ(FieldText(ctx.actions.entries[1].folgeseite), "");
  const auto queue = MakeUploadPlan(ctx.cnf, ctx.intdat, ctx.actions).queue;
  EXPECT_EQ(std::count(queue.begin(), queue.end(), (out / "Anders.html").string()), 0);
  EXPECT_EQ(std::count(queue.begin(), queue.end(), (out / "Drei.html").string()), 1);
  // The complete output is the one of the same list with those entries unmarked.
  const std::string body = CompleteBody(ctx, "", 2);
  // Indexes 1 and 2 are the two entries whose stored marks are 2 and -1.
  for (const std::size_t i : {1, 2}) SetMarked(ctx.actions.entries[i], false);
  EXPECT_EQ(body, CompleteBody(ctx, "", 2));
  EXPECT_NE(body.find("Drei"), std::string::npos);
}

TEST_F(GenerationTest, a_restarted_program_counts_on_from_the_counter_file) {
  // Yesterday's program left 41; today's starts its generation counter at 1 again.
  test::WriteAll(out / "Refreshindex.txt", "41");
  EXPECT_TRUE(GenerateAll(ctx));
  // The file counter continues from what the file holds, 41 to 42, while the generation counter in
  // memory goes only from 1 to 2.
  EXPECT_EQ(test::ReadAll(out / "Refreshindex.txt"), "42");
  EXPECT_EQ(ctx.intdat.generierungszaehler, 2);
}

#if defined(__linux__)
// The files of the output folder in the order a run put them in place (each write ends with a rename).
class OutputFolderWatch {
 public:
  // A nonblocking inotify instance that reports files moved into the folder. If initialising
  // fails, fd_ stays negative and ok() says so, letting the test stop before reading from a bad
  // descriptor.
  explicit OutputFolderWatch(const fs::path& folder) : fd_(inotify_init1(IN_NONBLOCK)) {
    if (fd_ >= 0) inotify_add_watch(fd_, folder.c_str(), IN_MOVED_TO);
  }
  ~OutputFolderWatch() {
    if (fd_ >= 0) close(fd_);
  }
  bool ok() const { return fd_ >= 0; }
  // Reads until read returns no bytes; being nonblocking, an empty queue ends the loop instead of
  // waiting. Each record is an inotify_event header followed by len bytes of name, so the walk
  // steps by both, and records without a name are skipped.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    // Aligned so the first record can be read in place as an inotify_event.
    alignas(inotify_event) char buffer[16384];
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        if (event->len > 0) names.emplace_back(event->name);
        p += sizeof(inotify_event) + event->len;
      }
    }
    return names;
  }

 private:
  int fd_;
};

// Three lists in the output folder plus one in a missing folder. The first pass leaves that last
// entry unmarked and succeeds; the second marks it and fails. In both passes the counter file is
// moved into place exactly once and after every page, so it reads 2 at the end because the failing
// pass counts too, while the generation counter moves from 1 to 2 only in the first pass.
TEST_F(GenerationTest, the_counter_changes_once_per_run_after_every_page) {
  Add(kKindUnsorted, true, out / "Alle.html");
  Add(kKindStandard, true, out / "Einzel.txt").format = 1;
  Add(kKindStandard, true, out / "Einzel.html");
  Add(kKindUnsorted, true, dir / "fehlt" / "Weg.html");  // fails: the written pages are new all the same
  for (bool failing : {false, true}) {
    // Only the entry in the missing folder changes between the passes.
    ctx.actions.entries.back().markiert = failing ? 1 : 0;
    OutputFolderWatch watch(out);
    ASSERT_TRUE(watch.ok());
    EXPECT_EQ(GenerateAll(ctx), !failing);
    const std::vector<std::string> names = watch.Names();
    ASSERT_FALSE(names.empty());
    EXPECT_EQ(names.back(), "Refreshindex.txt") << "failing " << failing;
    EXPECT_EQ(std::count(names.begin(), names.end(), "Refreshindex.txt"), 1) << "failing " << failing;
  }
  EXPECT_EQ(test::ReadAll(out / "Refreshindex.txt"), "2");
  EXPECT_EQ(ctx.intdat.generierungszaehler, 2);  // "Gen:" counts successful runs only
}
#endif

// A missing folder and a read-only file both fail, yet the standard list between them is still
// written and the read-only page keeps its old text. One error message names the output folder,
// not each failed file. After the failure the info page copy is not rewritten, no upload happens,
// the generation counter stays at 1, and the busy indicator still ends.
TEST_F(GenerationTest, failed_lists_are_reported_while_the_others_are_written) {
  Add(kKindUnsorted, true, dir / "fehlt" / "Weg.html");
  Add(kKindStandard, true, out / "Einzel.html");
  Add(kKindUnsorted, true, out / "Gesperrt.html");
  test::WriteAll(out / "Gesperrt.html", "previous page");
  fs::permissions(out / "Gesperrt.html",
                  fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                  fs::perm_options::remove);
  ctx.cnf.upload_aktiv = 1;
  int uploads = 0;

  EXPECT_FALSE(GenerateAll(ctx, [&] { ++uploads; }));

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text,
            "Fehler beim Erstellen der Datei(en)!\n" + out.string() + "\nZielpfad prüfen!"_w);
  EXPECT_EQ(ui.messages[0].caption, "Fehler");
  EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Error);
  EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::Ok);
  EXPECT_EQ(test::ReadAll(out / "Einzel.html"), ListOf(1));
  EXPECT_EQ(test::ReadAll(out / "Gesperrt.html"), "previous page");
  EXPECT_EQ(test::ReadAll(out / "groebenfalter.html"), "info source");  // not rewritten after a failure
  EXPECT_EQ(uploads, 0);
  EXPECT_EQ(ctx.intdat.generierungszaehler, 1);
  EXPECT_EQ(ui.busyEnds, 1);
}

// When the output folder is the start folder, copying the logo onto itself must leave its content
// intact.
TEST_F(GenerationTest, output_folder_in_the_start_directory_keeps_the_logo) {
  SetFieldText(ctx.cnf.ausgabepfad, start.string());
  EXPECT_TRUE(GenerateAll(ctx));
  EXPECT_EQ(test::ReadAll(start / "Logo.png"), "logo");
}

// A negative kind such as -3 goes to the unsorted writer just like kKindUnsorted; 6, 7 and 127
// have no writer and WriteList gives an empty string. The same stored entry is changed in place
// for each case, and each result is compared with a direct call of the writer.
TEST_F(GenerationTest, each_kind_goes_to_its_writer) {
  using Writer = std::string (*)(Context&, _listdat);
  struct Case {
    int art;
    Writer writer;
  };
  const Case cases[] = {
      {-3, WriteUnsortedList},
      {kKindUnsorted, WriteUnsortedList},
      {kKindParticipation, WriteParticipationList},
      {kKindStandard, WriteStandardList},
      {kKindAlternating, WriteAlternatingList},
      {kKindDsb, WriteDsbList},
      {kKindTeam, WriteTeamList},
  };
  ctx.intdat.startverzeichnis = dir.str();  // the participation list appends to its protocol there
  _listdat& entry = Add(0, true, out / "x.html");
  for (const Case& c : cases) {
    entry.art = static_cast<std::int8_t>(c.art);
    EXPECT_TRUE(HasListWriter(c.art));
    EXPECT_EQ(WriteList(ctx, entry), c.writer(ctx, entry)) << "art " << c.art;
  }
  for (int art : {6, 7, 127}) {
    entry.art = static_cast<std::int8_t>(art);
    EXPECT_FALSE(HasListWriter(art));
    EXPECT_EQ(WriteList(ctx, entry), "") << "art " << art;
  }
}

// The complete body starts with the given head and adds, in list order, each marked entry that has
// a writer, written from a copy without frame whose format is the form minus one, so form 3 asks
// for format 2. The unmarked entry and kind 7 add nothing.
TEST_F(GenerationTest, complete_body_joins_marked_lists_without_their_frames) {
  Add(kKindUnsorted, true, out / "a.html", "Erste");
  Add(kKindStandard, false, out / "b.html", "Nicht markiert");
  Add(7, true, out / "c.html", "Sieben");
  Add(kKindStandard, true, out / "d.txt", "Zweite").format = 1;

  std::string expected = "HEAD";
  for (std::size_t i : {0u, 3u}) {
    _listdat copy = ctx.actions.entries[i];
    copy.ohne_rahmen = 1;
    copy.format = 2;  // LaTeX
    expected += WriteList(ctx, copy);
  }
  EXPECT_EQ(CompleteBody(ctx, "HEAD", 3), expected);
  EXPECT_EQ(ctx.actions.entries[3].format, 1);  // the stored entries keep their own settings
  EXPECT_EQ(ctx.actions.entries[0].ohne_rahmen, 0);
}

// The filter's extension replaces the chosen one: 1 gives .html, 2 and 4 give .txt, 3 gives .tex.
// A name without extension gets one appended, a dot in a folder name is not taken as an extension,
// and only the last extension of Gesamt.v1.txt is replaced. CompleteOutputForm keeps 1 to 3 and
// turns 0 into 2.
TEST(complete_output, file_name_takes_the_extension_of_the_filter) {
  struct Case {
    std::string chosen;
    int filter;
    std::string expected;
  };
  const Case cases[] = {
      {"C:\\Export\\Gesamt.html", 2, "C:\\Export\\Gesamt.txt"},
      {"/srv/listen.2026/Gesamtergliste", 1, "/srv/listen.2026/Gesamtergliste.html"},
      {"/srv/listen.2026/Gesamt.v1.txt", 3, "/srv/listen.2026/Gesamt.v1.tex"},
      {"Gesamt.tex", 4, "Gesamt.txt"},
  };
  for (const Case& c : cases) EXPECT_EQ(CompleteOutputFileName(c.chosen, c.filter), c.expected) << c.chosen;
  EXPECT_EQ(CompleteOutputForm(1), 1);
  EXPECT_EQ(CompleteOutputForm(2), 2);
  EXPECT_EQ(CompleteOutputForm(3), 3);
  EXPECT_EQ(CompleteOutputForm(0), 2);
}

// With a data folder that fails to load, the text output is just head and foot: organiser, first
// title, empty lines for the empty second and third titles and the blank line, then the two line
// ends and the footer. The chosen .html name is saved as .txt and is not itself created, the
// export folder is stored with a trailing separator, and a success message names the saved file.
TEST_F(GenerationTest, saved_complete_output_without_marked_entry_is_head_and_foot) {
  SetFieldText(ctx.cnf.datenpfad, (dir / "bad-data-folder").string());  // loading fails: head and foot only
  fs::create_directories(dir / "export.2026");
  const std::string chosen = (dir / "export.2026" / "Gesamt.html").string();

  EXPECT_TRUE(SaveCompleteOutput(ctx, chosen, 2));

  const fs::path saved = dir / "export.2026" / "Gesamt.txt";
  const std::string expected =
      "SV Tell\r\nKönigsschießen\r\n\r\n\r\n\r\n"
      "\r\n\r\nDiese Seite wurde am 9.12.2026,  7:05 von WexPlakard.exe erstellt, einer Software für den "
      "Schießsport von Gröbenfalter (www.groebenfalter.de)"_w;
  EXPECT_EQ(test::ReadAll(saved), expected);
  EXPECT_FALSE(fs::exists(chosen));
  EXPECT_EQ(FieldText(ctx.cnf.export_verzeichnis),
            (dir / "export.2026").string() + static_cast<char>(fs::path::preferred_separator));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Datei \n" + saved.string() + "\nerfolgreich gespeichert!");
  EXPECT_EQ(ui.messages.back().caption, "Meldung");
  EXPECT_EQ(ui.messages.back().icon, platform::MessageIcon::Information);

  // The clipboard gets the same text: it ends with the text footer, without a line end.
  EXPECT_EQ(CopyCompleteOutput(ctx), expected);
}

TEST_F(GenerationTest, saved_html_complete_output_has_one_frame_around_the_marked_lists) {
  // A data folder with only the configuration: the competition loads without participants.
  fs::create_directories(dir / "daten");
  test::WriteAll(
      dir / "daten" / "WEXCONFG.WID",
      std::string(reinterpret_cast<const char*>(&ctx.competition.config), sizeof ctx.competition.config));
  SetFieldText(ctx.cnf.datenpfad, (dir / "daten").string());
  Add(kKindUnsorted, true, out / "a.html", "Café am Stand"_w);
  Add(7, true, out / "c.html");

  _listdat copy = ctx.actions.entries[0];
  copy.ohne_rahmen = 1;
  copy.format = 0;
  // One head and one foot around the frameless HTML form of the only marked list with a writer;
  // the kind 7 entry adds nothing.
  const std::string expected = OutputFoot(ctx, 1, OutputHead(ctx, 1) + WriteList(ctx, copy));

  // A name without extension gets .html from filter 1.
  EXPECT_TRUE(SaveCompleteOutput(ctx, (dir / "Gesamt").string(), 1));
  EXPECT_EQ(test::ReadAll(dir / "Gesamt.html"), expected);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Meldung");
}

TEST_F(GenerationTest, complete_output_that_cannot_be_saved_is_reported) {
  SetFieldText(ctx.cnf.datenpfad, (dir / "bad-data-folder").string());
  const std::string chosen = (dir / "fehlt" / "Gesamt").string();
  EXPECT_FALSE(SaveCompleteOutput(ctx, chosen, 1));
  ASSERT_FALSE(ui.messages.empty());
  EXPECT_EQ(ui.messages.back().text, "Datei \n" + chosen + ".html\nkonnte nicht gespeichert werden!");
  EXPECT_EQ(ui.messages.back().caption, "Fehler");
  EXPECT_EQ(ui.messages.back().icon, platform::MessageIcon::Error);
}

}  // namespace
}  // namespace wex
