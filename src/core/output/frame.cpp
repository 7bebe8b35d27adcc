// The page frame shared by every list.
#include "core/output/frame.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include "core/competition/display_name.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/format.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"

namespace wex {
namespace {

// Every organiser and title text of the page head passes through this before insertion, so a '<'
// or '&' in a name ends up as an entity and not as markup.
std::string Html(std::string_view dataText) { return HtmlEscape(dataText); }

// The maker's address in double quotes, opened in a new window.
std::string MakerLinkTarget() { return std::string("\"") + kMakerAddress + "\" target=\"_blank\""; }

// The footer line of every HTML page with its date and link target.
std::string FooterLineWith(const platform::Clock& clock, const std::string& linkTarget) {
  // Both FooterLine (link target chosen by the upload setting) and the HTML branch of OutputFoot
  // (always the maker's address) build their footer here. Its umlauts stay single bytes until the
  // caller runs FinishHtmlPage over the whole page.
  return Sprintf(
      " <h5 style=\"text-align: center;\">Diese Seite wurde am %s von WexPlakard.exe erstellt, einer "
      "Software für den Schießsport von <a href=%s>Gröbenfalter.</a></h5>\r\n"_w,
      FooterDate(clock).c_str(), linkTarget.c_str());
}

// The maker's address without its scheme, for the text footer.
std::string_view MakerHost() {
  std::string_view address = kMakerAddress;
  const auto pos = address.find("://");
  return pos == std::string_view::npos ? address : address.substr(pos + 3);
}

// "http://www." and the server name after its first dot: the club's home page next to its FTP server.
std::string HomePageAddress(std::string_view server) {
  const auto dot = server.find('.');
  return "http://www." + std::string(dot == std::string_view::npos ? server : server.substr(dot + 1));
}

}  // namespace

std::string HtmlPageHead(const Context& ctx, bool overviewButton, bool reloadButton,
                         std::string_view nextPage) {
  // Builds the head line by line with CR LF endings; the organiser text is escaped once here and
  // reused for the keywords, the title and the h1.
  const _wettbewerbskonfig& k = ctx.competition.config;
  const _cnfdat& cnf = ctx.cnf;
  const std::string veranstalter = Html(FieldText(k.veranstalter));
  std::string out;
  out += "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"> \r\n";
  out += "<html lang=\"de\">\r\n";
  out += "<head>\r\n";
  out += "\t<meta charset=\"utf-8\">\r\n";
  out += "\t<meta http-equiv=\"expires\" content=\"0\">\r\n";
  out += "\t<meta name=\"generator\" content=\"WexPlakard.exe von Groebenfalter\">\r\n";
  Appendf(out, "\t<meta name=\"keywords\" lang=\"de\" content=\"Schießsport, %s\">\r\n"_w,
          veranstalter.c_str());
  // The same ScriptActive test guards the script variables here and the mouse division below, and
  // CloseScriptDivision uses it again to close that division. Changing one of the three alone
  // leaves the page unbalanced.
  if (ScriptActive(cnf)) {
    out += "  <script type=\"text/javascript\">\r\n";
    // nextPage is the entry's folgeseite, which SetNextPages fills in before the lists are
    // written; the variables are declared before the page script is linked further down.
    Appendf(out, "    var folgeseite = \" %s\";\r\n", std::string(nextPage).c_str());
    // Milliseconds in 64 bits: a foreign configuration file may hold any change time.
    Appendf(out, "    var nextPageTimeout = %lld;\r\n", static_cast<long long>(cnf.wechselzeit) * 60000);
    Appendf(out, "    var autoWechsel = %d;\r\n", cnf.auto_seitenwechsel);
    Appendf(out, "    var autoScroll = %d;\r\n", cnf.auto_scroll);
    out += "  </script>\r\n";
  }
  Appendf(out, "\t<title>\r\n\t\t%s,\r\n \t\t%s\r\n\t</title>\r\n", veranstalter.c_str(),
          Html(FieldText(k.wettbewerb1)).c_str());
  // Only the file-name part of css_datei is linked, because CopyStyleSheet places the sheet in the
  // output folder under that name. With no style sheet configured, the link line is left out.
  const std::string css = platform::FileNamePart(FieldText(cnf.css_datei));
  if (!css.empty())
    Appendf(out, " \t<link rel=\"stylesheet\" type=\"text/css\" href=\"%s\">\r\n", css.c_str());
  // The script is linked by bare name, relative to the page; GenerateAll writes it into the output
  // folder only when no file of that name exists yet.
  Appendf(out, " \t<script src=\"%s\" type=\"text/javascript\"> </script>\r\n",
          ctx.intdat.scriptdatei.c_str());
  out += "</head>\r\n";
  // onLoad is called on every page, including pages where ScriptActive is false.
  out += "<body onLoad=\"onLoad();\">\r\n";
  if (ScriptActive(cnf)) {
    out += "<div\r\n";
    out += "  style='cursor:pointer';\r\n";
    out += "  onMouseEnter=\"onMouseEnter();\"\r\n";
    out += "  onMouseLeave=\"onMouseExit();\">\r\n";
  }
  // At most one button goes into the top left corner. The overview link to indexdatei comes first;
  // otherwise, while uploading to a configured server, there is a link to the home page derived
  // from the server name.
  if (overviewButton) {
    Appendf(out,
            "<input type=\"button\" style=\"position:fixed; top:5px; left:5px; cursor:pointer;\" "
            "class=\"meinbutton\" value=\"zur Übersicht\" onClick=\"parent.location='%s'\">"_w,
            FieldString(cnf.indexdatei).c_str());
    out += "\r\n";
  } else if (cnf.upload_aktiv != 0 && !FieldText(cnf.upload_server).empty()) {
    Appendf(out,
            "<input type=\"button\" style=\"position:fixed; top:5px; left:5px; cursor:pointer;\" "
            "class=\"meinbutton\" value=\"zurück zur Homepage\" onClick=\"parent.location='%s'\">"_w,
            HomePageAddress(FieldText(cnf.upload_server)).c_str());
    out += "\r\n";
  }
  if (reloadButton) {
    out +=
        "<input type=\"button\" style=\"position:fixed; top:5px; right:5px; cursor:pointer;\" "
        "class=\"meinbutton\" value=\"Aktualisieren\" onClick=\"document.location.reload()\">";
    out += "\r\n";
  }
  // This centred division is left open. OutputHead closes it right away, and HtmlOpening closes it
  // after its h3 line.
  out += "<div style=\"text-align: center;\">\r\n";
  Appendf(out, " <h1>%s</h1>\r\n", veranstalter.c_str());
  // Each title is read through FieldText with a bound of 80, and an empty one produces no heading,
  // so a competition with a single title line gets a single h2.
  for (const auto* title : {k.wettbewerb1, k.wettbewerb2, k.wettbewerb3}) {
    const std::string_view text = FieldText(title, 80);
    if (!text.empty()) Appendf(out, " <h2>%s</h2>\r\n", Html(text).c_str());
  }
  return out;
}

// Any form other than 1, 2 or 3 yields an empty string.
std::string OutputHead(const Context& ctx, int form) {
  const _wettbewerbskonfig& k = ctx.competition.config;
  std::string out;
  // HTML: a head without buttons and without a next page, because the complete output is one
  // document. The centred division is closed at once and a rule follows.
  if (form == 1) {
    out = HtmlPageHead(ctx, false, false, "");
    out += "</div>\r\n";
    out += "<hr style=\"width: 100%; height: 1px;\"noshade=\"noshade\">\r\n";
  } else if (form == 2) {
    // Text: the four title lines. The first CR LF ends the last title and the second adds one
    // empty line before the first list.
    AppendTitleLines(out, k);
    out += "\r\n\r\n";
  } else if (form == 3) {
    const std::string veranstalter = LatexEscape(FieldText(k.veranstalter));
    // The LaTeX output never goes through FinishHtmlPage, so its bytes above 0x7F are written
    // unchanged, which matches the latin1 input encoding declared here.
    out +=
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
        "\\fancyhf{}\r\n";
    Appendf(out, "\\fancyhead[C]{%s, %s}\r\n", veranstalter.c_str(),
            LatexEscape(FieldText(k.wettbewerb1)).c_str());
    out += "\\renewcommand{\\headrulewidth}{0.5pt}\r\n";
    out += "\\fancyfoot[C]{\\thepage}\r\n";
    out += "\\renewcommand{\\footrulewidth}{0.5pt}\r\n";
    out += "\\begin{document}\r\n";
    out += "\\begin{center}\r\n";
    Appendf(out, "\t\\Huge\\textbf{%s}\\\\ \r\n", veranstalter.c_str());
    out += "\t\\vspace{20mm}\r\n";
    // The title page includes Logo.jpg by relative path, so compiling the document needs that
    // image beside the .tex file.
    out += "\t\\includegraphics[width=10cm]{Logo.jpg}\\\\ \r\n";
    out += "\t\\vspace{20mm}\r\n";
    // Opens a \textbf group that the "  }" after the title lines closes.
    out += "\t\\bigskip\\huge\\textbf {Ergebnisliste\\\\ \r\n";
    for (const auto* title : {k.wettbewerb1, k.wettbewerb2, k.wettbewerb3}) {
      const std::string_view text = FieldText(title, 80);
      if (!text.empty()) Appendf(out, "  %s\\\\ \r\n", LatexEscape(text).c_str());
    }
    out += "  }\r\n";
    out += "\\vspace{20mm}\r\n";
    out += "\\large\\textbf {";
    // Each CR becomes a LaTeX line break, LF is dropped and every other character is escaped one
    // at a time, so a CR LF pair gives exactly one break: "A\r\nB" becomes "A\\~ \r\nB".
    for (char c : FieldText(k.hinweistext)) {
      if (c == '\r')
        out += "\\\\~ \r\n";
      else if (c != '\n')
        out += LatexEscape(std::string_view(&c, 1));
    }
    out += "}\r\n";
    out += "\\end{center}\r\n";
    out += "\\newpage\r\n";
    // Placed after the title page, ahead of the lists that follow.
    out += "\\setlongtables\r\n";
  }
  return out;
}

// FinishHtmlPage must run exactly once per page. Its UTF-8 output consists of bytes above 0x7F,
// which a second pass would convert again as Windows-1252. This is why CompleteBody writes the
// lists frameless and unfinished.
std::string OutputFoot(const Context& ctx, int form, std::string body) {
  if (form == 1) {
    body += FooterLineWith(ctx.clock, MakerLinkTarget());
    body += "</html>\r\n";
    return FinishHtmlPage(std::move(body));
  }
  if (form == 2) {
    // The text footer names the host without its scheme, in parentheses.
    Appendf(
        body,
        "\r\n\r\nDiese Seite wurde am %s von WexPlakard.exe erstellt, einer Software für den Schießsport von "
        "Gröbenfalter ("_w,
        FooterDate(ctx.clock).c_str());
    body += MakerHost();
    body += ")";
    return body;
  }
  // Form 3 closes the LaTeX document; any other form returns body unchanged.
  if (form == 3) body += "\\end{document}";
  return body;
}

namespace {

// The entity of an umlaut, the sharp s or a superscript mark; null for every other byte.
const char* EntityOf(char c) {
  // The case labels use the first byte of each literal, so every such literal must be a single
  // byte. Because duplicate case labels do not compile, the two field marks cannot coincide with
  // any umlaut byte.
  switch (c) {
    case kSecondFieldMark:
      return "&sup2;";
    case kFirstFieldMark:
      return "&sup1;";
    case "Ä"_w[0]:
      return "&Auml;";
    case "Ö"_w[0]:
      return "&Ouml;";
    case "Ü"_w[0]:
      return "&Uuml;";
    case "ß"_w[0]:
      return "&szlig;";
    case "ä"_w[0]:
      return "&auml;";
    case "ö"_w[0]:
      return "&ouml;";
    case "ü"_w[0]:
      return "&uuml;";
    default:
      return nullptr;
  }
}

// What a finished page holds for each byte above 0x7F: its entity, or else its UTF-8.
const std::array<std::string, 128>& FinishedHighBytes() {
  // Built once on the first call. Index b stands for byte 0x80 + b. The nine bytes with an entity
  // get the entity; every other high byte gets its UTF-8 form.
  static const std::array<std::string, 128> finished = [] {
    std::array<std::string, 128> bytes;
    for (std::size_t b = 0; b < bytes.size(); ++b) {
      const char c = static_cast<char>(0x80 + b);
      if (const char* entity = EntityOf(c))
        bytes[b] = entity;
      else
        AppendCp1252AsUtf8(bytes[b], std::string_view(&c, 1));
    }
    return bytes;
  }();
  return finished;
}

}  // namespace

// Unlike FinishHtmlPage, bytes without an entity are copied unchanged and not converted to UTF-8.
// The reservation allows about one sixteenth of growth.
std::string HtmlEntities(std::string_view text) {
  // Only bytes above 0x7F change, so the ASCII between them is copied a run at a time.
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t run = AsciiRunLength(text, i);
    out.append(text.data() + i, run);
    i += run;
    // The text ended in ASCII, so there is no high byte left to handle.
    if (i == text.size()) break;
    const char byte = text[i++];
    if (const char* entity = EntityOf(byte))
      out += entity;
    else
      out += byte;
  }
  return out;
}

std::string FinishHtmlPage(std::string text) {
  // In place, so that a page of megabytes needs no second buffer: a first pass finds the bytes above
  // 0x7F (the only ones that change) and how much the page grows; the second converts from the end
  // towards the start, where no byte is overwritten before it is read, moving the ASCII between them a
  // run at a time.
  const auto& finished = FinishedHighBytes();
  std::vector<std::size_t> high;
  std::size_t grown = 0;
  // Each step records a high byte, adds its growth (replacement length minus one), then jumps over
  // the ASCII run after it. For "a\xC4b" with an entity of six bytes at index 1, high is {1} and
  // grown is 5.
  for (std::size_t i = AsciiRunLength(text, 0); i < text.size(); i += 1 + AsciiRunLength(text, i + 1)) {
    high.push_back(i);
    grown += finished[static_cast<unsigned char>(text[i]) - 0x80u].size() - 1;
  }
  // A page of pure ASCII is returned without resizing.
  if (grown == 0) return text;

  // read marks the end of the part not yet moved. Because the growth still to come is never
  // negative, write stays at or after read, and memmove never overwrites a byte it has yet to
  // read.
  std::size_t read = text.size();
  text.resize(text.size() + grown);
  char* const data = text.data();
  std::size_t write = text.size();
  // Trace for "a\xC4b": read 3, write 8. At index 1 the run is 1 ('b' moves to 7), write becomes
  // 7, the six entity bytes go to 1..6, write becomes 1 and read becomes 1; 'a' stays at 0.
  for (auto at = high.rbegin(); at != high.rend(); ++at) {
    const std::size_t run = read - (*at + 1);
    write -= run;
    std::memmove(data + write, data + *at + 1, run);
    // The high byte at *at lies before write, so it is still intact when it is read here, after
    // its run has been moved.
    const std::string& bytes = finished[static_cast<unsigned char>(data[*at]) - 0x80u];
    write -= bytes.size();
    std::memcpy(data + write, bytes.data(), bytes.size());
    read = *at;
  }
  return text;  // the ASCII before the first high byte is where it was
}

std::string HtmlEscape(std::string_view text) {
  std::string out;
  AppendHtmlEscaped(out, text);
  return out;
}

// Only these four characters change; a text without any of them is appended in one piece.
void AppendHtmlEscaped(std::string& out, std::string_view text) {
  // Names and titles seldom hold one of the four characters.
  if (std::none_of(text.begin(), text.end(),
                   [](char c) { return c == '&' || c == '<' || c == '>' || c == '"'; })) {
    out += text;
    return;
  }
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      default:
        out += c;
    }
  }
}

// Backslash, tilde and caret need text commands because a leading backslash would turn them into a
// command or an accent. Bytes above 0x7F are passed through unchanged.
std::string LatexEscape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\':
        out += "\\textbackslash{}";
        break;
      case '&':
      case '%':
      case '$':
      case '#':
      case '_':
      case '{':
      case '}':
        out += '\\';
        out += c;
        break;
      case '~':
        out += "\\textasciitilde{}";
        break;
      case '^':
        out += "\\textasciicircum{}";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// No CR LF follows the last title line. OutputHead and the format of TextListHead each start their
// next text with the line breaks.
void AppendTitleLines(std::string& out, const _wettbewerbskonfig& k) {
  out += FieldText(k.veranstalter);
  out += "\r\n";
  out += FieldText(k.wettbewerb1);
  out += "\r\n";
  out += FieldText(k.wettbewerb2);
  out += "\r\n";
  out += FieldText(k.wettbewerb3);
}

std::string TextListHead(const Context& ctx, const _listdat& entry, bool framed) {
  const _wettbewerbskonfig& k = ctx.competition.config;
  std::string out;
  // Without a frame of its own (complete output), the entry texts start directly with the two line
  // breaks.
  if (framed) AppendTitleLines(out, k);
  Appendf(out, "\r\n\r\n%s\r\n%s\r\n\r\n", FieldString(entry.text1).c_str(),
          FieldString(entry.text2).c_str());
  return out;
}

bool ScriptActive(const _cnfdat& cnf) { return cnf.auto_scroll != 0 || cnf.auto_seitenwechsel != 0; }

// The mouse division is closed whenever either flag is set, but "</body>" is written only when
// auto_scroll is set; with only auto_seitenwechsel set, just the division is closed.
std::string CloseScriptDivision(const _cnfdat& cnf) {
  std::string out;
  if (ScriptActive(cnf)) out += " </div>\r\n";
  if (cnf.auto_scroll != 0) out += "</body>\r\n";
  return out;
}

// A toggle of 0 or less gives "hell" and sets it to 1; any other value gives "dunkel" and sets it
// to 0. Starting from 1, the rows come out dunkel, hell, dunkel and so on.
const char* NextRowClass(int& toggle) {
  if (toggle <= 0) {
    toggle = 1;
    return "class=\"hell\"";
  }
  toggle = 0;
  return "class=\"dunkel\"";
}

std::string FooterDate(const platform::Clock& clock) {
  const auto t = clock.Now();
  // Day and month carry no leading zero, the hour is padded with a blank and the minute with a
  // zero.
  return Sprintf("%d.%d.%4d, %2d:%02d", t.day, t.month, t.year, t.hour, t.minute);
}

std::string FooterLinkTarget(const _cnfdat& cnf) {
  // The quotes are part of the value, so callers put it straight after "href=".
  return cnf.upload_aktiv == 0 ? "\"groebenfalter.html\"" : MakerLinkTarget();
}

std::string FooterLine(const Context& ctx) { return FooterLineWith(ctx.clock, FooterLinkTarget(ctx.cnf)); }

bool WriteTextFile(const std::string& path, std::string_view text) {
  return platform::WriteFileReplacing(path, text, true);
}

}  // namespace wex
