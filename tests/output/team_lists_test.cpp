// Team list and participation list: whole texts in HTML, text and LaTeX.
#include "core/output/team_lists.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"
#include "support/team_fixture.hpp"

namespace wex {
namespace {

using test::FirstSeries;
using test::HomeTeam;
using test::Participant;
using test::TeamResult;

// The head every list page of this competition starts with (auto_scroll on, next page WexErg3.html).
const char* const kScrollingPageHead =
    "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"> \r\n"
    "<html lang=\"de\">\r\n"
    "<head>\r\n"
    "\t<meta charset=\"utf-8\">\r\n"
    "\t<meta http-equiv=\"expires\" content=\"0\">\r\n"
    "\t<meta name=\"generator\" content=\"WexPlakard.exe von Groebenfalter\">\r\n"
    "\t<meta name=\"keywords\" lang=\"de\" content=\"Schie&szlig;sport, SV Tell\">\r\n"
    "  <script type=\"text/javascript\">\r\n"
    "    var folgeseite = \" WexErg3.html\";\r\n"
    "    var nextPageTimeout = 120000;\r\n"
    "    var autoWechsel = 0;\r\n"
    "    var autoScroll = 1;\r\n"
    "  </script>\r\n"
    "\t<title>\r\n\t\tSV Tell,\r\n \t\tRundenwettkampf 2026\r\n\t</title>\r\n"
    " \t<script src=\"Plakard.js\" type=\"text/javascript\"> </script>\r\n"
    "</head>\r\n"
    "<body onLoad=\"onLoad();\">\r\n"
    "<div\r\n"
    "  style='cursor:pointer';\r\n"
    "  onMouseEnter=\"onMouseEnter();\"\r\n"
    "  onMouseLeave=\"onMouseExit();\">\r\n"
    "<input type=\"button\" style=\"position:fixed; top:5px; left:5px; cursor:pointer;\" "
    "class=\"meinbutton\" "
    "value=\"zur &Uuml;bersicht\" onClick=\"parent.location='WexIndex.html'\">\r\n"
    "<input type=\"button\" style=\"position:fixed; top:5px; right:5px; cursor:pointer;\" "
    "class=\"meinbutton\" "
    "value=\"Aktualisieren\" onClick=\"document.location.reload()\">\r\n"
    "<div style=\"text-align: center;\">\r\n"
    " <h1>SV Tell</h1>\r\n"
    " <h2>Rundenwettkampf 2026</h2>\r\n"
    " <h2>Luftgewehr</h2>\r\n";

// Opens every HTML team table that the tests expect. It comes right after the heading block and
// before the first row. It is the same whether the list is a whole page or part of a complete
// output.
const char* const kTeamTableStart =
    "<table align=\"center\"; style=\"margin-left: auto; margin-right: auto; text-align: left; width: auto ; "
    "height: auto;\" border= \"2\" cellpadding= \"0\" cellspacing= \"0\">\r\n"
    " <tbody>\r\n"
    " <div style=\"vertical-align: top; text-align: left; height: 5px;\">   </div>\r\n";

// The LaTeX lines that close the longtable's repeated head and define its continuation foot and
// last foot. Both ring variants expect them unchanged, with or without the start number column.
const char* const kLatexTableHeadRings =
    "\\hline\r\n"
    "\\endhead\r\n"
    "\\hline\r\n"
    "\\multicolumn{3}{l}{Fortsetzung folgt $...$ }\\\\\r\n"
    "\\hline\r\n"
    "\\endfoot\r\n"
    "\\hline\r\n"
    "\\endlastfoot\r\n";

// Team 1 "Adler & Falken" with five members (100 ... 96 rings), team 2 "Bären" with two (90, 88), team 3
// without members; ring target 0 in whole rings, S = 3.
struct TeamListTest : ::testing::Test, test::ContextFixture<> {
  // A temporary directory that serves as the start directory, so anything the writer puts beside
  // the list lands in a fresh place for each test.
  test::TempDir dir;
  // The entry under test. Write overwrites its format, variant, start number and frame fields
  // before each call, so tests only set what differs from these defaults.
  _listdat entry = test::TeamEntry(0, 3);

  // Team 3 "Leer" is registered but has no participants, and it never shows up in any expected
  // output.
  TeamListTest() {
    auto& k = ctx.competition.config;
    SetFieldText(k.veranstalter, "SV Tell");
    SetFieldText(k.wettbewerb1, "Rundenwettkampf 2026");
    SetFieldText(k.wettbewerb3, "Luftgewehr");
    SetFieldText(ctx.cnf.indexdatei, "WexIndex.html");
    // A change time of 2 minutes shows up in the page head as nextPageTimeout = 120000, that is 2
    // × 60000 milliseconds.
    ctx.cnf.wechselzeit = 2;
    // The writer reads its start directory from here. Pointing it at the temporary directory keeps
    // runs apart.
    ctx.intdat.startverzeichnis = dir.str();
    ctx.competition.homeTeams = {HomeTeam(1, "Adler & Falken"), HomeTeam(2, "Bären"_w), HomeTeam(3, "Leer")};
    // Each member's value is in tenths of a ring and is shown as whole rings, so 1000 becomes 100
    // and 990 becomes 99. Team 1's best three give 100 + 99 + 98 = 297, and team 2's two give 90 +
    // 88 = 178.
    const struct {
      int tlnr;
      const char* name;
      int team, value;
    } members[] = {{11, "Arm, Anna", 1, 1000}, {12, "Beck, Bert²"_w, 1, 990}, {13, "Cord, Carl", 1, 980},
                   {14, "Dorn, Dora", 1, 970}, {15, "Eck, Emil", 1, 960},     {21, "Fink, Fritz", 2, 900},
                   {22, "Gans, Gerd", 2, 880}};
    // Members are added in falling order of value. The expected lists keep that order within each
    // team.
    for (const auto& m : members) {
      auto p = Participant(m.tlnr, m.name, m.team);
      ctx.competition.participants.push_back(TeamResult(p, 0, m.value));
    }
    // text1 and text2 are joined with a space for the HTML h3 heading and the LaTeX caption. The
    // text format puts them on two separate lines.
    SetFieldText(entry.text1, "Mannschaftswertung");
    SetFieldText(entry.text2, "Luftgewehr");
    // The follow-up page goes into the page head as the script variable folgeseite, with a leading
    // space: " WexErg3.html".
    SetFieldText(entry.folgeseite, "WexErg3.html");
  }

  // Drives WriteTeamList with one entry and returns its text. format 0 is HTML, 1 is text and 2 is
  // LaTeX. variant 0 lists all members, 1 only the counted ones, and 2 only each team's total.
  // inCompleteOutput sets ohne_rahmen, which drops the page head and foot and ends HTML with a
  // horizontal rule.
  std::string Write(int format, int variant, bool startNumbers, bool inCompleteOutput) {
    entry.format = static_cast<std::int8_t>(format);
    entry.mw_ausgabe = static_cast<std::int8_t>(variant);
    entry.mw_startnr = startNumbers ? 1 : 0;
    entry.ohne_rahmen = inCompleteOutput ? 1 : 0;
    return WriteTeamList(ctx, entry);
  }
};

// A whole page in the totals-only variant. auto_scroll sets autoScroll = 1 in the head, while
// autoWechsel stays 0. With upload_aktiv, the footer links to an outside page that opens in a new
// window.
TEST_F(TeamListTest, html_page_of_team_results_is_escaped_and_finished_as_utf8) {
  ctx.cnf.auto_scroll = 1;
  ctx.cnf.upload_aktiv = 1;
  // Angle brackets in the heading text must come out as &lt; and &gt;. The team name's & becomes
  // &amp; in its cell.
  SetFieldText(entry.text1, "Mannschaften <LG>");
  SetFieldText(entry.text2, "Luftgewehr Café"_w);
  // The team name's umlaut becomes an HTML entity (B&auml;ren), while the é in the heading is
  // written as UTF-8 bytes. Rows alternate dunkel and hell, starting with dunkel.
  const std::string expected =
      std::string(kScrollingPageHead) +
      " <h3>Mannschaften &lt;LG&gt; Luftgewehr Café</h3>\r\n"
      "</div>\r\n" +
      kTeamTableStart +
      "   <tr>\r\n"
      "    <td class=\"dunkel\" style=\"width: 40px; text-align: center;\">1<br></td>\r\n"
      "    <td class=\"dunkel\">&nbsp;Adler &amp; Falken&nbsp;<br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\">&nbsp;297&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\" style=\"width: 40px; text-align: center;\">2<br></td>\r\n"
      "    <td class=\"hell\">&nbsp;B&auml;ren&nbsp;<br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\">&nbsp;178&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      " </tbody>\r\n"
      " </table>\r\n"
      " <h5 style=\"text-align: center;\">Diese Seite wurde am 9.12.2026,  7:05 von "
      "WexPlakard.exe erstellt, einer Software f&uuml;r den Schie&szlig;sport von <a "
      "href=\"http://www.groebenfalter.de\" target=\"_blank\">Gr&ouml;benfalter.</a></h5>\r\n"
      " </div>\r\n"
      " </div>\r\n"
      "</body>\r\n"
      "</html>\r\n";
  // The last argument is false, so this is a whole page: head, heading, table and footer.
  EXPECT_EQ(Write(0, 2, false, false), expected);
}

// With S = 3, the bold total row follows the third member. The remaining members, Dorn and Eck,
// are still listed below it. In this variant a team header cell ends with &nbsp; before </b>. Each
// team closes with a colspan 4 spacer row centred in its cell.
TEST_F(TeamListTest, html_with_all_members_puts_the_total_before_the_first_uncounted_member) {
  const std::string expected =
      std::string(
          "<div style=\"text-align: center;\">\r\n"
          " <h3>Mannschaftswertung Luftgewehr</h3>\r\n"
          "</div>\r\n") +
      kTeamTableStart +
      "   <tr>\r\n"
      "    <td class=\"dunkel\" style=\"width: 40px; text-align: center;\"><b>1</b><br></td>\r\n"
      "    <td class=\"dunkel\" colspan=\"3\"><b>&nbsp;Adler &amp; Falken&nbsp;</b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\"> <br></td>\r\n"
      "    <td class=\"hell\">&nbsp;Arm, Anna&nbsp;<br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\">&nbsp;100&nbsp;</td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\"> <br></td>\r\n"
      "    <td class=\"dunkel\">&nbsp;Beck, Bert²&nbsp;<br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\">&nbsp;99&nbsp;</td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\"> <br></td>\r\n"
      "    <td class=\"hell\">&nbsp;Cord, Carl&nbsp;<br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\">&nbsp;98&nbsp;</td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\" ><br></td>\r\n"
      "    <td class=\"dunkel\" ><br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\"><b>&nbsp;297&nbsp;</b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\"> <br></td>\r\n"
      "    <td class=\"hell\">&nbsp;Dorn, Dora&nbsp;<br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\">&nbsp;97&nbsp;</td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\"> <br></td>\r\n"
      "    <td class=\"dunkel\">&nbsp;Eck, Emil&nbsp;<br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\">&nbsp;96&nbsp;</td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\" colspan=\"4\" style=\"width: 40px; text-align: center;\"><b> </b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\" style=\"width: 40px; text-align: center;\"><b>2</b><br></td>\r\n"
      "    <td class=\"dunkel\" colspan=\"3\"><b>&nbsp;Bären&nbsp;</b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\"> <br></td>\r\n"
      "    <td class=\"hell\">&nbsp;Fink, Fritz&nbsp;<br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\">&nbsp;90&nbsp;</td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\"> <br></td>\r\n"
      "    <td class=\"dunkel\">&nbsp;Gans, Gerd&nbsp;<br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\">&nbsp;88&nbsp;</td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\" ><br></td>\r\n"
      "    <td class=\"hell\" ><br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\"><b>&nbsp;178&nbsp;</b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\" colspan=\"4\" style=\"width: 40px; text-align: center;\"><b> "
      "</b><br></td>\r\n"
      "   </tr>\r\n"
      " </tbody>\r\n"
      " </table>\r\n"
      " <hr style=\"width: 100%; height: 1px;\"noshade=\"noshade\">\r\n"_w;
  // Inside a complete output: no page head or foot, no conversion.
  EXPECT_EQ(Write(0, 0, false, true), expected);
}

// Variant 1 lists only the counted members, so Dorn and Eck vanish. Start numbers add a centred
// cell with the participant number, and the total row gets a third empty cell. Here the team name
// has no trailing &nbsp; and the spacer rows are right aligned.
TEST_F(TeamListTest, html_with_counted_members_and_start_numbers) {
  const std::string expected =
      std::string(
          "<div style=\"text-align: center;\">\r\n"
          " <h3>Mannschaftswertung Luftgewehr</h3>\r\n"
          "</div>\r\n") +
      kTeamTableStart +
      "   <tr>\r\n"
      "    <td class=\"dunkel\" style=\"width: 40px; text-align: center;\"><b>1</b><br></td>\r\n"
      "    <td class=\"dunkel\" colspan=\"3\"><b>&nbsp;Adler &amp; Falken</b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\"> <br></td>\r\n"
      "    <td class=\"hell\" style=\"width: 40px; text-align: center;\">&nbsp;11&nbsp;<br></td>\r\n"
      "    <td class=\"hell\">&nbsp;Arm, Anna&nbsp;<br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\">&nbsp;100&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\"> <br></td>\r\n"
      "    <td class=\"dunkel\" style=\"width: 40px; text-align: center;\">&nbsp;12&nbsp;<br></td>\r\n"
      "    <td class=\"dunkel\">&nbsp;Beck, Bert²&nbsp;<br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\">&nbsp;99&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\"> <br></td>\r\n"
      "    <td class=\"hell\" style=\"width: 40px; text-align: center;\">&nbsp;13&nbsp;<br></td>\r\n"
      "    <td class=\"hell\">&nbsp;Cord, Carl&nbsp;<br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\">&nbsp;98&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\" ><br></td>\r\n"
      "    <td class=\"dunkel\" ><br></td>\r\n"
      "    <td class=\"dunkel\" ><br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\"><b>&nbsp;297&nbsp;</b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\" colspan=\"4\" style=\"width: 40px; text-align: right;\"><b> </b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\" style=\"width: 40px; text-align: center;\"><b>2</b><br></td>\r\n"
      "    <td class=\"dunkel\" colspan=\"3\"><b>&nbsp;Bären</b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\"> <br></td>\r\n"
      "    <td class=\"hell\" style=\"width: 40px; text-align: center;\">&nbsp;21&nbsp;<br></td>\r\n"
      "    <td class=\"hell\">&nbsp;Fink, Fritz&nbsp;<br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\">&nbsp;90&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\"> <br></td>\r\n"
      "    <td class=\"dunkel\" style=\"width: 40px; text-align: center;\">&nbsp;22&nbsp;<br></td>\r\n"
      "    <td class=\"dunkel\">&nbsp;Gans, Gerd&nbsp;<br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\">&nbsp;88&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\" ><br></td>\r\n"
      "    <td class=\"hell\" ><br></td>\r\n"
      "    <td class=\"hell\" ><br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\"><b>&nbsp;178&nbsp;</b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\" colspan=\"4\" style=\"width: 40px; text-align: right;\"><b> </b><br></td>\r\n"
      "   </tr>\r\n"
      " </tbody>\r\n"
      " </table>\r\n"
      " <hr style=\"width: 100%; height: 1px;\"noshade=\"noshade\">\r\n"_w;
  // Bären has only two members, so its total of 178 follows the second one and no uncounted rows
  // come after.
  EXPECT_EQ(Write(0, 1, true, true), expected);
}

// Outside a complete output, the text list starts with organiser, first competition line, a blank
// line, third competition line and another blank line. The "-----" line and the total are
// tab-indented to the value column, and values are right aligned in five places ("  297", "
// 99").
TEST_F(TeamListTest, text_with_all_members_and_the_frame_lines) {
  const std::string expected = std::string(
      "SV Tell\r\n"
      "Rundenwettkampf 2026\r\n"
      "\r\n"
      "Luftgewehr\r\n"
      "\r\n"
      "Mannschaftswertung\r\n"
      "Luftgewehr\r\n"
      "\r\n"
      "1\tAdler & Falken                          \t\r\n"
      "\t\t\tArm, Anna                     \t  100\r\n"
      "\t\t\tBeck, Bert²                   \t   99\r\n"
      "\t\t\tCord, Carl                    \t   98\r\n"
      "\t\t\t\t\t\t\t-----\r\n"
      "\t\t\t\t\t\t\t  297\r\n"
      "\t\t\tDorn, Dora                    \t   97\r\n"
      "\t\t\tEck, Emil                     \t   96\r\n"
      "\r\n"
      "2\tBären                                   \t\r\n"
      "\t\t\tFink, Fritz                   \t   90\r\n"
      "\t\t\tGans, Gerd                    \t   88\r\n"
      "\t\t\t\t\t\t\t-----\r\n"
      "\t\t\t\t\t\t\t  178\r\n"
      "\r\n"
      "\r\n"_w);
  EXPECT_EQ(Write(1, 0, false, false), expected);
}

// Inside a complete output, the page head is replaced by two blank lines. Start numbers fill the
// third tab stop, right aligned in four places ("  11"). Without them the member line has three
// bare tabs.
TEST_F(TeamListTest, text_with_counted_members_and_start_numbers_inside_a_complete_output) {
  const std::string expected = std::string(
      "\r\n"
      "\r\n"
      "Mannschaftswertung\r\n"
      "Luftgewehr\r\n"
      "\r\n"
      "1\tAdler & Falken                          \t\r\n"
      "\t\t  11\tArm, Anna                     \t  100\r\n"
      "\t\t  12\tBeck, Bert²                   \t   99\r\n"
      "\t\t  13\tCord, Carl                    \t   98\r\n"
      "\t\t\t\t\t\t\t-----\r\n"
      "\t\t\t\t\t\t\t  297\r\n"
      "\r\n"
      "2\tBären                                   \t\r\n"
      "\t\t  21\tFink, Fritz                   \t   90\r\n"
      "\t\t  22\tGans, Gerd                    \t   88\r\n"
      "\t\t\t\t\t\t\t-----\r\n"
      "\t\t\t\t\t\t\t  178\r\n"
      "\r\n"
      "\r\n"_w);
  EXPECT_EQ(Write(1, 1, true, true), expected);
}

// LaTeX escapes & as \& and writes the superscript mark ² as \textsuperscript{2}. Team headers are
// bold, and the total follows a \cline{3-3} under the ring column, padded to five places inside
// \textbf.
TEST_F(TeamListTest, latex_with_all_members_escapes_names_and_sets_the_mark_superscript) {
  const std::string expected =
      std::string(
          "\r\n"
          "\\begin{longtable}{r l r}\r\n"
          "\\caption{Mannschaftswertung Luftgewehr}\\\\ \r\n"
          "\\hline\r\n"
          "\\tiny Rang&\\tiny Mannschaft&\\tiny Ringe\\\\ \r\n"
          "\\hline\r\n"
          "\\endfirsthead\r\n"
          "\\multicolumn{3}{l} {Fortsetzung \\bf Mannschaftswertung Luftgewehr}\\\\ \r\n"
          "\\hline\r\n"
          "Rang& &Ringe\\\\ \r\n") +
      kLatexTableHeadRings +
      "\\textbf{1}&\\textbf{Adler \\& Falken}&\\\\ \r\n"
      "&Arm, Anna&100\\\\ \r\n"
      "&Beck, Bert\\textsuperscript{2}&99\\\\ \r\n"
      "&Cord, Carl&98\\\\ \r\n"
      "\\cline{3-3}\r\n"
      "&&\\textbf{  297}\\\\ \r\n"
      "&Dorn, Dora&97\\\\ \r\n"
      "&Eck, Emil&96\\\\ \r\n"
      "\\\\ \r\n"
      "\\textbf{2}&\\textbf{Bären}&\\\\ \r\n"
      "&Fink, Fritz&90\\\\ \r\n"
      "&Gans, Gerd&88\\\\ \r\n"
      "\\cline{3-3}\r\n"
      "&&\\textbf{  178}\\\\ \r\n"
      "\\\\ \r\n"
      "\r\n"
      "\\end{longtable}\r\n"_w;
  EXPECT_EQ(Write(2, 0, false, true), expected);
}

// The start number column turns the layout into r r l r with an Snr heading. The team header gets
// an empty second cell, and the rule under the total moves to \cline{4-4}.
TEST_F(TeamListTest, latex_with_counted_members_and_start_number_column) {
  const std::string expected =
      std::string(
          "\r\n"
          "\\begin{longtable}{r r l r}\r\n"
          "\\caption{Mannschaftswertung Luftgewehr}\\\\ \r\n"
          "\\hline\r\n"
          "\\tiny Rang&\\tiny Snr&\\tiny Mannschaft&\\tiny Ringe\\\\ \r\n"
          "\\hline\r\n"
          "\\endfirsthead\r\n"
          "\\multicolumn{3}{l} {Fortsetzung \\bf Mannschaftswertung Luftgewehr}\\\\ \r\n"
          "\\hline\r\n"
          "Rang&Snr& &Ringe\\\\ \r\n") +
      kLatexTableHeadRings +
      "\\textbf{1}&&\\textbf{Adler \\& Falken}&\\\\ \r\n"
      "&11&Arm, Anna&100\\\\ \r\n"
      "&12&Beck, Bert\\textsuperscript{2}&99\\\\ \r\n"
      "&13&Cord, Carl&98\\\\ \r\n"
      "\\cline{4-4}\r\n"
      "&&&\\textbf{  297}\\\\ \r\n"
      "\\\\ \r\n"
      "\\textbf{2}&&\\textbf{Bären}&\\\\ \r\n"
      "&21&Fink, Fritz&90\\\\ \r\n"
      "&22&Gans, Gerd&88\\\\ \r\n"
      "\\cline{4-4}\r\n"
      "&&&\\textbf{  178}\\\\ \r\n"
      "\\\\ \r\n"
      "\r\n"
      "\\end{longtable}\r\n"_w;
  EXPECT_EQ(Write(2, 1, true, true), expected);
}

// Three members all marked in field 1 with max1 = 1: only the best counts, the others stand before
// position S without counting.
TEST_F(TeamListTest, additional_field_limit_shows_uncounted_members_before_position_S_per_format) {
  // All members of the fixture are dropped. This test has only team 1, so Bären does not appear in
  // any of the three outputs.
  ctx.competition.participants.clear();
  const struct {
    int tlnr;
    const char* name;
    int value;
  } members[] = {{11, "Arm, Anna", 1000}, {12, "Beck, Bert", 990}, {13, "Cord, Carl", 980}};
  for (const auto& m : members) {
    auto p = Participant(m.tlnr, m.name, 1);
    // All three members carry a mark in additional field 1, which is the field limited by the
    // setting below.
    p.zusatz1 = 1;
    ctx.competition.participants.push_back(TeamResult(p, 0, m.value));
  }
  // With only Anna counted, every format's total is 100, not the 297 the same three values would
  // give unrestricted.
  entry.mw_einstellungen.mw_zusatz[0][0] = {1, 1};

  const std::string html =
      std::string(
          "<div style=\"text-align: center;\">\r\n"
          " <h3>Mannschaftswertung Luftgewehr</h3>\r\n"
          "</div>\r\n") +
      kTeamTableStart +
      "   <tr>\r\n"
      "    <td class=\"dunkel\" style=\"width: 40px; text-align: center;\"><b>1</b><br></td>\r\n"
      "    <td class=\"dunkel\" colspan=\"3\"><b>&nbsp;Adler &amp; Falken</b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\"> <br></td>\r\n"
      "    <td class=\"hell\">&nbsp;Arm, Anna&nbsp;<br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\">&nbsp;100&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\" ><br></td>\r\n"
      "    <td class=\"dunkel\" ><br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\"><b>&nbsp;100&nbsp;</b><br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\" colspan=\"4\" style=\"width: 40px; text-align: right;\"><b> </b><br></td>\r\n"
      "   </tr>\r\n"
      " </tbody>\r\n"
      " </table>\r\n"
      " <hr style=\"width: 100%; height: 1px;\"noshade=\"noshade\">\r\n";
  // Counted members in HTML: only Anna shows, followed by her total. Beck and Cord, barred by the
  // limit, are not listed at all.
  EXPECT_EQ(Write(0, 1, false, true), html);

  const std::string text =
      "\r\n"
      "\r\n"
      "Mannschaftswertung\r\n"
      "Luftgewehr\r\n"
      "\r\n"
      "1\tAdler & Falken                          \t\r\n"
      "\t\t\tArm, Anna                     \t  100\r\n"
      "\t\t\t\t\t\t\t-----\r\n"
      "\t\t\t\t\t\t\t  100\r\n"
      "\t\t\tBeck, Bert                    \t   99\r\n"
      "\t\t\tCord, Carl                    \t   98\r\n"
      "\r\n";
  // The text format puts the total right after Anna and still lists Beck and Cord below it, the
  // same way uncounted members appear after the total in the unrestricted list.
  EXPECT_EQ(Write(1, 1, false, true), text);

  // LaTeX places the total by position alone.
  const std::string latex =
      std::string(
          "\r\n"
          "\\begin{longtable}{r l r}\r\n"
          "\\caption{Mannschaftswertung Luftgewehr}\\\\ \r\n"
          "\\hline\r\n"
          "\\tiny Rang&\\tiny Mannschaft&\\tiny Ringe\\\\ \r\n"
          "\\hline\r\n"
          "\\endfirsthead\r\n"
          "\\multicolumn{3}{l} {Fortsetzung \\bf Mannschaftswertung Luftgewehr}\\\\ \r\n"
          "\\hline\r\n"
          "Rang& &Ringe\\\\ \r\n") +
      kLatexTableHeadRings +
      "\\textbf{1}&\\textbf{Adler \\& Falken}&\\\\ \r\n"
      "&Arm, Anna&100\\\\ \r\n"
      "&Beck, Bert&99\\\\ \r\n"
      "&Cord, Carl&98\\\\ \r\n"
      "\\cline{3-3}\r\n"
      "&&\\textbf{  100}\\\\ \r\n"
      "\\\\ \r\n"
      "\r\n"
      "\\end{longtable}\r\n";
  // Beck and Cord lie within the first three positions, so LaTeX lists them before the rule and
  // the total, yet the total sums Anna alone.
  EXPECT_EQ(Write(2, 1, false, true), latex);
}

// One participant per team, valued 500 − 100·t, that is 400, 300, 200 and 100 tenths, shown as 40,
// 30, 20 and 10.
TEST_F(TeamListTest, list_limit_counts_the_host_team_listed_without_rank) {
  ctx.competition.homeTeams = {HomeTeam(1, "Eins"), HomeTeam(2, "Zwei"), HomeTeam(3, "Drei"),
                               HomeTeam(4, "Vier")};
  ctx.competition.participants.clear();
  for (int t = 1; t <= 4; ++t) {
    auto p = Participant(t, "P", t);
    ctx.competition.participants.push_back(TeamResult(p, 0, 500 - 100 * t));
  }
  // A fresh entry replaces the fixture's. The heading texts must be set again, and no follow-up
  // page is set, which does not matter inside a complete output.
  entry = test::TeamEntry(0, 1);
  SetFieldText(entry.text1, "Mannschaftswertung");
  SetFieldText(entry.text2, "Luftgewehr");
  // Home team number 2 with scoring 2 makes team Zwei appear without a rank. Drei, next in line,
  // gets rank 2 instead of 3.
  entry.mw_einstellungen.mw_heim_nummer[0] = 2;
  entry.mw_einstellungen.mw_heim_wertung[0] = 2;
  // mw_bereich with a maximum of 3 ends the list after three rows. The unranked Zwei counts toward
  // those three, so Vier is cut.
  entry.mw_bereich = 1;
  entry.mw_anzahl_max = 3;

  const std::string html =
      std::string(
          "<div style=\"text-align: center;\">\r\n"
          " <h3>Mannschaftswertung Luftgewehr</h3>\r\n"
          "</div>\r\n") +
      kTeamTableStart +
      "   <tr>\r\n"
      "    <td class=\"dunkel\" style=\"width: 40px; text-align: center;\">1<br></td>\r\n"
      "    <td class=\"dunkel\">&nbsp;Eins&nbsp;<br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\">&nbsp;40&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"hell\" style=\"width: 40px; text-align: center;\"> <br></td>\r\n"
      "    <td class=\"hell\">&nbsp;Zwei&nbsp;<br></td>\r\n"
      "    <td class=\"hell\" style=\"text-align: right;\">&nbsp;30&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      "   <tr>\r\n"
      "    <td class=\"dunkel\" style=\"width: 40px; text-align: center;\">2<br></td>\r\n"
      "    <td class=\"dunkel\">&nbsp;Drei&nbsp;<br></td>\r\n"
      "    <td class=\"dunkel\" style=\"text-align: right;\">&nbsp;20&nbsp;<br></td>\r\n"
      "   </tr>\r\n"
      " </tbody>\r\n"
      " </table>\r\n"
      " <hr style=\"width: 100%; height: 1px;\"noshade=\"noshade\">\r\n";
  // Zwei's rank cell holds a single space, and the row colours keep alternating through it.
  EXPECT_EQ(Write(0, 2, false, true), html);

  const std::string text =
      "\r\n"
      "\r\n"
      "Mannschaftswertung\r\n"
      "Luftgewehr\r\n"
      "\r\n"
      "1\tEins                                    \t   40\r\n"
      "\r\n"
      "\tZwei                                    \t   30\r\n"
      "\r\n"
      "2\tDrei                                    \t   20\r\n"
      "\r\n";
  // In the totals-only text variant, each team's value sits on the team line itself, and teams are
  // separated by blank lines. The unranked team's line starts with a bare tab.
  EXPECT_EQ(Write(1, 2, false, true), text);

  // Start numbers are asked for, but team results only have no start number column.
  const std::string latex =
      std::string(
          "\r\n"
          "\\begin{longtable}{r l r}\r\n"
          "\\caption{Mannschaftswertung Luftgewehr}\\\\ \r\n"
          "\\hline\r\n"
          "\\tiny Rang&\\tiny Mannschaft&\\tiny Ringe\\\\ \r\n"
          "\\hline\r\n"
          "\\endfirsthead\r\n"
          "\\multicolumn{3}{l} {Fortsetzung \\bf Mannschaftswertung Luftgewehr}\\\\ \r\n"
          "\\hline\r\n"
          "Rang& &Ringe\\\\ \r\n") +
      kLatexTableHeadRings +
      "1&Eins&   40\\\\ \r\n"
      "&Zwei&   30\\\\ \r\n"
      "2&Drei&   20\\\\ \r\n"
      "\r\n"
      "\\end{longtable}\r\n";
  // Start numbers are requested, yet the layout stays r l r. Ranks appear plain rather than bold,
  // and values are padded to five places ("   40").
  EXPECT_EQ(Write(2, 2, true, true), latex);
}

// One team with one member, so the member line and the total show the same text. Each case checks
// how a raw value turns into those five characters.
TEST_F(TeamListTest, number_texts_follow_target_kind_and_tenth_scoring) {
  struct Case {
    bool divider, tenths;
    int value;
    const char* shown;
  };
  // Worked cases: for whole rings, 2875 becomes 287 with the tenth dropped. With tenth scoring it
  // becomes 287.5. Divider values count hundredths rounded to one decimal: 12345 becomes 123.45,
  // shown as 123.5, and 1234 becomes 12.34, shown as 12.3.
  const Case cases[] = {
      {false, false, 2875, "  287"},  // whole rings: truncated tenths divided by 10
      {false, true, 2875, "287.5"},
      {true, false, 12345, "123.5"},  // dividers in hundredths
      {true, false, 1234, " 12.3"},
  };
  for (const Case& k : cases) {
    // Target 0's teiler flag selects divider values, and zehntel selects tenth scoring. Both are
    // reset on each pass, so no case inherits the previous one's settings.
    ctx.competition.config.scheiben[0].teiler = k.divider ? 1 : 0;
    ctx.competition.config.scheiben[0].zehntel = k.tenths ? 1 : 0;
    ctx.competition.homeTeams = {HomeTeam(1, "T")};
    auto p = Participant(1, "P", 1);
    // Divider cases put the value into the first series via FirstSeries. Ring cases use
    // TeamResult, as the fixture does.
    ctx.competition.participants = {k.divider ? FirstSeries(p, 0, k.value) : TeamResult(p, 0, k.value)};
    // One counted member per team, so the total is exactly the member's value.
    entry.mw_einstellungen.mw_schuetzen[0] = 1;
    const std::string expected = std::string(
                                     "\r\n"
                                     "\r\n"
                                     "Mannschaftswertung\r\n"
                                     "Luftgewehr\r\n"
                                     "\r\n"
                                     "1\tT                                       \t\r\n"
                                     "\t\t\tP                             \t") +
                                 k.shown +
                                 "\r\n"
                                 "\t\t\t\t\t\t\t-----\r\n"
                                 "\t\t\t\t\t\t\t" +
                                 k.shown +
                                 "\r\n"
                                 "\r\n"
                                 "\r\n";
    // The value and kind are streamed into the failure message to tell which case broke.
    EXPECT_EQ(Write(1, 0, false, true), expected) << k.value << (k.divider ? " divider" : " ring");
  }
}

// A format below 0 falls back to HTML and gives the same text as format 0. A format above 2 gives
// an empty string.
TEST_F(TeamListTest, format_selects_html_below_1_and_nothing_beyond_latex) {
  const std::string html = Write(0, 2, false, true);
  EXPECT_EQ(Write(-1, 2, false, true), html);
  EXPECT_EQ(Write(3, 2, false, true), "");
}

// Six participants: team 1 with three, one without team, one of team 7 (no such home team), one of team 2;
// participant 12 has no result. Disciplines, classes and additional field 1 partly named.
struct ParticipationListTest : ::testing::Test, test::ContextFixture<> {
  // Each participation test starts from a fresh temporary directory. The protocol file checked in
  // the last test is written into it.
  test::TempDir dir;
  // Value-initialised, so format 0 (HTML), no frame suppression and every participation flag 0,
  // unless a test sets them.
  _listdat entry{};

  // Resulting counts: discipline 0 has Anna, Carl, Emil and Fritz (4), discipline 1 has Bert (1),
  // and the unnamed discipline 2 has Dora. Field 1 marks Anna and Dora (2). Class 0 has Bert, Carl
  // and Emil (3), class 1 has Anna and Fritz (2), and class 2 has Dora (1).
  ParticipationListTest() {
    auto& k = ctx.competition.config;
    SetFieldText(k.veranstalter, "SV Tell");
    SetFieldText(k.wettbewerb1, "Rundenwettkampf 2026");
    SetFieldText(k.wettbewerb3, "Luftgewehr");
    SetFieldText(k.disziplinen[0], "Luftgewehr");
    SetFieldText(k.disziplinen[1], "Luftpistole");
    SetFieldText(k.zusatzfeld[0], "Jugend");
    SetFieldText(k.klassen[0], "Schützen"_w);
    SetFieldText(k.klassen[1], "Damen & Herren");
    SetFieldText(ctx.cnf.indexdatei, "WexIndex.html");
    ctx.cnf.wechselzeit = 2;
    ctx.intdat.startverzeichnis = dir.str();
    // There is no home team 7, so Dora's team has no name to show. Carl's team 0 means no team at
    // all.
    ctx.competition.homeTeams = {HomeTeam(1, "Adler & Falken"), HomeTeam(2, "Bären"_w)};
    const struct {
      int tlnr;
      const char* name;
      int team, klasse, disziplin, zusatz1;
      bool result;
    } people[] = {{11, "Arm, Anna", 1, 1, 0, 1, true},  {12, "Beck, Bert", 1, 0, 1, 0, false},
                  {13, "Cord, Carl", 0, 0, 0, 0, true}, {14, "Dorn, Dora", 7, 2, 2, 1, true},
                  {15, "Eck, Emil", 1, 0, 0, 0, true},  {16, "Fink, Fritz", 2, 1, 0, 0, true}};
    for (const auto& p : people) {
      auto q = Participant(p.tlnr, p.name, p.team, p.klasse);
      q.disziplin = static_cast<std::uint8_t>(p.disziplin);
      q.zusatz1 = static_cast<std::uint8_t>(p.zusatz1);
      // Only a first-series value of 95 marks a result. Bert has none, which gives the single
      // "Teilnehmer ohne Ergebnis" in the HTML counts.
      if (p.result) q.ergebnisse[0].serie[0].ganz = 95;
      ctx.competition.participants.push_back(q);
    }
    SetFieldText(entry.folgeseite, "WexErg3.html");
  }
};

// A count row of the participation list's inner tables.
std::string CountRow(const char* rowClass, const std::string& label, int count) {
  // The label goes in between &nbsp; padding and the count is right aligned. Callers pick dunkel
  // or hell so the rows alternate from dunkel.
  return std::string("      <tr>\r\n") + "       <td class=\"" + rowClass + "\">&nbsp;" + label +
         "&nbsp;</td>\r\n" + "       <td class=\"" + rowClass + "\" style=\"text-align: right;\">&nbsp;" +
         std::to_string(count) + "&nbsp;</td>\r\n" + "      </tr>\r\n";
}

// The outer table holds three side-by-side cells: participants, classes and teams. This start
// opens the first cell's inner table under the "Teilnehmer:" head.
const char* const kParticipationTableStart =
    " <h3>Beteiligungen</h3>\r\n"
    "</div>\r\n"
    "<table style=\"margin-left: auto; margin-right: auto; width: auto; height: auto;\"\r\n"
    "                     align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\r\n"
    " <tbody>\r\n"
    " \t<div style=\"vertical-align: top; text-align: left; height: 5px;\">   </div>\r\n"
    "  \t<tr>\r\n"
    "   <td style=\"vertical-align: top; padding-right:10px;\">\r\n"
    "    <table style=\"width: 100%;\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\r\n"
    "     <tbody>\r\n"
    "      <tr>\r\n"
    "       <td class=\"head\" colspan=\"2\"><b>&nbsp;Teilnehmer:</b></td>\r\n"
    "      </tr>\r\n";

// Closes the participant table and opens the middle cell, which has padding on both sides, for the
// class counts.
const char* const kClassesColumnStart =
    "     </tbody>\r\n"
    "    </table>\r\n"
    "   </td>\r\n"
    "   <td style=\"vertical-align: top; padding-left:10px; padding-right:10px;\">\r\n"
    "    <table style=\"width: 100%;\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\r\n"
    "     <tbody>\r\n"
    "      <tr>\r\n"
    "       <td class=\"head\" colspan=\"2\"><b>&nbsp;Klassen:</b></td>\r\n"
    "      </tr>\r\n";

// Closes the class table and opens the last cell for the teams. Its head spans three columns
// because member rows add a start number cell.
const char* const kTeamsColumnStart =
    "     </tbody>\r\n"
    "    </table>\r\n"
    "   </td>\r\n"
    "   <td style=\"vertical-align: top; padding-left:10px;\">\r\n"
    "    <table style=\"width: 100%;\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\r\n"
    "     <tbody>\r\n"
    "      <tr>\r\n"
    "       <td class=\"head\" colspan=\"3\"><b>&nbsp;Mannschaften:</b></td>\r\n"
    "      </tr>\r\n";

// Closes the team table and then the outer three-cell table.
const char* const kParticipationTableEnd =
    "     </tbody>\r\n"
    "    </table>\r\n"
    "   </td>\r\n"
    "  </tr>\r\n"
    " </tbody>\r\n"
    "</table>\r\n";

// A team head row as written when members are listed: name and count in bold, with a space between
// &nbsp; and the count.
std::string TeamRowWithMembers(const char* rowClass, const std::string& name, int count) {
  return std::string("      <tr>\r\n") + "       <td class=\"" + rowClass + "\" colspan=\"2\"><b>&nbsp;" +
         name + "</b></td>\r\n" + "       <td class=\"" + rowClass +
         "\" style=\"text-align: right;\"><b>&nbsp; " + std::to_string(count) + "&nbsp;</b></td>\r\n" +
         "      </tr>\r\n";
}

// A member row with its start number in a 35px centred cell. The third cell stays empty but bold,
// keeping three columns.
std::string MemberRow(const char* rowClass, int startnr, const std::string& name) {
  return std::string("      <tr>\r\n") + "       <td class=\"" + rowClass +
         "\" style=\"width: 35px; text-align: center;\">&nbsp;" + std::to_string(startnr) +
         "&nbsp;</td>\r\n" + "       <td class=\"" + rowClass + "\">&nbsp;" + name + "&nbsp;</td>\r\n" +
         "       <td class=\"" + rowClass + "\" style=\"text-align: right;\"><b>&nbsp; &nbsp;</b></td>\r\n" +
         "      </tr>\r\n";
}

// A blank row between team groups. It is indented less than the inner rows around it.
std::string SeparatorRow(const char* rowClass) {
  return std::string("   <tr>\r\n") + "    <td class=\"" + rowClass + "\" colspan=\"3\"><br></td>\r\n" +
         "   </tr>\r\n";
}

// auto_seitenwechsel gives autoWechsel = 1 and autoScroll = 0 in the head. Unlike the team page,
// the footer link here points to a local page.
TEST_F(ParticipationListTest, html_page_with_all_classes_and_team_members) {
  ctx.cnf.auto_seitenwechsel = 1;
  entry.btlg_klassen = 1;
  entry.btlg_mannschaften = 1;
  entry.btlg_startnr = 1;
  std::string expected =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"> \r\n"
      "<html lang=\"de\">\r\n"
      "<head>\r\n"
      "\t<meta charset=\"utf-8\">\r\n"
      "\t<meta http-equiv=\"expires\" content=\"0\">\r\n"
      "\t<meta name=\"generator\" content=\"WexPlakard.exe von Groebenfalter\">\r\n"
      "\t<meta name=\"keywords\" lang=\"de\" content=\"Schie&szlig;sport, SV Tell\">\r\n"
      "  <script type=\"text/javascript\">\r\n"
      "    var folgeseite = \" WexErg3.html\";\r\n"
      "    var nextPageTimeout = 120000;\r\n"
      "    var autoWechsel = 1;\r\n"
      "    var autoScroll = 0;\r\n"
      "  </script>\r\n"
      "\t<title>\r\n\t\tSV Tell,\r\n \t\tRundenwettkampf 2026\r\n\t</title>\r\n"
      " \t<script src=\"Plakard.js\" type=\"text/javascript\"> </script>\r\n"
      "</head>\r\n"
      "<body onLoad=\"onLoad();\">\r\n"
      "<div\r\n"
      "  style='cursor:pointer';\r\n"
      "  onMouseEnter=\"onMouseEnter();\"\r\n"
      "  onMouseLeave=\"onMouseExit();\">\r\n"
      "<input type=\"button\" style=\"position:fixed; top:5px; left:5px; cursor:pointer;\" "
      "class=\"meinbutton\" "
      "value=\"zur &Uuml;bersicht\" onClick=\"parent.location='WexIndex.html'\">\r\n"
      "<input type=\"button\" style=\"position:fixed; top:5px; right:5px; cursor:pointer;\" "
      "class=\"meinbutton\" "
      "value=\"Aktualisieren\" onClick=\"document.location.reload()\">\r\n"
      "<div style=\"text-align: center;\">\r\n"
      " <h1>SV Tell</h1>\r\n"
      " <h2>Rundenwettkampf 2026</h2>\r\n"
      " <h2>Luftgewehr</h2>\r\n";
  // The unnamed discipline 2 gets no row here, although Dora still counts in the total of 6. The
  // field 1 row is labelled with a superscript one entity before its name.
  expected += kParticipationTableStart;
  expected += CountRow("dunkel", "Gesamt", 6) + CountRow("hell", "Luftgewehr", 4) +
              CountRow("dunkel", "Luftpistole", 1) + CountRow("hell", "&sup1; = Jugend", 2) +
              CountRow("dunkel", "Teilnehmer ohne Ergebnis", 1);
  expected += kClassesColumnStart;
  // Class labels are escaped like team names. Class 2 has no name, so its row has an empty label
  // and a count of 1.
  expected += CountRow("dunkel", "Sch&uuml;tzen", 3) + CountRow("hell", "Damen &amp; Herren", 2) +
              CountRow("dunkel", "", 1);
  // "alle Klassen ausgeben": the twelve unnamed classes without participants too.
  for (int i = 3; i < 15; ++i) expected += CountRow(i % 2 ? "hell" : "dunkel", "", 0);
  expected += kTeamsColumnStart;
  // Groups come out as team 1, no team, team 7, team 2. That is the order in which each first
  // appears among the participants. Team 0 and the unknown team 7 share the label "--- keine
  // Mannschaft ---" but stay separate groups. A separator follows every group but the last, and
  // colours alternate across all rows.
  expected += TeamRowWithMembers("dunkel", "Adler &amp; Falken", 3) + MemberRow("hell", 11, "Arm, Anna") +
              MemberRow("dunkel", 12, "Beck, Bert") + MemberRow("hell", 15, "Eck, Emil") +
              SeparatorRow("dunkel") + TeamRowWithMembers("hell", "--- keine Mannschaft ---", 1) +
              MemberRow("dunkel", 13, "Cord, Carl") + SeparatorRow("hell") +
              TeamRowWithMembers("dunkel", "--- keine Mannschaft ---", 1) +
              MemberRow("hell", 14, "Dorn, Dora") + SeparatorRow("dunkel") +
              TeamRowWithMembers("hell", "B&auml;ren", 1) + MemberRow("dunkel", 16, "Fink, Fritz");
  expected += kParticipationTableEnd;
  // The page ends by closing the centred div, then the footer, then the outer div and html. It has
  // no closing body tag.
  expected +=
      "</div>\r\n"
      " <h5 style=\"text-align: center;\">Diese Seite wurde am 9.12.2026,  7:05 von WexPlakard.exe erstellt, "
      "einer Software f&uuml;r den Schie&szlig;sport von <a "
      "href=\"groebenfalter.html\">Gr&ouml;benfalter.</a></h5>\r\n"
      " </div>\r\n"
      "</html>\r\n";
  EXPECT_EQ(WriteParticipationList(ctx, entry), expected);
}

// Without btlg_klassen, only the three classes that have participants are listed. Without
// btlg_mannschaften, team rows are plain, with no bold, no members and no separators. Inside a
// complete output the umlauts and the superscript one are left as stored instead of being turned
// into entities.
TEST_F(ParticipationListTest, html_inside_a_complete_output_with_classes_that_have_participants) {
  entry.ohne_rahmen = 1;
  entry.tln_ohne_ergebnis = 1;  // no row for participants without result
  std::string expected = std::string("<div style=\"text-align: center;\">\r\n") + kParticipationTableStart;
  expected += CountRow("dunkel", "Gesamt", 6) + CountRow("hell", "Luftgewehr", 4) +
              CountRow("dunkel", "Luftpistole", 1) + CountRow("hell", "¹ = Jugend"_w, 2);
  expected += kClassesColumnStart;
  expected += CountRow("dunkel", "Schützen"_w, 3) + CountRow("hell", "Damen &amp; Herren", 2) +
              CountRow("dunkel", "", 1);
  expected += kTeamsColumnStart;
  expected +=
      "      <tr>\r\n"
      "       <td class=\"dunkel\" colspan=\"2\">&nbsp;Adler &amp; Falken</td>\r\n"
      "       <td class=\"dunkel\" style=\"text-align: right;\">&nbsp; 3&nbsp;</td>\r\n"
      "      </tr>\r\n"
      "      <tr>\r\n"
      "       <td class=\"hell\" colspan=\"2\">&nbsp;--- keine Mannschaft ---</td>\r\n"
      "       <td class=\"hell\" style=\"text-align: right;\">&nbsp; 1&nbsp;</td>\r\n"
      "      </tr>\r\n"
      "      <tr>\r\n"
      "       <td class=\"dunkel\" colspan=\"2\">&nbsp;--- keine Mannschaft ---</td>\r\n"
      "       <td class=\"dunkel\" style=\"text-align: right;\">&nbsp; 1&nbsp;</td>\r\n"
      "      </tr>\r\n"
      "      <tr>\r\n"
      "       <td class=\"hell\" colspan=\"2\">&nbsp;Bären</td>\r\n"
      "       <td class=\"hell\" style=\"text-align: right;\">&nbsp; 1&nbsp;</td>\r\n"
      "      </tr>\r\n"_w;
  expected += kParticipationTableEnd;
  // Inside a complete output the list ends with a rule instead of the page footer.
  expected += "<hr style=\"width: 100%; height: 1px;\"noshade=\"noshade\">\r\n";
  EXPECT_EQ(WriteParticipationList(ctx, entry), expected);
}

// Unlike HTML, the text list gives the unnamed discipline 2 a line with a blank label. It lists
// only the named classes, and it leaves the name of a team without a name blank, so team 0 and
// team 7 both show as spaces before their count.
TEST_F(ParticipationListTest, text_lists_named_classes_and_leaves_unknown_teams_unnamed) {
  entry.format = 1;
  entry.btlg_klassen = 1;
  entry.btlg_mannschaften = 1;
  entry.btlg_startnr = 1;
  entry.tln_ohne_ergebnis = 0;  // the text list has no such line anyway
  const std::string expected =
      "SV Tell\r\n"
      "Rundenwettkampf 2026\r\n"
      "\r\n"
      "Luftgewehr\r\n"
      "\r\n"
      "Beteiligungen\r\n"
      "\r\n"
      "Anzahl Teilnehmer gesamt:\t    6\r\n"
      "Luftgewehr               \t\t    4\r\n"
      "Luftpistole              \t\t    1\r\n"
      "                         \t\t    1\r\n"
      "\r\n"
      "Jugend:                                 \t    2\r\n"
      "\r\n"
      "Klassen:\r\n"
      "Schützen                      \t    3\r\n"
      "Damen & Herren                \t    2\r\n"
      "\r\n"
      "Beteiligungen Mannschaften:\r\n"
      "Adler & Falken                         \t    3\r\n"
      "\t  11\tArm, Anna                    \r\n"
      "\t  12\tBeck, Bert                   \r\n"
      "\t  15\tEck, Emil                    \r\n"
      "\r\n"
      "                                       \t    1\r\n"
      "\t  13\tCord, Carl                   \r\n"
      "\r\n"
      "                                       \t    1\r\n"
      "\t  14\tDorn, Dora                   \r\n"
      "\r\n"
      "Bären                                  \t    1\r\n"
      "\t  16\tFink, Fritz                  \r\n"
      "\r\n"_w;
  // Each team's members follow its line as tab, start number, tab, padded name, and every group
  // ends with a blank line.
  EXPECT_EQ(WriteParticipationList(ctx, entry), expected);

  // Second run, inside a complete output: no organiser lines. Teams are listed without members.
  // The class block stays the same although btlg_klassen is now 0.
  entry.ohne_rahmen = 1;
  entry.btlg_mannschaften = 0;
  entry.btlg_klassen = 0;
  EXPECT_EQ(WriteParticipationList(ctx, entry),
            "Beteiligungen\r\n"
            "\r\n"
            "Anzahl Teilnehmer gesamt:\t    6\r\n"
            "Luftgewehr               \t\t    4\r\n"
            "Luftpistole              \t\t    1\r\n"
            "                         \t\t    1\r\n"
            "\r\n"
            "Jugend:                                 \t    2\r\n"
            "\r\n"
            "Klassen:\r\n"
            "Schützen                      \t    3\r\n"
            "Damen & Herren                \t    2\r\n"
            "\r\n"
            "Beteiligungen Mannschaften:\r\n"
            "Adler & Falken                         \t    3\r\n"
            "                                       \t    1\r\n"
            "                                       \t    1\r\n"
            "Bären                                  \t    1\r\n"_w);
}

// Every call appends one line to TlnProtokoll.csv in the start directory, even when the format
// produces no list. Each line holds date and time (hours space-padded), then "1" and the
// participant total 6, and ends in a bare carriage return.
TEST_F(ParticipationListTest, every_run_appends_a_protocol_line_also_without_text) {
  entry.format = 2;  // no participation list in LaTeX
  EXPECT_EQ(WriteParticipationList(ctx, entry), "");
  // Moving the fake clock makes the second line tell apart from the first, which carries the
  // fixture's starting time.
  clock.Set({2026, 12, 9, 18, 41, 0});
  entry.format = 0;
  WriteParticipationList(ctx, entry);
  // Two calls give two lines in call order. The LaTeX call that returned nothing wrote the first.
  EXPECT_EQ(test::ReadAll(dir / "TlnProtokoll.csv"), "09.12.2026/ 7:05; 1; 6\r09.12.2026/18:41; 1; 6\r");
}

}  // namespace
}  // namespace wex
