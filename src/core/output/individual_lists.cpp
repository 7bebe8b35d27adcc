// List writers of the individual lists, HTML and plain text, byte for byte.
#include "core/output/individual_lists.hpp"

#include <algorithm>
#include <vector>

#include "core/competition/fixed_text.hpp"
#include "core/competition/lookup.hpp"
#include "core/format.hpp"
#include "core/output/frame.hpp"
#include "core/platform/cp1252.hpp"
#include "core/ranking/individual_alternating.hpp"
#include "core/ranking/individual_dsb.hpp"
#include "core/ranking/individual_standard.hpp"
#include "core/ranking/unsorted.hpp"

namespace wex {
namespace {

constexpr int kShownSlots = 20;  // the lists show at most the first 20 values of a record

// The many value cells of a list are written piece by piece, with no format to read for each:
// "    <td %s style=\"text-align: right;\">&nbsp;%s&nbsp;</td>\r\n" with the row's class and the value.
template <typename AppendValue>
void RightCell(std::string& out, const char* cls, AppendValue&& appendValue) {
  // appendValue writes into the same out, so callers pass lambdas that capture out, and the number
  // is placed between the two &nbsp; without a temporary string.
  out += "    <td ";
  out += cls;
  out += " style=\"text-align: right;\">&nbsp;";
  appendValue();
  out += "&nbsp;</td>\r\n";
}

// "    <td %s" with the row's class, then open, the text and close: a cell of one of the formats
// "    <td %s<open>%s<close>" written piece by piece.
void Cell(std::string& out, const char* cls, std::string_view open, std::string_view text,
          std::string_view close) {
  // The text is inserted as is. This is used for numbers and formatted values; data texts go
  // through TextCell.
  out += "    <td ";
  out += cls;
  out += open;
  out += text;
  out += close;
}

// The same cell with a data text (a name, say) made safe for HTML.
void TextCell(std::string& out, const char* cls, std::string_view open, std::string_view text,
              std::string_view close) {
  out += "    <td ";
  out += cls;
  out += open;
  AppendHtmlEscaped(out, text);
  out += close;
}

// "    <td %s >&nbsp;</td>\r\n": a cell without a value.
void EmptyCell(std::string& out, const char* cls) {
  out += "    <td ";
  out += cls;
  out += " >&nbsp;</td>\r\n";
}

// The participant's name; a single blank for an empty name where the list asks for it.
std::string_view NameText(const _ergdateilist& p, bool blankWhenEmpty) {
  // DsbHtml passes false and so gets an empty cell for an empty name; the other lists get a single
  // blank.
  const std::string_view name = FieldText(p.name);
  return name.empty() && blankWhenEmpty ? " " : name;
}

// The text lists bring name and team to fixed widths through PadCut (30 and 39) so that the
// tab-separated columns line up.
std::string NameField(const _ergdateilist& p) { return PadCut(std::string(NameText(p, true)), 30); }

std::string TeamField(const HomeTeamIndex& teams, const _ergdateilist& p) {
  return PadCut(std::string(TeamText(teams, p, false)), 39);
}

// Page head (or the bare division of a frameless copy) and the heading with the entry's texts.
std::string HtmlOpening(const Context& ctx, const _listdat& entry, bool emptyH3) {
  // A framed entry gets the full page head, with the overview and reload buttons and its
  // folgeseite. A frameless copy (complete output) only opens the centred division, since
  // OutputHead has already written the head. Both branches close the division after the h3.
  std::string out;
  if (entry.ohne_rahmen == 0) {
    out = HtmlPageHead(ctx, true, true, FieldText(entry.folgeseite));
    if (emptyH3) out += " <h3></h3>\r\n";
  } else {
    out = "<div style=\"text-align: center;\">\r\n";
  }
  Appendf(out, " <h3>%s %s</h3>\r\n", HtmlEscape(FieldText(entry.text1)).c_str(),
          HtmlEscape(FieldText(entry.text2)).c_str());
  out += "</div>\r\n";
  out +=
      "<table align=\"center\"; style=\"margin-left: auto; margin-right: auto; text-align: left;"
      " width: auto ; height: auto;\" border= \"2\" cellpadding= \"0\" cellspacing= \"0\">\r\n";
  out += " <tbody>\r\n";
  return out;
}

constexpr const char* kSpacer =
    " <div style=\"vertical-align: top; text-align: left; height: 5px;\"> </div>\r\n";
constexpr const char* kStandardSpacer = "  <div style=\"vertical-align: top; height: 5px;\">   </div>\r\n";

// Table end, footer and the closing of the page; a framed page is finished for the browser.
std::string HtmlClosing(const Context& ctx, const _listdat& entry, std::string out) {
  // A frameless list ends with a rule and stays unfinished, because OutputFoot finishes the whole
  // document once. A framed list gets the footer, the closing tags and the entity and UTF-8 pass.
  out += " </tbody>\r\n";
  out += " </table>\r\n";
  if (entry.ohne_rahmen != 0) {
    out += " <hr style=\"width: 100%; height: 1px;\"noshade=\"noshade\">\r\n";
    return out;
  }
  out += FooterLine(ctx);
  out += " </div>\r\n";
  out += CloseScriptDivision(ctx.cnf);
  out += "</html>\r\n";
  return FinishHtmlPage(std::move(out));
}

void HeadCommonCells(std::string& out, bool startNumbers) {
  out += "    <td class=\"head\" style=\"text-align: center;\">Rang</td>\r\n";
  if (startNumbers) out += "    <td class=\"head\" style=\"text-align: center;\">Startnr.</td>\r\n";
  out += "    <td class=\"head\" >&nbsp;Name</td>\r\n";
  out += "    <td class=\"head\" >&nbsp;Mannschaft</td>\r\n";
}

// The number of positive values among the first 20 of the values.
int PositiveCount(const RankValues<400>& values, int from = 0) {
  // Counts the slots from `from` to 19; values beyond the 20th never count. For the values 500, 0,
  // 480, -1 and then zeros, the result is 2.
  int n = 0;
  for (int i = from; i < kShownSlots; ++i)
    if (values[i] > 0) ++n;
  return n;
}

// The mark character as a text; a NUL mark shows nothing instead of putting a NUL byte into the file.
std::string MarkText(char mark) { return mark == '\0' ? std::string() : std::string(1, mark); }

// The settings of the governing target as the lists show them.
struct Governing {
  // -1 means the entry has no governing target; divider and tenths then stay false.
  int target = -1;
  bool divider = false;
  bool tenths = false;
};

Governing GoverningOf(const Context& ctx, const _listdat& entry) {
  Governing g;
  g.target = GoverningTarget(entry);
  if (g.target >= 0) {
    // The target table is indexed only when GoverningTarget gave a slot of 0 or more.
    const scheibe& s = ctx.competition.config.scheiben[g.target];
    g.divider = IsDividerTarget(s);
    g.tenths = s.zehntel != 0;
  }
  return g;
}

// The ranked rows of an individual list: every line up to the first stop line, with its record of the
// sequence; a line without participant (a rank left out) is passed over. lineReached runs for every line
// looked at, the stop line included.
template <typename Record, typename Row, typename LineReached = void (*)()>
void ForEachRankedRow(
    const std::vector<RankLine>& lines, const std::vector<Record>& seq, Row&& row,
    LineReached lineReached = [] {}) {
  // lines and seq run in parallel: seq[i] is the record of lines[i], so seq must reach at least as
  // far as the stop line. lineReached runs before the stop test, so the stop line also advances
  // the row classes.
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lineReached();
    const RankLine& line = lines[i];
    if (line.stop) break;
    if (line.participant == nullptr) continue;
    row(line, *line.participant, seq[i]);
  }
}

// The ranked rows of an HTML list, each with its row class: the classes start afresh with the list and
// advance on every line reached, also on a line left out. Gives the class of the last line reached,
// which a footnote row below the list takes.
template <typename Record, typename Row>
const char* ForEachRankedHtmlRow(Context& ctx, const std::vector<RankLine>& lines,
                                 const std::vector<Record>& seq, Row&& row) {
  // Starting at 1 makes the first line reached "dunkel". With no lines at all, the returned class
  // stays empty.
  ctx.rowClassToggle = 1;
  const char* cls = "";
  ForEachRankedRow(
      lines, seq,
      [&](const RankLine& line, const _ergdateilist& p, const Record& r) { row(cls, line, p, r); },
      [&] { cls = NextRowClass(ctx.rowClassToggle); });
  return cls;
}

// ---- kind 2 ----

std::string StandardHtml(Context& ctx, const _listdat& entry, const Governing& g,
                         const std::vector<RankLine>& lines) {
  const HomeTeamIndex teams(ctx.competition);
  const std::vector<_sort_ew>& seq = ctx.ranking.ewSequence;
  int columns = 0;
  // The column count is the largest number of positive values of any record, so every row has room
  // for the fullest one. Records with 3 and 5 positive values give 5 columns.
  for (const _sort_ew& r : seq) columns = std::max(columns, PositiveCount(r.werte));
  const std::int32_t wanted = entry.ezw_std_anz_erg;  // a packed field: read it by value
  // Rows write at most as many value cells as the entry asks for: with ezw_std_anz_erg 3 and 5
  // columns, each row gets 3 value cells.
  const int valueCells = std::min(wanted, columns);
  const bool startNumbers = entry.ezw_std_startnr != 0;

  std::string out = HtmlOpening(ctx, entry, true);
  out += kStandardSpacer;
  out += "   <tr>\r\n";
  HeadCommonCells(out, startNumbers);
  Appendf(out,
          g.divider ? "    <td class=\"head\" colspan=\"%d\" >&nbsp;Teiler</td>\r\n"
                    : "    <td class=\"head\" colspan=\"%d\" >&nbsp;Ringe</td>\r\n",
          columns);
  out += "   </tr>\r\n";

  const char* lastClass = ForEachRankedHtmlRow(
      ctx, lines, seq, [&](const char* cls, const RankLine& line, const _ergdateilist& p, const _sort_ew& r) {
        std::string rank;
        // Depending on RankShown, the rank cell holds the number, the governing target's mark
        // character, or a blank.
        if (line.shown == RankShown::kNumber)
          rank = std::to_string(line.rank);
        else if (line.shown == RankShown::kMark)
          rank = HtmlEscape(MarkText(entry.ew_einstellungen.ew_zeichen[g.target]));
        else
          rank = " ";
        out += "   <tr>\r\n";
        Cell(out, cls, " style=\"text-align: center; width: 40px;\">", rank, "<br></td>\r\n");
        if (startNumbers)
          Cell(out, cls, " style=\"text-align: center; width: 40px;\">", std::to_string(p.tlnr),
               "<br></td>\r\n");
        TextCell(out, cls, ">&nbsp;", NameText(p, true), "&nbsp;</td>\r\n");
        TextCell(out, cls, ">&nbsp;", TeamText(teams, p, true), "&nbsp;</td>\r\n");
        // Values are stored scaled. A divider value is in hundredths (1234 shows as "12.3"); a
        // tenths value is in tenths (987 shows as "98.7"); otherwise the tenth is dropped (987
        // shows as 98). Zero or negative gives an empty cell.
        for (int j = 0; j < valueCells; ++j) {
          const std::int32_t v = r.werte[j];
          if (v <= 0)
            EmptyCell(out, cls);
          else if (g.divider)
            RightCell(out, cls, [&] { AppendFixed(out, v * 0.01, 4, 1); });  // "%4.1f"
          else if (g.tenths)
            RightCell(out, cls, [&] { AppendFixed(out, v * 0.1, 4, 1); });  // "%4.1f"
          else
            RightCell(out, cls, [&] { AppendInt(out, v / 10); });  // "%d"
        }
        out += "   </tr>\r\n";
      });
  // The footnote row takes the class of the last line reached, spans ten columns and shows the
  // footnote text stored for the governing target.
  if (NeedsFootnote(lines)) {
    out += "   <tr>\r\n";
    Appendf(out, "    <td %s colspan=\"10\" style=\"text-align: center;\">&nbsp;%s&nbsp;</td>\r\n", lastClass,
            HtmlEscape(FieldText(entry.ew_einstellungen.ew_fussnote[g.target])).c_str());
    out += "   </tr>\r\n";
  }
  return HtmlClosing(ctx, entry, std::move(out));
}

std::string StandardText(const Context& ctx, const _listdat& entry, const Governing& g,
                         const std::vector<RankLine>& lines) {
  const HomeTeamIndex teams(ctx.competition);
  const std::vector<_sort_ew>& seq = ctx.ranking.ewSequence;
  const std::int32_t wanted = entry.ezw_std_anz_erg;  // a packed field: read it by value
  // The text list takes the wanted count clamped to 0..400, the size of the value record.
  // Non-positive values are skipped, so values move left and the columns are not aligned by slot.
  const int shown = std::clamp(wanted, 0, 400);
  std::string out = TextListHead(ctx, entry, entry.ohne_rahmen == 0);
  ForEachRankedRow(lines, seq, [&](const RankLine& line, const _ergdateilist& p, const _sort_ew& r) {
    std::string rank;
    if (line.shown == RankShown::kNumber)
      rank = Sprintf("%4d", line.rank);
    else if (line.shown == RankShown::kMark)
      rank = MarkText(entry.ew_einstellungen.ew_zeichen[g.target]);
    else
      rank = " ";
    if (entry.ezw_std_startnr != 0)
      Appendf(out, "%s\t%4d\t%s\t", rank.c_str(), p.tlnr, NameField(p).c_str());
    else
      Appendf(out, "%s\t%s\t", rank.c_str(), NameField(p).c_str());
    Appendf(out, "%s\t", TeamField(teams, p).c_str());
    for (int j = 0; j < shown; ++j) {
      const std::int32_t v = r.werte[j];
      if (v <= 0) continue;
      if (g.divider)
        Appendf(out, "%6.1f\t", v * 0.01);
      else if (g.tenths)
        Appendf(out, "%5.1f", v * 0.1);
      else
        Appendf(out, "%4d", v / 10);
    }
    out += "\r\n";
  });
  return out;
}

// ---- kind 3 ----

std::string AlternatingHtml(Context& ctx, const _listdat& entry, const Governing& g,
                            const std::vector<_sort_alt_ew_all>& seq, const std::vector<RankLine>& lines) {
  const HomeTeamIndex teams(ctx.competition);
  int columns = 0;
  // Columns are counted as in the standard list; every rank is shown as a number, with no mark or
  // blank case.
  for (const _sort_alt_ew_all& e : seq) columns = std::max(columns, PositiveCount(e.werte));
  const bool startNumbers = entry.ezw_alt_startnr != 0;

  std::string out = HtmlOpening(ctx, entry, true);
  out += kSpacer;
  out += "   <tr>\r\n";
  HeadCommonCells(out, startNumbers);
  Appendf(out, "    <td class=\"head\" colspan=\"%d\" >&nbsp;Ergebnisse</td>\r\n", columns);
  out += "   </tr>\r\n";

  ForEachRankedHtmlRow(
      ctx, lines, seq,
      [&](const char* cls, const RankLine& line, const _ergdateilist& p, const _sort_alt_ew_all& e) {
        out += "   <tr>\r\n";
        Cell(out, cls, " style=\"width: 50px; text-align: center;\">", IntText(line.rank, 4), "</td>\r\n");
        if (startNumbers)
          Cell(out, cls, " style=\"text-align: center; width: 40px;\">", std::to_string(p.tlnr),
               "<br></td>\r\n");
        TextCell(out, cls, " >&nbsp;", NameText(p, true), "</td>\r\n");
        TextCell(out, cls, ">&nbsp;", TeamText(teams, p, false), "&nbsp;</td>\r\n");
        // Both bounds apply, so a row never reads past slot 19 even when the column count is
        // larger.
        for (int j = 0; j < kShownSlots && j < columns; ++j) {
          const std::int32_t v = e.werte[j];
          if (v <= 0)
            EmptyCell(out, cls);
          else if (e.typ != 0)
            RightCell(out, cls, [&] { AppendFixed(out, v * 0.01, 5, 1); });  // "%5.1f"
          else if (g.tenths)
            RightCell(out, cls, [&] { AppendFixed(out, v * 0.1, 4, 1); });  // "%4.1f"
          else
            RightCell(out, cls, [&] { AppendInt(out, v / 10); });  // "%d"
        }
        out += "   </tr>\r\n";
      });
  return HtmlClosing(ctx, entry, std::move(out));
}

std::string AlternatingText(const Context& ctx, const _listdat& entry, const Governing& g,
                            const std::vector<_sort_alt_ew_all>& seq, const std::vector<RankLine>& lines) {
  const HomeTeamIndex teams(ctx.competition);
  std::string out = TextListHead(ctx, entry, entry.ohne_rahmen == 0);
  ForEachRankedRow(lines, seq, [&](const RankLine& line, const _ergdateilist& p, const _sort_alt_ew_all& e) {
    // Every rank is printed as a right-aligned number four wide; then the positive values among
    // the first 20 follow, without separators.
    const std::string rank = Sprintf("%4d", line.rank);
    if (entry.ezw_alt_startnr != 0)
      Appendf(out, "%s\t%d\t%s\t", rank.c_str(), p.tlnr, NameField(p).c_str());
    else
      Appendf(out, "%s\t%s\t", rank.c_str(), NameField(p).c_str());
    Appendf(out, "%s\t", TeamField(teams, p).c_str());
    for (int j = 0; j < kShownSlots; ++j) {
      const std::int32_t v = e.werte[j];
      if (v <= 0) continue;
      if (e.typ != 0)
        Appendf(out, "%6.1f\t", v * 0.01);
      else if (g.tenths)
        Appendf(out, "%4.1f", v * 0.1);
      else
        Appendf(out, "%4d", v / 10);
    }
    out += "\r\n";
  });
  return out;
}

// ---- kind 4 ----

// The DSB value in slot 0 counts as a column for every record, even at 0 or below.
int DsbColumns(const std::vector<_sort_ew>& seq) {
  // Slot 0 (the DSB value) always counts as one column, even at 0 or below; only the slots from 1
  // on are counted by sign. A DSB value of 0 with two positive rings gives 3.
  int columns = 0;
  for (const _sort_ew& r : seq) columns = std::max(columns, 1 + PositiveCount(r.werte, 1));
  return columns;
}

std::string DsbHtml(Context& ctx, const _listdat& entry, const Governing& g,
                    const std::vector<RankLine>& lines) {
  const HomeTeamIndex teams(ctx.competition);
  const std::vector<_sort_ew>& seq = ctx.ranking.ewSequence;
  const int columns = DsbColumns(seq);
  const bool startNumbers = entry.ezw_dsb_startnr != 0;

  std::string out = HtmlOpening(ctx, entry, false);
  out += kSpacer;
  out += "   <tr>\r\n";
  HeadCommonCells(out, startNumbers);
  out += "    <td class=\"head\" >&nbsp;Erg.</td>\r\n";
  // Erg. covers one column, Ringe covers columns minus 2 and Teiler one more, so the heading spans
  // exactly the count from DsbColumns.
  Appendf(out, "    <td class=\"head\" colspan=\"%d\">&nbsp;Ringe</td>\r\n", columns - 2);
  out += "    <td class=\"head\" >&nbsp;Teiler</td>\r\n";
  out += "   </tr>\r\n";

  ForEachRankedHtmlRow(ctx, lines, seq,
                       [&](const char* cls, const RankLine& line, const _ergdateilist& p, const _sort_ew& r) {
                         out += "   <tr>\r\n";
                         Cell(out, cls, " style=\"text-align: center; width: 50px;\">",
                              std::to_string(line.rank), "</td>\r\n");
                         if (startNumbers)
                           Cell(out, cls, " style=\"text-align: center; width: 40px;\">",
                                std::to_string(p.tlnr), "<br></td>\r\n");
                         TextCell(out, cls, ">&nbsp;", NameText(p, false), "</td>\r\n");
                         TextCell(out, cls, ">&nbsp;", TeamText(teams, p, true), "&nbsp;</td>\r\n");
                         // The DSB value is stored in hundredths and shown with one decimal,
                         // whatever its sign.
                         Cell(out, cls, " style=\"text-align: center; width: 30px;\">&nbsp;",
                              FixedText(r.werte[kDsbValueSlot] * 0.01, 4, 1), "&nbsp;</td>\r\n");
                         for (int k = kDsbRingSumSlot; k < kShownSlots && k < columns; ++k) {
                           const std::int32_t v = r.werte[k];
                           if (v <= 0)
                             EmptyCell(out, cls);
                           else if (g.tenths)
                             RightCell(out, cls, [&] { AppendFixed(out, v * 0.1, 5, 1); });  // "%5.1f"
                           else
                             RightCell(out, cls, [&] { AppendInt(out, v / 10, 4); });  // "%4d"
                         }
                         // The divider is also in hundredths and closes each row after the ring
                         // cells.
                         Cell(out, cls, " style=\"text-align: right; \">&nbsp;",
                              FixedText(r.werte[kDsbDividerSlot] * 0.01, 4, 1), "</td>\r\n");
                         out += "   </tr>\r\n";
                       });
  return HtmlClosing(ctx, entry, std::move(out));
}

std::string DsbText(const Context& ctx, const _listdat& entry, const Governing& g,
                    const std::vector<RankLine>& lines) {
  const HomeTeamIndex teams(ctx.competition);
  const std::vector<_sort_ew>& seq = ctx.ranking.ewSequence;
  std::string out = TextListHead(ctx, entry, entry.ohne_rahmen == 0);
  ForEachRankedRow(lines, seq, [&](const RankLine& line, const _ergdateilist& p, const _sort_ew& r) {
    const std::string rank = Sprintf("%4d", line.rank);
    if (entry.ezw_dsb_startnr != 0)
      Appendf(out, "%s\t%d\t%s\t", rank.c_str(), p.tlnr, NameField(p).c_str());
    else
      Appendf(out, "%s\t%s\t", rank.c_str(), NameField(p).c_str());
    Appendf(out, "%s\t", TeamField(teams, p).c_str());
    // The text line has the DSB value, then the positive ring values joined by " / ", then the
    // divider, each part separated by a tab.
    Appendf(out, "%6.1f\t", r.werte[kDsbValueSlot] * 0.01);
    out += " ";
    // Empty slots are skipped before the separator test, so no leading or doubled " / " appears.
    bool first = true;
    for (int k = kDsbRingSumSlot; k < kShownSlots; ++k) {
      const std::int32_t v = r.werte[k];
      if (v <= 0) continue;
      if (!first) out += " / ";
      first = false;
      if (g.tenths)
        Appendf(out, "%5.1f", v * 0.1);
      else
        Appendf(out, "%d", v / 10);
    }
    out += " \t";
    Appendf(out, "%7.1f\t", r.werte[kDsbDividerSlot] * 0.01);
    out += "\r\n";
  });
  return out;
}

// ---- kind 0 ----

// The series of one target as one cell text, appended: every series with a whole part, separated by
// slashes.
void AppendUnsortedResults(std::string& text, const scheibe& target, const scheibenergebnis& block) {
  const bool divider = IsDividerTarget(target);
  for (int s = 0; s < kSeriesCount; ++s) {
    const serie_wert& v = block.serie[s];
    if (v.ganz < 1) continue;
    // The separator comes before every series but the first stored one, even after empty series.
    if (s > 0) text += divider ? "  /  " : " / ";
    if (divider) {
      // A divider series combines whole part and hundredths: ganz 12 with hundertstel 34 gives
      // 1234 × 0.01, shown as "  12.3".
      AppendFixed(text, (v.ganz * 100 + v.hundertstel) * 0.01, 6, 1);  // "%6.1f\t"
      text += '\t';
    } else if (target.zehntel == 0) {
      AppendInt(text, v.ganz);  // "%d"
    } else if (s == kSeriesCount - 1) {
      AppendFixed(text, static_cast<double>(v.ganz), 4, 1);  // "%4.1f"
    } else {
      AppendFixed(text, (v.ganz * 10 + v.hundertstel / 10) * 0.1, 4, 1);  // "%4.1f"
    }
  }
}

std::string UnsortedHtml(Context& ctx, const _listdat& entry) {
  const HomeTeamIndex teams(ctx.competition);
  const Competition& competition = ctx.competition;
  const _wettbewerbskonfig& k = competition.config;
  // The labels of the target rows, once per list: "%s:" and "%s Mannschaft:" with the name.
  std::vector<std::string> resultLabels(kTargetCount), teamLabels(kTargetCount);
  // The labels are built once per list, not once per participant row.
  for (int t = 0; t < kTargetCount; ++t) {
    const std::string name(FieldText(k.scheiben[t].bezeichnung));
    resultLabels[t] = name + ":";
    teamLabels[t] = name + " Mannschaft:";
  }
  std::string out = HtmlOpening(ctx, entry, false);
  out += kSpacer;
  // Reset to 0, then advanced once, so the first participant gets "dunkel". All rows of one
  // participant share that participant's class.
  ctx.rowClassToggle = 0;
  NextRowClass(ctx.rowClassToggle);
  for (const _ergdateilist& p : competition.participants) {
    if (!IsListedUnsorted(p, entry, competition)) continue;
    const char* cls = NextRowClass(ctx.rowClassToggle);
    // Every cell of the participant's rows opens with "    <td %s" and the row's class.
    const auto td = [&] {
      out += "    <td ";
      out += cls;
    };
    const auto textCell = [&](std::string_view text) {  // "    <td %s>&nbsp;%s&nbsp;</td>\r\n"
      TextCell(out, cls, ">&nbsp;", text, "&nbsp;</td>\r\n");
    };
    out += "   <tr>\r\n";
    td();  // "    <td %s style=\"width: 40px; text-align: center;\">%s<br></td>\r\n" with "%d"
    out += " style=\"width: 40px; text-align: center;\">";
    AppendInt(out, p.tlnr);
    out += "<br></td>\r\n";
    textCell(NameText(p, true));
    // A participant without a class slot gets an empty class cell.
    const int slot = ClassSlot(p);
    textCell(slot >= 0 ? FieldText(k.klassen[slot]) : std::string_view());
    textCell(TeamText(teams, p, false));
    out += "   </tr>\r\n";
    for (int t = 0; t < kTargetCount; ++t) {
      if (!TargetShownUnsorted(p, entry, t, 0)) continue;
      const scheibe& target = k.scheiben[t];
      const scheibenergebnis& block = p.ergebnisse[t];
      out += "   <tr>\r\n";
      td();  // "    <td %s>%s<br></td>\r\n" with a blank
      out += "> <br></td>\r\n";
      textCell(resultLabels[t]);
      td();  // "    <td %s colspan=\"3\">&nbsp;%s&nbsp;</td>\r\n"
      out += " colspan=\"3\">&nbsp;";
      AppendUnsortedResults(out, target, block);
      out += "&nbsp;</td>\r\n";
      // A team row follows only for a target that is not a divider target and has a team result of
      // at least 1; that result is stored in tenths.
      if (!IsDividerTarget(target) && block.mannschaftsergebnis >= 1) {
        out += "   </tr>\r\n";
        out += "   <tr>\r\n";
        td();  // "    <td %s> <br></td>\r\n"
        out += "> <br></td>\r\n";
        textCell(teamLabels[t]);
        td();
        out += " colspan=\"3\">&nbsp;";
        if (target.zehntel != 0)
          AppendFixed(out, block.mannschaftsergebnis * 0.1, 4, 1);  // "%4.1f"
        else
          AppendInt(out, block.mannschaftsergebnis / 10);  // "%d"
        out += "&nbsp;</td>\r\n";
      }
      out += "   </tr>\r\n";
    }
    // An empty row spanning the four columns separates one participant from the next.
    out += "   <tr>\r\n";
    td();  // "    <td %s colspan=\"4\"><br></td>\r\n"
    out += " colspan=\"4\"><br></td>\r\n";
    out += "   </tr>\r\n";
  }
  return HtmlClosing(ctx, entry, std::move(out));
}

std::string UnsortedText(const Context& ctx, const _listdat& entry) {
  const HomeTeamIndex teams(ctx.competition);
  const Competition& competition = ctx.competition;
  std::string out = TextListHead(ctx, entry, entry.ohne_rahmen == 0);
  for (const _ergdateilist& p : competition.participants) {
    if (!IsListedUnsorted(p, entry, competition)) continue;
    // One line per participant (start number, name, team), then one line per shown target,
    // indented by two tabs.
    Appendf(out, "%4d\t%s\t", p.tlnr, NameField(p).c_str());
    Appendf(out, "%s\t\r\n", TeamField(teams, p).c_str());
    for (int t = 0; t < kTargetCount; ++t) {
      if (!TargetShownUnsorted(p, entry, t, 1)) continue;
      const scheibe& target = competition.config.scheiben[t];
      const scheibenergebnis& block = p.ergebnisse[t];
      const std::string name = FieldString(target.bezeichnung);
      Appendf(out, "\t\t%s\t", PadCut(name, 30).c_str());
      if (!IsDividerTarget(target)) {
        // Here the whole parts stand side by side with no separators and without the tenths that
        // the HTML list shows.
        for (const serie_wert& s : block.serie)
          if (s.ganz > 0) Appendf(out, "%4d", s.ganz);
        if (block.mannschaftsergebnis > 0) {
          out += "\r\n";
          Appendf(out, "\t\t%s\t", PadCut(name + " Mannschaft", 30).c_str());
          if (target.zehntel != 0)
            Appendf(out, "%4.1f", block.mannschaftsergebnis * 0.1);
          else
            Appendf(out, "%d", block.mannschaftsergebnis / 10);
        }
      } else {
        for (const serie_wert& s : block.serie)
          if (s.ganz > 0) Appendf(out, "%6.1f\t", (s.ganz * 100 + s.hundertstel) * 0.01);
      }
      out += "\r\n";
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace

std::string WriteUnsortedList(Context& ctx, _listdat entry) {
  // The sort is done on the shared competition, so whatever reads the participants afterwards sees
  // them in start-number order.
  SortParticipantsByStartNumber(ctx.competition);
  // Format 0 is HTML and 1 is text; any other value yields an empty list.
  if (entry.format == 0) return UnsortedHtml(ctx, entry);
  if (entry.format == 1) return UnsortedText(ctx, entry);
  return std::string();
}

std::string WriteStandardList(Context& ctx, _listdat entry) {
  // The ranking fills ctx.ranking.ewSequence, which NumberRanks and both writers read, so it has
  // to run first. Each write recomputes it, so the sequence always belongs to the latest list.
  ComputeIndividualRanking(ctx.ranking, ctx.competition, entry, true);
  const Governing g = GoverningOf(ctx, entry);
  const std::vector<RankLine> lines =
      NumberRanks(ctx.ranking.ewSequence, ctx.competition, StandardRankRules(entry));
  if (entry.format == 0) return StandardHtml(ctx, entry, g, lines);
  if (entry.format == 1) return StandardText(ctx, entry, g, lines);
  return std::string();
}

std::string WriteAlternatingList(Context& ctx, _listdat entry) {
  // The alternating sequence comes back by value and is passed on to the writers; it is not kept
  // in ctx.ranking.
  const std::vector<_sort_alt_ew_all> seq = ComputeAlternatingRanking(ctx.ranking, ctx.competition, entry);
  const Governing g = GoverningOf(ctx, entry);
  const std::vector<RankLine> lines = NumberRanks(seq, ctx.competition, AlternatingRankRules(entry));
  if (entry.format == 0) return AlternatingHtml(ctx, entry, g, seq, lines);
  if (entry.format == 1) return AlternatingText(ctx, entry, g, seq, lines);
  return std::string();
}

std::string WriteDsbList(Context& ctx, _listdat entry) {
  // Like the standard list, the DSB ranking leaves its records in ctx.ranking.ewSequence for
  // NumberRanks and the writers.
  ComputeDsbRanking(ctx.ranking, ctx.competition, entry);
  const Governing g = GoverningOf(ctx, entry);
  const std::vector<RankLine> lines =
      NumberRanks(ctx.ranking.ewSequence, ctx.competition, DsbRankRules(entry));
  if (entry.format == 0) return DsbHtml(ctx, entry, g, lines);
  if (entry.format == 1) return DsbText(ctx, entry, g, lines);
  return std::string();
}

}  // namespace wex
