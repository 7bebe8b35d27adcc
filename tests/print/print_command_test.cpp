// wexplakard-cli print: the demo's printout as a PDF, read back with poppler's tools, and its refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "cli/demo.hpp"
#include "core/actionlist/action_list_file.hpp"
#include "core/platform/cp1252.hpp"
#include "core/print/printout.hpp"
#include "core/program.hpp"
#include "print/recording_canvas.hpp"
#include "support/cli_runner.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#if defined(WEX_QT_PRINT)
#include "ui/platform/qt_pdf_printer.hpp"
#endif

namespace wex {
namespace {

using Lines = std::vector<std::string>;

// A demo folder as `wexplakard-cli demo` creates it, and the program's state read from it (its clock at the
// time RunCli gives the command line).
struct Demo : test::ContextFixture<> {
  test::TempDir dir;

  Demo() {
    std::string error;
    EXPECT_TRUE(cli::CreateDemo(dir.str(), sample::DataSource::LegacyFiles, error)) << error;
    StartProgram(ctx, dir.str());
  }
};

#if defined(WEX_QT_PRINT)

std::string Output(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

std::string WithoutBlanks(const std::string& text) {
  std::string out;
  for (char c : text)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

Lines SplitLines(const std::string& text) {
  Lines lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start));
  lines.push_back(text.substr(start));
  return lines;
}

// The PDF's device as fixed metrics of the recording canvas: its page and the line height of every font and
// size the printout uses. Text widths do not move anything up or down the page.
void TakeMetricsOfPdf(test::RecordingCanvas& canvas) {
  std::map<std::pair<std::string, int>, int> heights;
  ui::RenderPdf([&](platform::PrinterCanvas& pdf) {
    pdf.BeginDocument("Maße");
    canvas.pageWidth = pdf.PageWidth();
    canvas.pageHeight = pdf.PageHeight();
    for (const char* font : {kPrintFont, kFrameFont}) {
      for (int size : {6, 8, 10}) {
        pdf.SetFontName(font);
        pdf.SetFontSize(size);
        heights[{font, size}] = pdf.TextHeight("A");
      }
    }
    pdf.EndDocument();
  });
  canvas.lineHeight = [heights](const std::string& font, int size) { return heights.at({font, size}); };
}

// The rows of each page as the recording canvas drew them: the texts that share a top edge, left to right,
// without blanks (the small program line of the footer has a line of its own in the PDF's text).
std::map<int, Lines> RowsByPage(const Lines& transcript) {
  static const std::regex text(R"((\d+): \S+?(\d+) (-?\d+),(-?\d+) (.*))");
  std::map<int, std::map<int, std::map<int, std::string>>> cells;  // page -> y -> x -> text
  for (const std::string& line : transcript) {
    std::smatch m;
    if (!std::regex_match(line, m, text) || m[2] == "6") continue;
    cells[std::stoi(m[1])][std::stoi(m[4])][std::stoi(m[3])] += WithoutBlanks(m[5]);
  }
  std::map<int, Lines> rows;
  for (const auto& [page, byY] : cells) {
    for (const auto& [y, byX] : byY) {
      std::string row;
      for (const auto& [x, t] : byX) row += t;
      if (!row.empty()) rows[page].push_back(row);
    }
  }
  return rows;
}

TEST(print_command, demo_pdf_holds_page_for_page_and_row_for_row_what_the_printout_drew) {
  Demo demo;
  test::RecordingCanvas recorded;
  TakeMetricsOfPdf(recorded);
  ASSERT_TRUE(PrintEntries(demo.ctx, recorded, PrintJobTitle(demo.ctx.competition.config)));
  const int pages = recorded.PageNumber();
  EXPECT_GE(pages, 9);  // nine marked entries, each from a new page

  const test::CliResult run = test::RunCli(demo.dir.path(), {"print", "Aushang.pdf"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "Aushang.pdf: " + std::to_string(pages) + " Seiten\n");
  const std::string pdf = (demo.dir / "Aushang.pdf").string();
  const std::string info = Output("pdfinfo '" + pdf + "'");
  EXPECT_NE(info.find("Pages:           " + std::to_string(pages) + "\n"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           Ergebnisliste Vereinsmeisterschaft 2026\n"), std::string::npos);
  EXPECT_NE(info.find("Page size:       595 x 842 pts (A4)"), std::string::npos) << info;

  // pdftotext gives the pages separated by form feeds, each row of the printout as one line of text.
  std::string text = Output("pdftotext -layout '" + pdf + "' -");
  Lines pageTexts;
  for (std::size_t start = 0, end; start < text.size(); start = end + 1) {
    end = text.find('\f', start);
    if (end == std::string::npos) end = text.size();
    pageTexts.push_back(text.substr(start, end - start));
  }
  ASSERT_EQ(static_cast<int>(pageTexts.size()), pages);
  const std::string programLine =
      WithoutBlanks("ein Ausdruck von WexPlakard.exe, einer Software für den Schießsport von Gröbenfalter");
  const std::map<int, Lines> rows = RowsByPage(recorded.transcript);
  std::size_t checked = 0;
  for (int page = 1; page <= pages; ++page) {
    Lines lines = SplitLines(pageTexts[static_cast<std::size_t>(page - 1)]);
    for (std::string& line : lines) line = WithoutBlanks(line);
    EXPECT_NE(std::find(lines.begin(), lines.end(), programLine), lines.end()) << "page " << page;
    // Every row, in order from the top: title lines, heading and date, names and values in rank order,
    // "Seite N".
    auto next = lines.begin();
    for (const std::string& row : rows.at(page)) {
      const auto found = std::find(next, lines.end(), row);
      EXPECT_NE(found, lines.end()) << "page " << page << ": " << row;
      if (found != lines.end()) next = found + 1;
      ++checked;
    }
    EXPECT_EQ(rows.at(page).back(), "Seite" + std::to_string(page));
  }
  EXPECT_GT(checked, 600u);  // every participant of the demo at least once
}

TEST(print_command, refuses_what_it_cannot_print_and_keeps_an_old_file) {
  Demo demo;
  test::WriteAll(demo.dir / "Aushang.pdf", "alt");

  // Nothing marked: the menu command's message, no file.
  for (_listdat& e : demo.ctx.actions.entries) e.markiert = 0;
  ASSERT_TRUE(WriteActionList(demo.ctx.actions, demo.ctx.intdat.listenkennung, demo.ctx.intdat.letzte_liste));
  test::CliResult run = test::RunCli(demo.dir.path(), {"print", "Neu.pdf"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "Meldung: kein Listeneintrag markiert es gibt nichts zu drucken!\n");
  EXPECT_FALSE(std::filesystem::exists(demo.dir / "Neu.pdf"));

  // The competition cannot be loaded: the loader's message, the old file stays as it was.
  demo.ctx.actions.entries[0].markiert = 1;
  ASSERT_TRUE(WriteActionList(demo.ctx.actions, demo.ctx.intdat.listenkennung, demo.ctx.intdat.letzte_liste));
  std::filesystem::remove_all(demo.dir / "daten");
  run = test::RunCli(demo.dir.path(), {"print", "Aushang.pdf"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Fehler: Datei WEXCONFG.WID nicht gefunden!"), std::string::npos) << run.err;
  EXPECT_EQ(test::ReadAll(demo.dir / "Aushang.pdf"), "alt");

  // A name that Windows-1252 cannot hold is refused as every command refuses it.
  run = test::RunCli(demo.dir.path(), {"print", "Łódź.pdf"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(
      run.err,
      "wexplakard-cli: Der Pfad ?ód?.pdf enthält Zeichen, die WexPlakard nicht speichern kann! Bitte einen "
      "anderen Namen wählen.\n");
  EXPECT_FALSE(std::filesystem::exists(demo.dir.path() / u8"Łódź.pdf"));
}

#else

TEST(print_command, says_that_a_build_without_qt_cannot_print) {
  Demo demo;
  const test::CliResult run = test::RunCli(demo.dir.path(), {"print", "Aushang.pdf"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("this build cannot print"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(demo.dir / "Aushang.pdf"));
}

#endif

TEST(print_command, wrong_usage) {
  test::TempDir dir;
  for (const Lines& args : {Lines{"print"}, Lines{"print", "a.pdf", "b.pdf"}, Lines{"print", "Liste.html"},
                            Lines{"print", "--seiten"}}) {
    const test::CliResult run = test::RunCli(dir.path(), args);
    EXPECT_EQ(run.status, 2) << args.back();
    EXPECT_NE(run.err.find("Usage: wexplakard-cli print FILE.pdf"), std::string::npos) << args.back();
  }
  const test::CliResult help = test::RunCli(dir.path(), {"print", "--help"});
  EXPECT_EQ(help.status, 0);
  EXPECT_TRUE(help.out.starts_with("Usage: wexplakard-cli print FILE.pdf\n"));
}

}  // namespace
}  // namespace wex
