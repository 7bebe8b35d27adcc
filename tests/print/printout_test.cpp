// The printout on a recording canvas with fixed metrics: positions, fonts and page breaks to the unit.
#include "core/print/printout.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "print/recording_canvas.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#include "support/ranking_fixtures.hpp"
#include "support/team_fixture.hpp"

namespace wex {
namespace {

using Lines = std::vector<std::string>;

// With the recording canvas's metrics, a page of 2800 units has its frame rule at 226 and its footer rule
// at 2673; the frame's texts are in "Nebraska".
struct PrintFixture : test::ContextFixture<> {
  test::RecordingCanvas canvas;

  PrintFixture() {
    _wettbewerbskonfig& k = ctx.competition.config;
    SetFieldText(k.veranstalter, "Verein");
    SetFieldText(k.wettbewerb1, "Meisterschaft");
    SetFieldText(k.wettbewerb2, "Luftgewehr");
    test::SetTarget(ctx.competition, 0, "LG");
  }

  _listdat& Add(_listdat entry, const char* text1, const char* text2 = "LG") {
    entry.markiert = 1;
    SetFieldText(entry.text1, text1);
    SetFieldText(entry.text2, text2);
    ctx.actions.entries.push_back(entry);
    return ctx.actions.entries.back();
  }

  // The marked entries as one document; the transcript without its begin and end.
  Lines Print() {
    canvas.BeginDocument("Ergebnisliste");
    PrintLoadedEntries(ctx, canvas);
    canvas.EndDocument();
    return Lines(canvas.transcript.begin() + 1, canvas.transcript.end() - 1);
  }

  // What the bodies drew: the printout without the frame's texts and rules.
  Lines Body() {
    const int top = canvas.pageHeight / 42 + 4 * 40;
    const int footer = static_cast<int>(canvas.pageHeight * 0.95 + 13);
    Lines body;
    for (const std::string& line : Print()) {
      const std::string what = line.substr(line.find(' ') + 1);
      if (what.starts_with("N") ||
          what == "line 200," + std::to_string(top) + "-1800," + std::to_string(top) ||
          what == "line 200," + std::to_string(footer) + "-1800," + std::to_string(footer))
        continue;
      body.push_back(line);
    }
    return body;
  }
};

TEST(printout, page_frame_and_standard_ranking_to_the_unit) {
  PrintFixture f;
  Competition& c = f.ctx.competition;
  test::AddHomeTeam(c, 1, "Adler");
  test::SetSeries(test::AddParticipant(c, 1, "Anna", 0, 1), 0, {9500, 9700});
  test::SetSeries(test::AddParticipant(c, 2, "Bernd", 0, 0), 0, {9800, 9000});  // shoots for no team
  test::SetSeries(test::AddParticipant(c, 3, "Carla", 0, 1), 0, {9600, 9600});
  test::SetSeries(test::AddParticipant(c, 4, "Dora", 0, 1), 0, {9000});
  test::AddParticipant(c, 5, "Emil", 0, 1);  // no result: listed nowhere
  _listdat& e = f.Add(test::MakeEntry(kKindStandard, {0}), "Einzelwertung");
  e.ezw_std_bereich = 1;
  e.ezw_std_zeilen_max = 3;
  e.ezw_std_anz_erg = 2;

  const Lines expected = {
      // The frame: title lines centred, an empty third title line still takes its line before the rule.
      "1: N10 940,66 Verein",
      "1: N10 870,106 Meisterschaft",
      "1: N10 900,146 Luftgewehr",
      "1: line 200,226-1800,226",
      "1: N10 1480,230 9.12.2026,  7:05",
      "1: line 200,2673-1800,2673",
      "1: N6 496,2685 ein Ausdruck von WexPlakard.exe, einer Software für den Schießsport von Gröbenfalter",
      "1: N10 1660,2685 Seite 1",
      // The heading on the date's line, the column headings in 8 points.
      "1: T10 200,230 Einzelwertung LG",
      "1: T8 220,278 Platz",
      "1: T8 300,278 Name",
      "1: T8 660,278 Mannschaft",
      "1: T8 1080,278 Ringe",
      "1: line 200,310-1800,310",
      // Three rows, best result first; two values each, 2.5 units apart.
      "1: T10 200,316   1",
      "1: T10 300,316 Bernd",
      "1: T10 660,316 - keine Mannschaft -",
      "1: T10 1060,316  98",
      "1: T10 1110,316  90",
      "1: T10 200,356   2",
      "1: T10 300,356 Anna",
      "1: T10 660,356 Adler",
      "1: T10 1060,356  97",
      "1: T10 1110,356  95",
      "1: T10 200,396   3",
      "1: T10 300,396 Carla",
      "1: T10 660,396 Adler",
      "1: T10 1060,396  96",
      "1: T10 1110,396  96",
  };
  EXPECT_EQ(f.Print(), expected);
}

TEST(printout, third_title_line_is_drawn_when_set_and_its_line_kept_when_empty) {
  for (const char* third : {"", "Halle 1"}) {
    PrintFixture f;
    SetFieldText(f.ctx.competition.config.wettbewerb3, third);
    f.canvas.BeginDocument("Ergebnisliste");
    PrintPen pen(f.canvas);
    EXPECT_EQ(PrintPageFrame(f.ctx, pen), 230) << third;
    const Lines& t = f.canvas.transcript;
    EXPECT_EQ(std::count(t.begin(), t.end(), "1: N10 930,186 Halle 1"), third[0] ? 1 : 0);
    EXPECT_EQ(t[third[0] ? 5 : 4], "1: line 200,226-1800,226") << third;
  }
}

TEST(printout, each_marked_entry_starts_a_page_with_its_frame_and_number) {
  PrintFixture f;
  test::SetSeries(test::AddParticipant(f.ctx.competition, 1, "Anna"), 0, {9500});
  f.Add(test::MakeEntry(kKindStandard, {0}), "Erste");
  f.Add(test::MakeEntry(kKindStandard, {0}), "Nicht markiert").markiert = 0;
  f.Add(test::MakeEntry(9, {0}), "Unbekannte Art");  // prints nothing, but takes its page
  f.Add(test::MakeEntry(kKindStandard, {0}), "Zweite");
  Lines pages;
  for (const std::string& line : f.Print())
    if (line.find(" 200,230 ") != std::string::npos || line.find("Seite") != std::string::npos)
      pages.push_back(line);
  EXPECT_EQ(pages, (Lines{"1: N10 1660,2685 Seite 1", "1: T10 200,230 Erste LG", "3: N10 1660,2685 Seite 3",
                          "3: T10 200,230 Zweite LG"}));
  EXPECT_EQ(f.canvas.PageNumber(), 3);
}

TEST(printout, unsorted_results_break_pages_and_keep_the_footer_clear) {
  PrintFixture f;
  f.canvas.pageHeight = 1000;  // frame rule at 183, body from 187, page full below 930, footer rule at 963
  Competition& c = f.ctx.competition;
  test::SetTarget(c, 1, "TL", true);
  test::AddHomeTeam(c, 7, "Adler");
  // Start number order, not list order; participant 6 has a team result whose line would reach into the
  // footer: it goes to the next page.
  for (int n : {6, 2, 1, 3, 4, 5, 7}) {
    _ergdateilist& p = test::AddParticipant(c, n, "P" + std::to_string(n), 0, n == 1 ? 7 : 0);
    test::SetSeries(p, 0, {9000 + n * 100, 0, 8800});
  }
  auto byNumber = [&](int n) -> _ergdateilist& {
    return *std::find_if(c.participants.begin(), c.participants.end(), [n](auto& p) { return p.tlnr == n; });
  };
  test::SetSeries(byNumber(5), 1, {1234, 5600});  // a divider target: values 6 units apart
  test::TeamResult(byNumber(6), 0, 2675);
  f.Add(test::MakeEntry(kKindUnsorted, {0, 1}), "Ergebnisse", "alle");

  const Lines expected = {
      "1: T10 200,187 Ergebnisse alle",
      "1: line 200,227-1800,227",
      "1: T10 320,235 1",
      "1: T10 360,235 P1",
      "1: T10 720,235 Adler",
      "1: T10 400,275 LG",
      "1: T10 680,275   91",
      "1: T10 780,275   88",
      "1: T10 320,355 2",
      "1: T10 360,355 P2",
      "1: T10 720,355 - keine Mannschaft -",
      "1: T10 400,395 LG",
      "1: T10 680,395   92",
      "1: T10 780,395   88",
      "1: T10 320,475 3",
      "1: T10 360,475 P3",
      "1: T10 720,475 - keine Mannschaft -",
      "1: T10 400,515 LG",
      "1: T10 680,515   93",
      "1: T10 780,515   88",
      "1: T10 320,595 4",
      "1: T10 360,595 P4",
      "1: T10 720,595 - keine Mannschaft -",
      "1: T10 400,635 LG",
      "1: T10 680,635   94",
      "1: T10 780,635   88",
      "1: T10 320,715 5",
      "1: T10 360,715 P5",
      "1: T10 720,715 - keine Mannschaft -",
      "1: T10 400,755 LG",
      "1: T10 680,755   95",
      "1: T10 780,755   88",
      "1: T10 400,795 TL",
      "1: T10 660,795   12.3",
      "1: T10 780,795   56.0",
      "1: T10 320,875 6",
      "1: T10 360,875 P6",
      "1: T10 720,875 - keine Mannschaft -",
      "1: T10 400,915 LG",
      "1: T10 680,915   96",
      "1: T10 780,915   88",
      // The team line at 955 would reach past the footer rule at 963: a new page first.
      "2: T10 200,187 Ergebnisse alle",
      "2: line 200,227-1800,227",
      "2: T10 400,235 LG Mannschaft",
      "2: T10 1040,235 267",
      // After the empty line the page is checked again: 315 is well above 930.
      "2: T10 320,315 7",
      "2: T10 360,315 P7",
      "2: T10 720,315 - keine Mannschaft -",
      "2: T10 400,355 LG",
      "2: T10 680,355   97",
      "2: T10 780,355   88",
  };
  EXPECT_EQ(f.Body(), expected);
}

TEST(printout, unsorted_results_break_the_page_after_a_target_below_93_percent) {
  PrintFixture f;
  f.canvas.pageHeight = 1000;
  Competition& c = f.ctx.competition;
  for (int n = 1; n <= 7; ++n)
    test::SetSeries(test::AddParticipant(c, n, "P" + std::to_string(n)), 0, {9000});
  f.Add(test::MakeEntry(kKindUnsorted, {0}), "Ergebnisse", "alle");
  Lines participants;
  for (const std::string& line : f.Body())
    if (line.find(" P") != std::string::npos || line.find("Ergebnisse") != std::string::npos)
      participants.push_back(line);
  // Six participants of three lines each from 235; after the sixth one's empty line y is 955, below 930:
  // the seventh begins page 2.
  EXPECT_EQ(participants,
            (Lines{"1: T10 200,187 Ergebnisse alle", "1: T10 360,235 P1", "1: T10 360,355 P2",
                   "1: T10 360,475 P3", "1: T10 360,595 P4", "1: T10 360,715 P5", "1: T10 360,835 P6",
                   "2: T10 200,187 Ergebnisse alle", "2: T10 360,235 P7"}));
}

TEST(printout, participation_columns_and_teams_of_equal_size_in_home_team_order) {
  PrintFixture f;
  Competition& c = f.ctx.competition;
  _wettbewerbskonfig& k = c.config;
  SetFieldText(k.disziplinen[0], "Luftgewehr");
  SetFieldText(k.disziplinen[1], "Luftpistole");
  SetFieldText(k.zusatzfeld[0], "Jugend");
  SetFieldText(k.klassen[0], "Herren");
  SetFieldText(k.klassen[1], "Damen");
  SetFieldText(k.klassen[2], "Senioren");  // nobody: not listed without "alle Klassen ausgeben"
  test::AddHomeTeam(c, 1, "Adler");
  test::AddHomeTeam(c, 2, "Bären"_w);
  test::AddHomeTeam(c, 3, "Castor");
  test::AddHomeTeam(c, 4, "Dachs");  // nobody: not listed
  const int teams[] = {3, 1, 2, 2, 1, 2, 3};
  for (int n = 1; n <= 7; ++n) {
    _ergdateilist& p = test::AddParticipant(c, n, "P" + std::to_string(n), n % 2, teams[n - 1]);
    p.disziplin = n == 7 ? 1 : 0;
    p.zusatz1 = n <= 2 ? 1 : 0;
  }
  _listdat& e = f.Add(test::MakeEntry(kKindParticipation, {}), "Beteiligungen", "");
  e.btlg_mannschaften = 1;
  e.btlg_startnr = 1;

  const Lines expected = {
      "1: T10 200,230 Beteiligungen",
      "1: T8 200,278 Anmeldungen",
      "1: T8 660,278 Klassen",
      "1: T8 1060,278 Mannschaften:",
      "1: line 200,310-1800,310",
      // Left column.
      "1: T10 200,326 Gesamt:",
      "1: T10 580,326 7",
      "1: T10 200,366 Luftgewehr",
      "1: T10 580,366 6",
      "1: T10 200,406 Luftpistole",
      "1: T10 580,406 1",
      "1: T10 200,446 ¹ = Jugend:",
      "1: T10 580,446 2",
      // Middle column, from the same top.
      "1: T10 660,326 Herren",
      "1: T10 980,326 3",
      "1: T10 660,366 Damen",
      "1: T10 980,366 4",
      // Right column: Bären (3) first, then Adler and Castor (2 each) in home-team list order.
      "1: T10 1060,326 Bären",
      "1: T10 1500,326 3",
      "1: T10 1120,366 3",
      "1: T10 1160,366 P3",
      "1: T10 1120,406 4",
      "1: T10 1160,406 P4",
      "1: T10 1120,446 6",
      "1: T10 1160,446 P6",
      "1: T10 1060,526 Adler",
      "1: T10 1500,526 2",
      "1: T10 1120,566 2",
      "1: T10 1160,566 P2",
      "1: T10 1120,606 5",
      "1: T10 1160,606 P5",
      "1: T10 1060,686 Castor",
      "1: T10 1500,686 2",
      "1: T10 1120,726 1",
      "1: T10 1160,726 P1",
      "1: T10 1120,766 7",
      "1: T10 1160,766 P7",
  };
  EXPECT_EQ(f.Body(), expected);
}

TEST(printout, team_ranking_puts_the_sum_under_the_counted_members) {
  PrintFixture f;
  Competition& c = f.ctx.competition;
  c.homeTeams = {test::HomeTeam(1, "Drei"), test::HomeTeam(2, "Sechs"), test::HomeTeam(3, "Leer")};
  // Team "Sechs": six members, four count; team "Drei": three members.
  for (int n = 1; n <= 6; ++n) c.participants.push_back(test::Participant(n, "S" + std::to_string(n), 2));
  for (int n = 7; n <= 9; ++n) c.participants.push_back(test::Participant(n, "D" + std::to_string(n), 1));
  const int tenths[] = {3900, 3850, 3800, 3750, 3700, 3650, 3600, 3500, 3400};
  for (int i = 0; i < 9; ++i) test::TeamResult(c.participants[i], 0, tenths[i]);
  c.participants.push_back(test::Participant(10, "L10", 3));  // a team without a result: not printed
  f.Add(test::TeamEntry(0, 4), "Mannschaften");

  const Lines expected = {
      "1: T10 200,230 Mannschaften LG",
      "1: T8 510,270 Platz",
      "1: T8 580,270 Mannschaft",
      "1: T8 1030,270 Ringe",
      "1: line 200,302-1800,302",
      "1: T10 540,318 1",
      "1: T10 580,318 Sechs",
      "1: T10 660,358 S1",
      "1: T10 1020,358 390",
      "1: T10 660,398 S2",
      "1: T10 1020,398 385",
      "1: T10 660,438 S3",
      "1: T10 1020,438 380",
      "1: T10 660,478 S4",
      "1: T10 1020,478 375",
      "1: line 1010,518-1090,518",
      "1: T10 980,526  1530",
      "1: T10 660,566 S5",
      "1: T10 1020,566 370",
      "1: T10 660,606 S6",
      "1: T10 1020,606 365",
      "1: T10 540,686 2",
      "1: T10 580,686 Drei",
      "1: T10 660,726 D7",
      "1: T10 1020,726 360",
      "1: T10 660,766 D8",
      "1: T10 1020,766 350",
      "1: T10 660,806 D9",
      "1: T10 1020,806 340",
      "1: line 1010,846-1090,846",
      "1: T10 980,854  1050",
  };
  EXPECT_EQ(f.Body(), expected);
}

TEST(printout, team_ranking_on_a_divider_target_ends_a_full_page_only_when_more_follows) {
  // Page 1 of three or four teams with one counted member each: smaller dividers first, the divider column
  // ends at 1140 and the sum line spans 1060 ... 1150. The eighth member passes 890.
  const Lines firstPage = {
      "1: T10 200,187 Teiler LG",  "1: T8 510,227 Platz",       "1: T8 580,227 Mannschaft",
      "1: T8 1084,227 Teiler",     "1: line 200,259-1800,259",  "1: T10 540,275 1",
      "1: T10 580,275 T1",         "1: T10 660,315 M1",         "1: T10 1020,315    1.0",
      "1: line 1060,355-1150,355", "1: T10 1020,363    1.0",    "1: T10 660,403 M2",
      "1: T10 1020,403    2.0",    "1: T10 660,443 M3",         "1: T10 1020,443    3.0",
      "1: T10 540,523 2",          "1: T10 580,523 T2",         "1: T10 660,563 M4",
      "1: T10 1020,563    4.0",    "1: line 1060,603-1150,603", "1: T10 1020,611    4.0",
      "1: T10 660,651 M5",         "1: T10 1020,651    5.0",    "1: T10 660,691 M6",
      "1: T10 1020,691    6.0",    "1: T10 540,771 3",          "1: T10 580,771 T3",
      "1: T10 660,811 M7",         "1: T10 1020,811    7.0",    "1: line 1060,851-1150,851",
      "1: T10 1020,859    7.0",    "1: T10 660,899 M8",         "1: T10 1020,899    8.0",
  };
  // A fourth team continues on page 2, one line (of the 8-point headings) below them, as if the page had
  // been started right after the eighth member.
  const Lines secondPage = {
      "2: T10 200,187 Teiler LG",  "2: T8 510,227 Platz",      "2: T8 580,227 Mannschaft",
      "2: T8 1084,227 Teiler",     "2: line 200,259-1800,259", "2: T10 540,307 4",
      "2: T10 580,307 T4",         "2: T10 660,347 M9",        "2: T10 1020,347    9.0",
      "2: line 1060,387-1150,387", "2: T10 1020,395    9.0",
  };
  for (int teams : {3, 4}) {
    PrintFixture f;
    f.canvas.pageHeight = 1000;  // full below 890
    Competition& c = f.ctx.competition;
    test::MakeDividerTarget(c, 0);
    for (int t = 1; t <= teams; ++t) c.homeTeams.push_back(test::HomeTeam(t, "T" + std::to_string(t)));
    const int teamOf[] = {1, 1, 1, 2, 2, 2, 3, 3, 4};
    for (int n = 1; n <= 9; ++n)
      test::FirstSeries(
          c.participants.emplace_back(test::Participant(n, "M" + std::to_string(n), teamOf[n - 1])), 0,
          n * 100);
    f.Add(test::TeamEntry(0, 1), "Teiler");
    Lines expected = firstPage;
    if (teams == 4) expected.insert(expected.end(), secondPage.begin(), secondPage.end());
    EXPECT_EQ(f.Body(), expected) << teams << " teams";
    EXPECT_EQ(f.canvas.PageNumber(), teams == 4 ? 2 : 1) << teams << " teams";
  }
}

TEST(printout, alternating_ranking_in_the_layout_of_the_standard_ranking) {
  PrintFixture f;
  Competition& c = f.ctx.competition;
  test::SetTarget(c, 1, "TL", true);
  _ergdateilist& anna = test::AddParticipant(c, 1, "Anna");
  test::SetSeries(anna, 0, {9500, 9700});
  test::SetSeries(anna, 1, {1230});
  _ergdateilist& bernd = test::AddParticipant(c, 2, "Bernd");
  test::SetSeries(bernd, 0, {9000});
  test::SetSeries(bernd, 1, {500, 2000});
  test::SetSeries(test::AddParticipant(c, 3, "Carla"), 1, {800});
  f.Add(test::MakeEntry(kKindAlternating, {0, 1}), "Alternierend");

  // Ring first: Anna's rings, then the best divider (Bernd), then the remaining divider (Carla); ring values
  // end at 1120 + 50 j, divider values at 1180 + 120 j.
  const Lines expected = {
      "1: T10 200,230 Alternierend LG",
      "1: T8 220,278 Platz",
      "1: T8 300,278 Name",
      "1: T8 660,278 Mannschaft",
      "1: T8 1080,278 Ergebnisse",
      "1: line 200,310-1800,310",
      "1: T10 200,316   1",
      "1: T10 300,316 Anna",
      "1: T10 660,316 - keine Mannschaft -",
      "1: T10 1080,316 97",
      "1: T10 1130,316 95",
      "1: T10 200,356   2",
      "1: T10 300,356 Bernd",
      "1: T10 660,356 - keine Mannschaft -",
      "1: T10 1080,356   5.0",
      "1: T10 1200,356  20.0",
      "1: T10 200,396   3",
      "1: T10 300,396 Carla",
      "1: T10 660,396 - keine Mannschaft -",
      "1: T10 1080,396   8.0",
  };
  EXPECT_EQ(f.Body(), expected);
}

TEST(printout, dsb_ranking_with_value_rings_and_divider_columns) {
  PrintFixture f;
  Competition& c = f.ctx.competition;
  test::SetTarget(c, 1, "TL", true);
  c.homeTeams = {test::HomeTeam(1, "")};  // a team without a name shows as no team, as in the list file
  _ergdateilist& anna = test::AddParticipant(c, 1, "Anna", 0, 1);
  test::SetSeries(anna, 0, {9500});
  test::SetSeries(anna, 1, {1234});
  _ergdateilist& bernd = test::AddParticipant(c, 2, "Bernd");
  test::SetSeries(bernd, 0, {9800, 9650});
  test::SetSeries(bernd, 1, {3000});
  f.Add(test::MakeEntry(kKindDsb, {0, 1}), "DSB");

  // Anna: 10000 - 9500 + 1234 = 17.3; Bernd: 20000 - 19450 + 3000 = 35.5. Sum and singles from 1200,
  // 2.5 units apart; the divider 6 units after the last ring column.
  const Lines expected = {
      "1: T10 200,230 DSB LG",
      "1: T8 220,278 Platz",
      "1: T8 300,278 Name",
      "1: T8 660,278 Mannschaft",
      "1: T8 1080,278 Erg.",
      "1: T8 1160,278 Ringe",
      "1: T8 1360,278 Teiler",
      "1: line 200,310-1800,310",
      "1: T10 200,316   1",
      "1: T10 300,316 Anna",
      "1: T10 660,316 - keine Mannschaft -",
      "1: T10 1040,316 17.3",
      "1: T10 1120,316   95",
      "1: T10 1170,316   95",
      "1: T10 1340,316 12.3",
      "1: T10 200,356   2",
      "1: T10 300,356 Bernd",
      "1: T10 660,356 - keine Mannschaft -",
      "1: T10 1040,356 35.5",
      "1: T10 1120,356  194",
      "1: T10 1170,356   98",
      "1: T10 1220,356   96",
      "1: T10 1340,356 30.0",
  };
  EXPECT_EQ(f.Body(), expected);
}

TEST(printout, standard_ranking_breaks_the_page_below_92_percent_and_repeats_the_headings) {
  PrintFixture f;
  f.canvas.pageHeight = 1000;  // rows from 273, 40 apart; full below 920
  for (int n = 1; n <= 18; ++n)
    test::SetSeries(test::AddParticipant(f.ctx.competition, n, "P" + std::to_string(n)), 0,
                    {10000 - n * 100});
  f.Add(test::MakeEntry(kKindStandard, {0}), "Lang");
  Lines lines;
  for (const std::string& line : f.Body())
    if (line.find(" P") != std::string::npos || line.find("Platz") != std::string::npos)
      lines.push_back(line);
  EXPECT_EQ(lines.size(), 20u);
  EXPECT_EQ(lines[0], "1: T8 220,235 Platz");
  EXPECT_EQ(lines[17], "1: T10 300,913 P17");  // 913 + 40 = 953 lies below 920: the page is full
  EXPECT_EQ(lines[18], "2: T8 220,235 Platz");
  EXPECT_EQ(lines[19], "2: T10 300,273 P18");
}

// The main window's dialogs; only the print dialog is used here.
class PrintDialogs : public forms::MainWindowDialogs {
 public:
  bool EditListEntry(bool) override { return false; }
  bool EditSettings() override { return false; }
  void ShowProtocol() override {}
  void ShowInfo() override {}
  bool PrintMarkedEntries(const std::string& jobTitle) override {
    titles.push_back(jobTitle);
    return confirm;
  }
  std::vector<std::string> titles;
  bool confirm = true;
};

TEST(printout, menu_command_tells_when_nothing_is_marked_and_else_opens_the_print_dialog) {
  PrintFixture f;
  PrintDialogs dialogs;
  f.Add(test::MakeEntry(kKindStandard, {0}), "Liste").markiert = 0;
  EXPECT_FALSE(PrintMarkedEntries(f.ctx, dialogs));
  ASSERT_EQ(f.ui.messages.size(), 1u);
  EXPECT_EQ(f.ui.messages[0].text, "kein Listeneintrag markiert \nes gibt nichts zu drucken!");
  EXPECT_EQ(f.ui.messages[0].caption, "Meldung");
  EXPECT_EQ(f.ui.messages[0].icon, platform::MessageIcon::Information);
  EXPECT_TRUE(dialogs.titles.empty());

  f.ctx.actions.entries[0].markiert = 1;
  EXPECT_TRUE(PrintMarkedEntries(f.ctx, dialogs));
  dialogs.confirm = false;
  EXPECT_FALSE(PrintMarkedEntries(f.ctx, dialogs));
  EXPECT_EQ(dialogs.titles, (Lines{"Ergebnisliste Meisterschaft", "Ergebnisliste Meisterschaft"}));
  EXPECT_EQ(f.ui.messages.size(), 1u);
}

TEST(printout, a_competition_that_cannot_be_loaded_gives_an_empty_document) {
  PrintFixture f;
  test::TempDir empty;
  SetFieldText(f.ctx.cnf.datenpfad, empty.str());
  f.Add(test::MakeEntry(kKindStandard, {0}), "Liste");
  EXPECT_FALSE(PrintEntries(f.ctx, f.canvas, "Ergebnisliste Meisterschaft"));
  EXPECT_EQ(f.canvas.transcript, (Lines{"begin Ergebnisliste Meisterschaft", "end"}));
  ASSERT_EQ(f.ui.messages.size(), 1u);  // the loader's own message
  EXPECT_EQ(f.ui.messages[0].caption, "Fehler");
}

}  // namespace
}  // namespace wex
