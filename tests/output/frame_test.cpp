// Page head, complete-output heads and foots, entities, escaping, row classes, file writing.
#include "core/output/frame.hpp"

#include <gtest/gtest.h>

#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"

namespace wex {
namespace {

// Checks the pieces that frame every list: the HTML page head built from the competition config
// and output settings, the text and LaTeX heads and foots of the complete output, HTML and LaTeX
// escaping, the entity-then-UTF-8 finishing of pages, alternating row classes, the footer link and
// raw file writing. The fixture fills the organiser, the first and third title lines and the index
// file name, and leaves the second title empty. Each test changes further settings on the shared
// context before calling the function under test. Literals marked _w are Windows-1252 text, and
// the heads are compared in that form, before any UTF-8 conversion.
struct FrameTest : ::testing::Test, test::ContextFixture<> {
  FrameTest() {
    SetFieldText(ctx.competition.config.veranstalter, "SV Tell Groß"_w);
    SetFieldText(ctx.competition.config.wettbewerb1, "Vereinsmeisterschaft 2026");
    SetFieldText(ctx.competition.config.wettbewerb3, "Luftgewehr");
    SetFieldText(ctx.cnf.indexdatei, "WexIndex.html");
    // The script head turns this change time of 3 into nextPageTimeout 180000, that is 3 × 60000.
    ctx.cnf.wechselzeit = 3;
  }
};

// With auto scroll and page change both off, the head has no inline script block, yet it still
// loads the script file and calls onLoad. The stylesheet link keeps only the file name, so
// C:\Styles\Halle.css becomes Halle.css. The index and reload buttons appear with both flags true;
// the script test passes false twice and shows neither.
TEST_F(FrameTest, head_without_script_keeps_script_file_and_onload) {
  SetFieldText(ctx.cnf.css_datei, "C:\\Styles\\Halle.css");
  const std::string expected =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"> \r\n"
      "<html lang=\"de\">\r\n"
      "<head>\r\n"
      "\t<meta charset=\"utf-8\">\r\n"
      "\t<meta http-equiv=\"expires\" content=\"0\">\r\n"
      "\t<meta name=\"generator\" content=\"WexPlakard.exe von Groebenfalter\">\r\n"
      "\t<meta name=\"keywords\" lang=\"de\" content=\"Schießsport, SV Tell Groß\">\r\n"
      "\t<title>\r\n\t\tSV Tell Groß,\r\n \t\tVereinsmeisterschaft 2026\r\n\t</title>\r\n"
      " \t<link rel=\"stylesheet\" type=\"text/css\" href=\"Halle.css\">\r\n"
      " \t<script src=\"Plakard.js\" type=\"text/javascript\"> </script>\r\n"
      "</head>\r\n"
      "<body onLoad=\"onLoad();\">\r\n"
      "<input type=\"button\" style=\"position:fixed; top:5px; left:5px; cursor:pointer;\" "
      "class=\"meinbutton\" "
      "value=\"zur Übersicht\" onClick=\"parent.location='WexIndex.html'\">\r\n"
      "<input type=\"button\" style=\"position:fixed; top:5px; right:5px; cursor:pointer;\" "
      "class=\"meinbutton\" "
      "value=\"Aktualisieren\" onClick=\"document.location.reload()\">\r\n"
      "<div style=\"text-align: center;\">\r\n"
      " <h1>SV Tell Groß</h1>\r\n"
      " <h2>Vereinsmeisterschaft 2026</h2>\r\n"
      " <h2>Luftgewehr</h2>\r\n"_w;
  EXPECT_EQ(HtmlPageHead(ctx, true, true, "WexErg2.html"), expected);
}

// Either script option makes the head declare the page variables before the title and open a mouse
// division after the body tag, whose enter and leave handlers call the script. The empty fourth
// argument still gives folgeseite its leading blank. With upload on, the ftp. prefix of the upload
// server name is replaced by a web prefix for the homepage button. An empty organiser leaves its
// places empty instead of dropping them, and with no stylesheet file no link line is written.
TEST_F(FrameTest, script_active_head_sets_the_page_variables_and_mouse_division) {
  ctx.cnf.auto_scroll = 1;
  ctx.cnf.upload_aktiv = 1;
  SetFieldText(ctx.cnf.upload_server, "ftp.sv-tell.de");
  SetFieldText(ctx.competition.config.veranstalter, "");
  const std::string expected =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"> \r\n"
      "<html lang=\"de\">\r\n"
      "<head>\r\n"
      "\t<meta charset=\"utf-8\">\r\n"
      "\t<meta http-equiv=\"expires\" content=\"0\">\r\n"
      "\t<meta name=\"generator\" content=\"WexPlakard.exe von Groebenfalter\">\r\n"
      "\t<meta name=\"keywords\" lang=\"de\" content=\"Schießsport, \">\r\n"
      "  <script type=\"text/javascript\">\r\n"
      "    var folgeseite = \" \";\r\n"
      "    var nextPageTimeout = 180000;\r\n"
      "    var autoWechsel = 0;\r\n"
      "    var autoScroll = 1;\r\n"
      "  </script>\r\n"
      "\t<title>\r\n\t\t,\r\n \t\tVereinsmeisterschaft 2026\r\n\t</title>\r\n"
      " \t<script src=\"Plakard.js\" type=\"text/javascript\"> </script>\r\n"
      "</head>\r\n"
      "<body onLoad=\"onLoad();\">\r\n"
      "<div\r\n"
      "  style='cursor:pointer';\r\n"
      "  onMouseEnter=\"onMouseEnter();\"\r\n"
      "  onMouseLeave=\"onMouseExit();\">\r\n"
      "<input type=\"button\" style=\"position:fixed; top:5px; left:5px; cursor:pointer;\" "
      "class=\"meinbutton\" "
      "value=\"zurück zur Homepage\" onClick=\"parent.location='http://www.sv-tell.de'\">\r\n"
      "<div style=\"text-align: center;\">\r\n"
      " <h1></h1>\r\n"
      " <h2>Vereinsmeisterschaft 2026</h2>\r\n"
      " <h2>Luftgewehr</h2>\r\n"_w;
  EXPECT_EQ(HtmlPageHead(ctx, false, false, ""), expected);
  // Switching upload off removes the homepage button while the rest of the call stays the same.
  ctx.cnf.upload_aktiv = 0;
  EXPECT_EQ(HtmlPageHead(ctx, false, false, "").find("Homepage"), std::string::npos);
}

// Data texts in HTML turn &, <, > and the double quote into entities. LatexEscape gives each LaTeX
// special character a backslash form, and backslash, tilde and caret become text commands followed
// by {} so the next letter is not read as part of the command.
TEST_F(FrameTest, data_texts_are_escaped_in_html_and_latex) {
  SetFieldText(ctx.competition.config.veranstalter, "S&S <Club> \"1\"");
  const std::string head = HtmlPageHead(ctx, false, false, "");
  EXPECT_NE(head.find(" <h1>S&amp;S &lt;Club&gt; &quot;1&quot;</h1>\r\n"), std::string::npos);
  EXPECT_EQ(LatexEscape("a\\b&c%d$e#f_g{h}i~j^k"),
            "a\\textbackslash{}b\\&c\\%d\\$e\\#f\\_g\\{h\\}i\\textasciitilde{}j\\textasciicircum{}k");
}

// Form 2 is the text head: organiser, first title, an empty line for the empty second title, third
// title, then one blank line. Form 3 builds a whole LaTeX preamble and title page; the CR LF
// inside the hint text becomes a forced line break before the line end, and its & is escaped.
TEST_F(FrameTest, text_and_latex_heads) {
  EXPECT_EQ(OutputHead(ctx, 2), "SV Tell Groß\r\nVereinsmeisterschaft 2026\r\n\r\nLuftgewehr\r\n\r\n"_w);
  SetFieldText(ctx.competition.config.hinweistext, "Siegerehrung 18 Uhr\r\nBuffet & Getränke"_w);
  const std::string expected =
      "\\documentclass[10pt,oneside,a4paper]{scrartcl}\r\n"
      "\\usepackage[left=1cm,right=1cm,top=1cm,bottom=1cm,includeheadfoot]{geometry}\r\n"
      "\\usepackage{ngerman}\r\n"
      "\\usepackage[T1]{fontenc}\r\n"
      "\\usepackage[latin1]{inputenc}\r\n"
      "\\usepackage{longtable}\r\n"
      "\\usepackage{graphicx}\r\n"
      "\\usepackage{fancyhdr}\r\n"
      "\\usepackage{multicol}\r\n"
      "\\pagestyle{fancy}\r\n"
      "\\fancyhf{}\r\n"
      "\\fancyhead[C]{SV Tell Groß, Vereinsmeisterschaft 2026}\r\n"
      "\\renewcommand{\\headrulewidth}{0.5pt}\r\n"
      "\\fancyfoot[C]{\\thepage}\r\n"
      "\\renewcommand{\\footrulewidth}{0.5pt}\r\n"
      "\\begin{document}\r\n"
      "\\begin{center}\r\n"
      "\t\\Huge\\textbf{SV Tell Groß}\\\\ \r\n"
      "\t\\vspace{20mm}\r\n"
      "\t\\includegraphics[width=10cm]{Logo.jpg}\\\\ \r\n"
      "\t\\vspace{20mm}\r\n"
      "\t\\bigskip\\huge\\textbf {Ergebnisliste\\\\ \r\n"
      "  Vereinsmeisterschaft 2026\\\\ \r\n"
      "  Luftgewehr\\\\ \r\n"
      "  }\r\n"
      "\\vspace{20mm}\r\n"
      "\\large\\textbf {Siegerehrung 18 Uhr\\\\~ \r\nBuffet \\& Getränke}\r\n"
      "\\end{center}\r\n"
      "\\newpage\r\n"
      "\\setlongtables\r\n"_w;
  EXPECT_EQ(OutputHead(ctx, 3), expected);
}

// Form 2 appends two line ends and the plain footer, with no final line end; form 3 only closes
// the document; form 1 also converts the body it is given, so ü becomes &uuml; while é stays, then
// adds the h5 footer and closes the page.
TEST_F(FrameTest, complete_output_feet) {
  EXPECT_EQ(
      OutputFoot(ctx, 2, "X"),
      "X\r\n\r\nDiese Seite wurde am 9.12.2026,  7:05 von WexPlakard.exe erstellt, einer Software für den "
      "Schießsport von Gröbenfalter (www.groebenfalter.de)"_w);
  EXPECT_EQ(OutputFoot(ctx, 3, "X"), "X\\end{document}");
  EXPECT_EQ(
      OutputFoot(ctx, 1, "<p>Café Müller</p>\r\n"_w),
      "<p>Café M&uuml;ller</p>\r\n"
      " <h5 style=\"text-align: center;\">Diese Seite wurde am 9.12.2026,  7:05 von WexPlakard.exe erstellt, "
      "einer Software f&uuml;r den Schie&szlig;sport von <a href=\"http://www.groebenfalter.de\" "
      "target=\"_blank\">Gr&ouml;benfalter.</a></h5>\r\n</html>\r\n");
}

// HtmlEntities maps only some characters: umlauts, ß and superscript digits get named entities,
// while é is left as it is. FinishHtmlPage applies those entities first and then turns the
// remaining Windows-1252 text into UTF-8, which is why its expected é is a plain source literal
// without _w.
TEST(frame, entities_then_utf8) {
  EXPECT_EQ(HtmlEntities("Schütze²"_w), "Sch&uuml;tze&sup2;");
  EXPECT_EQ(HtmlEntities("Café"_w), "Café"_w);
  EXPECT_EQ(HtmlEntities("ÄÖÜßäöü¹"_w), "&Auml;&Ouml;&Uuml;&szlig;&auml;&ouml;&uuml;&sup1;");
  EXPECT_EQ(FinishHtmlPage("Café Müller"_w), "Café M&uuml;ller");
}

// Starting from 1 the two calls give dunkel and then hell, so the function changes the toggle it
// is passed; a toggle of -5 gives hell.
TEST(frame, row_classes_alternate_from_the_toggle) {
  int toggle = 1;
  EXPECT_STREQ(NextRowClass(toggle), "class=\"dunkel\"");
  EXPECT_STREQ(NextRowClass(toggle), "class=\"hell\"");
  toggle = -5;
  EXPECT_STREQ(NextRowClass(toggle), "class=\"hell\"");
}

// With a zeroed config the footer links the local info page; with upload on it links the external
// site and opens it in a new window.
TEST(frame, footer_link_follows_upload) {
  _cnfdat cnf{};
  EXPECT_EQ(FooterLinkTarget(cnf), "\"groebenfalter.html\"");
  cnf.upload_aktiv = 1;
  EXPECT_EQ(FooterLinkTarget(cnf), "\"http://www.groebenfalter.de\" target=\"_blank\"");
}

// Seven bytes holding a NUL, a byte above 0x7F and both line-end forms come back identical, so
// nothing is translated and the NUL does not cut the write short. A missing parent folder makes
// the write fail; the folder is not created.
TEST(frame, write_text_file_writes_bytes_unchanged) {
  test::TempDir dir;
  EXPECT_TRUE(WriteTextFile((dir / "x.txt").string(), std::string_view("a\r\nb\n\xE4\0c", 7)));
  EXPECT_EQ(test::ReadAll(dir / "x.txt"), std::string("a\r\nb\n\xE4\0c", 7));
  EXPECT_FALSE(WriteTextFile((dir / "no" / "x.txt").string(), "x"));
}

}  // namespace
}  // namespace wex
