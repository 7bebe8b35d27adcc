// Team list and participation list in HTML, text and LaTeX.
#include "core/output/team_lists.hpp"

#include <string_view>
#include <vector>

#include "core/competition/display_name.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/competition/lookup.hpp"
#include "core/format.hpp"
#include "core/output/frame.hpp"
#include "core/platform/cp1252.hpp"
#include "core/ranking/participation.hpp"
#include "core/ranking/team_ranking.hpp"

namespace wex {
namespace {

// Opens the centred division that ListHead returns in place of a page head when the list sits
// inside a complete output instead of being a page of its own.
constexpr const char* kCentredDivision = "<div style=\"text-align: center;\">\r\n";
// Ends a list written without frame (ohne_rahmen of 1 or more) in place of PageTail, so lists
// placed one after another in one output are separated by a line.
constexpr const char* kRule = "<hr style=\"width: 100%; height: 1px;\"noshade=\"noshade\">\r\n";

// Every field taken from competition data passes through here before it enters HTML text; labels
// written as literals do not.
std::string Html(std::string_view field) { return HtmlEscape(field); }

// Opens the centred division: the whole page head, or the division alone inside a complete output.
std::string ListHead(const Context& ctx, const _listdat& entry) {
  // ohne_rahmen below 1 gives a page of its own: the full head from HtmlPageHead, with the
  // folgeseite field passed as its last argument.
  if (entry.ohne_rahmen < 1) return HtmlPageHead(ctx, true, true, FieldText(entry.folgeseite));
  return kCentredDivision;
}

// Closes a page: the footer, the divisions the head opened, the document. teamList adds the closing
// division the team list writes after its footer.
std::string PageTail(const Context& ctx, bool teamList) {
  std::string out = FooterLine(ctx);
  // Only the team list needs a division closed after the footer; the participation list writes its
  // own closing division before calling here with false.
  if (teamList) out += " </div>\r\n";
  out += CloseScriptDivision(ctx.cnf);
  out += "</html>\r\n";
  return out;
}

// ---------------------------------------------------------------------------------------------------------
// Team list

enum class ValueScale { kDivider, kTenths, kWholeRings };

// Settings read once per list from the entry and the governing target, then shared by the HTML,
// text and LaTeX writers.
struct TeamListSetup {
  ValueScale scale = ValueScale::kWholeRings;
  bool divider = false;
  // Stays 0 when no target governs, and with S = 0 every list puts each team's total before its
  // first member.
  int counted = 0;  // S
  int variant = 0;  // 0 all members, 1 counted members, 2 team results only
  bool startNumbers = false;
};

TeamListSetup ReadTeamListSetup(const Competition& competition, const _listdat& entry) {
  TeamListSetup s;
  const int t = GoverningTarget(entry);
  // A negative GoverningTarget keeps the defaults: whole rings, no divider, S = 0 and no counted
  // positions.
  if (t >= 0) {
    const scheibe& target = competition.config.scheiben[t];
    s.divider = IsDividerTarget(target);
    // A divider target wins over tenths, so a target that is both is shown in hundredths.
    s.scale = s.divider             ? ValueScale::kDivider
              : target.zehntel != 0 ? ValueScale::kTenths
                                    : ValueScale::kWholeRings;
    // S is read per target, indexed by the same t as the target array.
    s.counted = entry.mw_einstellungen.mw_schuetzen[t];
  }
  // The dialog offers three variants; any other stored value lists all members.
  s.variant = entry.mw_ausgabe == 1 || entry.mw_ausgabe == 2 ? entry.mw_ausgabe : 0;
  // Any value of 1 or more turns start numbers on; 0 or a negative value leaves them off.
  s.startNumbers = entry.mw_startnr >= 1;
  return s;
}

// A member value or team sum as shown: dividers in hundredths and tenth-scored rings with one decimal,
// whole rings as the truncated tenths divided by 10 with the given integer format.
std::string NumberText(float value, ValueScale scale, const char* wholeFormat) {
  // Worked values for a stored 1234: divider gives 12.3 (1234 × 0.01 = 12.34, one decimal), tenths
  // give 123.4, and whole rings give 123.
  switch (scale) {
    case ValueScale::kDivider:
      return Sprintf("%5.1f", value * 0.01);
    case ValueScale::kTenths:
      return Sprintf("%5.1f", value * 0.1);
    case ValueScale::kWholeRings:
      break;
  }
  // The cast truncates before the integer division, so 1239.9 becomes 1239 and then 123; with
  // "%5d" the text list pads it to five places.
  return Sprintf(wholeFormat, static_cast<int>(value) / 10);
}

// The position before which the total comes: the first member at position S or not counted.
bool TotalComesBefore(const _mannschaft& team, std::size_t j, int counted) {
  // Example with S = 3: if members 0 and 1 count and member 2 does not, the total goes before
  // position 2; if all count, before position 3. A team of three counted members never meets the
  // rule, and each caller then writes the total after the last member.
  return static_cast<long long>(j) == counted || team.schuetzen[j].gewertet == 0;
}

std::string TeamListHtml(Context& ctx, const _listdat& entry, const TeamListSetup& s,
                         const std::vector<TeamListRow>& rows) {
  // Rows refer to teams by index into teamSequence, so ComputeTeamRanking must have filled it
  // before the rows were numbered.
  const std::vector<_mannschaft>& teams = ctx.ranking.teamSequence;
  int& toggle = ctx.rowClassToggle;
  std::string out = ListHead(ctx, entry);
  Appendf(out, " <h3>%s %s</h3>\r\n", Html(FieldText(entry.text1)).c_str(),
          Html(FieldText(entry.text2)).c_str());
  out += "</div>\r\n";
  out +=
      "<table align=\"center\"; style=\"margin-left: auto; margin-right: auto; text-align: left;"
      " width: auto ; height: auto;\" border= \"2\" cellpadding= \"0\" cellspacing= \"0\">\r\n";
  out += " <tbody>\r\n";
  out += " <div style=\"vertical-align: top; text-align: left; height: 5px;\">   </div>\r\n";
  // The toggle lives in the shared context and is passed to NextRowClass for every row, so it is
  // reset here to start each list from the same row class whatever lists came before.
  toggle = 1;

  auto value = [&](float v) { return NumberText(v, s.scale, "%d"); };
  auto totalRow = [&](const _mannschaft& team) {
    const char* c = NextRowClass(toggle);
    out += "   <tr>\r\n";
    // Member rows have three cells without start numbers and four with them; two or three blank
    // cells put the sum under the value column.
    const int blanks = s.startNumbers ? 3 : 2;
    for (int i = 0; i < blanks; ++i) Appendf(out, "    <td %s ><br></td>\r\n", c);
    Appendf(out, "    <td %s style=\"text-align: right;\"><b>&nbsp;%s&nbsp;</b><br></td>\r\n", c,
            value(team.summe).c_str());
    out += "   </tr>\r\n";
  };
  // lineBreakAfterValue is true only for variant 1, whose value cells end with a line break like
  // its other cells.
  auto memberRow = [&](const _ma_schuetze& m, bool lineBreakAfterValue) {
    const char* c = NextRowClass(toggle);
    out += "   <tr>\r\n";
    if (!s.startNumbers) {
      Appendf(out, "    <td %s>%s<br></td>\r\n", c, " ");
    } else {
      Appendf(out, "    <td %s> <br></td>\r\n", c);
      Appendf(out, "    <td %s style=\"width: 40px; text-align: center;\">&nbsp;%d&nbsp;<br></td>\r\n", c,
              m.startnr);
    }
    Appendf(out, "    <td %s>&nbsp;%s&nbsp;<br></td>\r\n", c, Html(FieldText(m.name)).c_str());
    Appendf(out,
            lineBreakAfterValue ? "    <td %s style=\"text-align: right;\">&nbsp;%s&nbsp;<br></td>\r\n"
                                : "    <td %s style=\"text-align: right;\">&nbsp;%s&nbsp;</td>\r\n",
            c, value(m.ergebnis).c_str());
    out += "   </tr>\r\n";
  };

  for (const TeamListRow& row : rows) {
    const _mannschaft& team = teams[row.team];
    // A rank of 0 or less, as NumberTeamRanks hands it over, is shown as a blank cell.
    const std::string rank = row.rank > 0 ? std::to_string(row.rank) : " ";
    const std::string name = Html(FieldText(team.name));
    const char* c = NextRowClass(toggle);
    out += "   <tr>\r\n";
    // Variant 2 writes one three-cell row per team with rank, name and sum, and skips the members
    // and the closing blank row.
    if (s.variant == 2) {
      Appendf(out, "    <td %s style=\"width: 40px; text-align: center;\">%s<br></td>\r\n", c, rank.c_str());
      Appendf(out, "    <td %s>&nbsp;%s&nbsp;<br></td>\r\n", c, name.c_str());
      Appendf(out, "    <td %s style=\"text-align: right;\">&nbsp;%s&nbsp;<br></td>\r\n", c,
              value(team.summe).c_str());
      out += "   </tr>\r\n";
      continue;
    }
    Appendf(out, "    <td %s style=\"width: 40px; text-align: center;\"><b>%s</b><br></td>\r\n", c,
            rank.c_str());
    if (s.variant == 1)
      Appendf(out, "    <td %s colspan=\"3\"><b>&nbsp;%s</b><br></td>\r\n", c, name.c_str());
    else
      Appendf(out, "    <td %s colspan=\"3\"><b>&nbsp;%s&nbsp;</b><br></td>\r\n", c, name.c_str());
    out += "   </tr>\r\n";

    // Variant 1 stops the member loop where the total belongs; with S = 3 and member 1 not
    // counting, only member 0 is listed before the sum.
    if (s.variant == 1) {
      for (std::size_t j = 0; j < team.schuetzen.size() && !TotalComesBefore(team, j, s.counted); ++j)
        memberRow(team.schuetzen[j], true);
      totalRow(team);
    } else {
      // The other variants list every member and insert the sum at the position TotalComesBefore
      // picks, or after the last member when no position matched.
      bool totalWritten = false;
      for (std::size_t j = 0; j < team.schuetzen.size(); ++j) {
        if (!totalWritten && TotalComesBefore(team, j, s.counted)) {
          totalRow(team);
          totalWritten = true;
        }
        memberRow(team.schuetzen[j], false);
      }
      if (!totalWritten) totalRow(team);
    }

    // Each team ends with an empty row spanning all four columns, separating it from the next
    // team.
    c = NextRowClass(toggle);
    out += "   <tr>\r\n";
    Appendf(
        out,
        s.variant == 1
            ? "    <td %s colspan=\"4\" style=\"width: 40px; text-align: right;\"><b>%s</b><br></td>\r\n"
            : "    <td %s colspan=\"4\" style=\"width: 40px; text-align: center;\"><b>%s</b><br></td>\r\n",
        c, " ");
    out += "   </tr>\r\n";
  }

  out += " </tbody>\r\n";
  out += " </table>\r\n";
  // Without frame the table is returned with a rule and no tail, and FinishHtmlPage is not
  // applied, as the list sits inside a complete output.
  if (entry.ohne_rahmen >= 1) return out + " " + kRule;
  out += PageTail(ctx, true);
  return FinishHtmlPage(std::move(out));
}

std::string TeamListText(const Context& ctx, const _listdat& entry, const TeamListSetup& s,
                         const std::vector<TeamListRow>& rows) {
  // The third argument asks TextListHead for the full heading only when the list is a page of its
  // own.
  std::string out = TextListHead(ctx, entry, entry.ohne_rahmen < 1);

  auto value = [&](float v) { return NumberText(v, s.scale, "%5d"); };
  for (const TeamListRow& row : rows) {
    const _mannschaft& team = ctx.ranking.teamSequence[row.team];
    if (row.rank > 0)
      Appendf(out, "%d\t", row.rank);
    else
      out += "\t";
    // Team names are padded to 40 characters before the tab so the variant 2 sums line up.
    Appendf(out, "%s\t", PadRight(FieldString(team.name), 40).c_str());
    if (s.variant == 2) out += value(team.summe);
    out += "\r\n";
    // Variants 0 and 1 put members and the sum, under a dash line, on the lines below the team
    // line.
    if (s.variant != 2) {
      auto totalLines = [&] {
        out += "\t\t\t\t\t\t\t-----";
        out += "\r\n";
        out += "\t\t\t\t\t\t\t" + value(team.summe);
        out += "\r\n";
      };
      bool totalWritten = false;
      for (std::size_t j = 0; j < team.schuetzen.size(); ++j) {
        if (!totalWritten && TotalComesBefore(team, j, s.counted)) {
          totalLines();
          totalWritten = true;
        }
        // Variant 1 lists the first S positions, also a member there that does not count.
        if (s.variant == 1 && static_cast<long long>(j) >= s.counted) continue;
        const _ma_schuetze& m = team.schuetzen[j];
        const std::string name = PadRight(FieldString(m.name), 30);
        if (!s.startNumbers) {
          Appendf(out, "\t\t\t%s\t", name.c_str());
        } else {
          // Start numbers take four places after two tabs, keeping names in the column the
          // three-tab line without numbers uses.
          Appendf(out, "\t\t%s\t", Sprintf("%4d", m.startnr).c_str());
          Appendf(out, "%s\t", name.c_str());
        }
        out += value(m.ergebnis);
        out += "\r\n";
      }
      // A sum placed after the last member gets one more empty line than a sum placed between
      // members.
      if (!totalWritten) {
        totalLines();
        out += "\r\n";
      }
    }
    out += "\r\n";
  }
  return out;
}

// A member name for LaTeX: a superscript mark after the first character becomes \textsuperscript, cutting
// the name at the last mark; the rest is escaped.
std::string LatexMemberName(std::string_view name) {
  // Both marks are searched at once; the last one found decides which superscript is written.
  const char marks[] = {kFirstFieldMark, kSecondFieldMark};
  const std::size_t mark = name.find_last_of(std::string_view(marks, sizeof marks));
  // No mark, or a mark as the first character, leaves the whole name escaped. Example: five
  // letters followed by the first mark become those letters and \textsuperscript{1}; anything
  // after the last mark is dropped.
  if (mark == std::string_view::npos || mark == 0) return LatexEscape(name);
  return LatexEscape(name.substr(0, mark)) +
         (name[mark] == kFirstFieldMark ? "\\textsuperscript{1}" : "\\textsuperscript{2}");
}

std::string TeamListLatex(const Context& ctx, const _listdat& entry, const TeamListSetup& s,
                          const std::vector<TeamListRow>& rows) {
  // Start numbers get a column of their own only in variants 0 and 1, since variant 2 lists no
  // members.
  const bool numberColumn = s.variant < 2 && s.startNumbers;
  const std::string text1 = LatexEscape(FieldText(entry.text1));
  const std::string text2 = LatexEscape(FieldText(entry.text2));
  std::string out;
  out += "\r\n";
  // The column spec is r, an optional r, l, r: rank, start number, name, value.
  out += "\\begin{longtable}{r ";
  if (numberColumn) out += "r ";
  out += "l r";
  out += "}\r\n";
  Appendf(out, "\\caption{%s %s}\\\\ \r\n", text1.c_str(), text2.c_str());
  out += "\\hline\r\n";
  out += "\\tiny Rang&";
  if (numberColumn) out += "\\tiny Snr&";
  out += "\\tiny Mannschaft";
  out += s.divider ? "&\\tiny Teiler\\\\ \r\n" : "&\\tiny Ringe\\\\ \r\n";
  out += "\\hline\r\n";
  // The part above \endfirsthead heads the first page, the part up to \endhead repeats on each
  // following page, and the \endfoot and \endlastfoot parts close each page and the last one.
  out += "\\endfirsthead\r\n";
  Appendf(out, "\\multicolumn{%d}{l} {Fortsetzung \\bf %s %s}\\\\ \r\n", 3, text1.c_str(), text2.c_str());
  out += "\\hline\r\n";
  out += "Rang&";
  if (numberColumn) out += "Snr&";
  out += " ";
  out += s.divider ? "&Teiler\\\\ \r\n" : "&Ringe\\\\ \r\n";
  out += "\\hline\r\n";
  out += "\\endhead\r\n";
  out += "\\hline\r\n";
  Appendf(out, "\\multicolumn{%d}{l}{Fortsetzung folgt $...$ }\\\\\r\n", 3);
  out += "\\hline\r\n";
  out += "\\endfoot\r\n";
  out += "\\hline\r\n";
  out += "\\endlastfoot\r\n";

  for (const TeamListRow& row : rows) {
    const _mannschaft& team = ctx.ranking.teamSequence[row.team];
    const std::string name = LatexEscape(FieldText(team.name));
    // A rank of 0 or less leaves the rank cell empty.
    if (row.rank <= 0)
      out += "&";
    else
      Appendf(out, s.variant == 2 ? "%d&" : "\\textbf{%d}&", row.rank);
    if (s.variant == 2)
      Appendf(out, "%s&", name.c_str());
    else
      Appendf(out, numberColumn ? "&\\textbf{%s}&" : "\\textbf{%s}&", name.c_str());
    if (s.variant == 2) out += NumberText(team.summe, s.scale, "%5d");
    out += "\\\\ \r\n";
    // Variant 2 ends each team here, its sum already on the team line.
    if (s.variant == 2) continue;

    auto totalLine = [&] {
      // The rule above the sum spans the value column alone: the fourth with start numbers, the
      // third without.
      out += numberColumn ? "\\cline{4-4}\r\n" : "\\cline{3-3}\r\n";
      Appendf(out, "%s\\textbf{%s}\\\\ \r\n", numberColumn ? "&&&" : "&&",
              NumberText(team.summe, s.scale, "%5d").c_str());
    };
    // The LaTeX list places the total by position alone.
    for (std::size_t j = 0; j < team.schuetzen.size(); ++j) {
      // Example: S = 3 with five members writes the sum after the third member line, even where
      // one of the first three does not count.
      if (static_cast<long long>(j) == s.counted) totalLine();
      if (s.variant == 1 && static_cast<long long>(j) >= s.counted) continue;
      const _ma_schuetze& m = team.schuetzen[j];
      if (numberColumn) Appendf(out, "&%s", Sprintf("%d", m.startnr).c_str());
      Appendf(out, "&%s&", LatexMemberName(FieldText(m.name)).c_str());
      out += NumberText(m.ergebnis, s.scale, "%d");
      out += "\\\\ \r\n";
    }
    // When S is at least the member count, as with S = 4 and three members, no position matched,
    // so the sum follows the last member.
    if (static_cast<long long>(s.counted) >= static_cast<long long>(team.schuetzen.size())) totalLine();
    out += "\\\\ \r\n";
  }
  out += "\r\n";
  out += "\\end{longtable}\r\n";
  return out;
}

// ---------------------------------------------------------------------------------------------------------
// Participation list

std::string ParticipationHtml(Context& ctx, const _listdat& entry, const ParticipationCounts& n,
                              const std::vector<_tabelle_statistik>& table) {
  const _wettbewerbskonfig& k = ctx.competition.config;
  int& toggle = ctx.rowClassToggle;
  // btlg_mannschaften of 1 or more makes the team table carry member rows and switches on bold
  // team rows and separators below.
  const bool withMembers = entry.btlg_mannschaften >= 1;
  std::string out = ListHead(ctx, entry);
  out += " <h3>Beteiligungen</h3>\r\n";
  out += "</div>\r\n";
  out += "<table style=\"margin-left: auto; margin-right: auto; width: auto; height: auto;\"\r\n";
  out += "                     align=\"center\" border=\"0\" cellpadding=\"0\" cellspacing=\"0\">\r\n";
  out += " <tbody>\r\n";
  out += " \t<div style=\"vertical-align: top; text-align: left; height: 5px;\">   </div>\r\n";
  out += "  \t<tr>\r\n";

  // Each of the three columns is a nested bordered table inside one outer row, and the toggle
  // restarts with each column.
  auto columnStart = [&](const char* cell, const char* heading) {
    out += cell;
    out += "    <table style=\"width: 100%;\" border=\"1\" cellpadding=\"0\" cellspacing=\"0\">\r\n";
    out += "     <tbody>\r\n";
    out += "      <tr>\r\n";
    out += heading;
    out += "      </tr>\r\n";
    toggle = 1;
  };
  auto columnEnd = [&] {
    out += "     </tbody>\r\n";
    out += "    </table>\r\n";
    out += "   </td>\r\n";
  };
  // label: the cell text as it stands in the page (data already escaped).
  auto countRow = [&](const std::string& label, int count) {
    const char* c = NextRowClass(toggle);
    out += "      <tr>\r\n";
    Appendf(out, "       <td %s>&nbsp;%s&nbsp;</td>\r\n", c, label.c_str());
    Appendf(out, "       <td %s style=\"text-align: right;\">&nbsp;%d&nbsp;</td>\r\n", c, count);
    out += "      </tr>\r\n";
  };

  columnStart("   <td style=\"vertical-align: top; padding-right:10px;\">\r\n",
              "       <td class=\"head\" colspan=\"2\"><b>&nbsp;Teilnehmer:</b></td>\r\n");
  countRow("Gesamt", n.gesamt);
  // A discipline appears only if it has a name and at least one participant.
  for (int i = 0; i < kDisciplineCount; ++i)
    if (!FieldText(k.disziplinen[i]).empty() && n.disziplin_anzahl[i] >= 1)
      countRow(Html(FieldText(k.disziplinen[i])), n.disziplin_anzahl[i]);
  const char marks[2] = {kFirstFieldMark, kSecondFieldMark};
  const int marked[2] = {n.zusatz1_anzahl, n.zusatz2_anzahl};
  for (int f = 0; f < 2; ++f)
    if (!FieldText(k.zusatzfeld[f]).empty())
      countRow(Sprintf("%c = %s", marks[f], Html(FieldText(k.zusatzfeld[f])).c_str()), marked[f]);
  // The row for participants without a result is written only when tln_ohne_ergebnis is below 1.
  if (entry.tln_ohne_ergebnis < 1) countRow("Teilnehmer ohne Ergebnis", CountWithoutResult(ctx.competition));
  columnEnd();

  columnStart("   <td style=\"vertical-align: top; padding-left:10px; padding-right:10px;\">\r\n",
              "       <td class=\"head\" colspan=\"2\"><b>&nbsp;Klassen:</b></td>\r\n");
  // btlg_klassen of 1 or more lists every class, also empty or unnamed ones; otherwise only
  // classes with participants appear.
  for (int i = 0; i < kClassCount; ++i)
    if (entry.btlg_klassen >= 1 || n.klasse_anzahl[i] >= 1)
      countRow(Html(FieldText(k.klassen[i])), n.klasse_anzahl[i]);
  columnEnd();

  columnStart("   <td style=\"vertical-align: top; padding-left:10px;\">\r\n",
              "       <td class=\"head\" colspan=\"3\"><b>&nbsp;Mannschaften:</b></td>\r\n");
  for (std::size_t r = 0; r < table.size(); ++r) {
    const _tabelle_statistik& row = table[r];
    const bool memberRow = row.startnr >= 1;
    // With members listed, a blank row precedes every team row after the first, so each team and
    // its members form a block.
    if (r != 0 && !memberRow && withMembers) {
      out += "   <tr>\r\n";
      Appendf(out, "    <td %s colspan=\"3\"><br></td>\r\n", NextRowClass(toggle));
      out += "   </tr>\r\n";
    }
    const char* c = NextRowClass(toggle);
    const std::string name = Html(row.name);
    out += "      <tr>\r\n";
    if (memberRow) {
      if (entry.btlg_startnr < 1)
        Appendf(out, "       <td %s style=\"width: 35px;\">&nbsp;</td>\r\n", c);
      else
        Appendf(out, "       <td %s style=\"width: 35px; text-align: center;\">&nbsp;%d&nbsp;</td>\r\n", c,
                row.startnr);
      Appendf(out, "       <td %s>&nbsp;%s&nbsp;</td>\r\n", c, name.c_str());
    } else {
      Appendf(out,
              withMembers ? "       <td %s colspan=\"2\"><b>&nbsp;%s</b></td>\r\n"
                          : "       <td %s colspan=\"2\">&nbsp;%s</td>\r\n",
              c, name.c_str());
    }
    // Counts below 1 show as a blank cell.
    const std::string count = row.anzahl >= 1 ? Sprintf(" %d", row.anzahl) : std::string(" ");
    Appendf(out,
            withMembers ? "       <td %s style=\"text-align: right;\"><b>&nbsp;%s&nbsp;</b></td>\r\n"
                        : "       <td %s style=\"text-align: right;\">&nbsp;%s&nbsp;</td>\r\n",
            c, count.c_str());
    out += "      </tr>\r\n";
  }
  columnEnd();

  out += "  </tr>\r\n";
  out += " </tbody>\r\n";
  out += "</table>\r\n";
  // Without frame the table ends with a rule; with frame the page closes its division and then
  // gets the tail.
  if (entry.ohne_rahmen >= 1) return out + kRule;
  out += "</div>\r\n";
  out += PageTail(ctx, false);
  return FinishHtmlPage(std::move(out));
}

std::string ParticipationText(const Context& ctx, const _listdat& entry, const ParticipationCounts& n) {
  const _wettbewerbskonfig& k = ctx.competition.config;
  std::string out;
  // Title lines and two empty lines come only when the list is a page of its own.
  if (entry.ohne_rahmen < 1) {
    AppendTitleLines(out, k);
    out += "\r\n\r\n";
  }
  out += "Beteiligungen\r\n\r\n";
  Appendf(out, "Anzahl Teilnehmer gesamt:\t%5d\r\n", n.gesamt);
  // Unlike the HTML list, a discipline with participants appears here even with an empty name.
  for (int i = 0; i < kDisciplineCount; ++i)
    if (n.disziplin_anzahl[i] >= 1)
      Appendf(out, "%s\t\t%5d\r\n", PadRight(FieldString(k.disziplinen[i]), 25).c_str(),
              n.disziplin_anzahl[i]);
  out += "\r\n";
  const int marked[2] = {n.zusatz1_anzahl, n.zusatz2_anzahl};
  for (int f = 0; f < 2; ++f)
    if (!FieldText(k.zusatzfeld[f]).empty())
      Appendf(out, "%s\t%5d\r\n", PadRight(Sprintf("%s:", FieldString(k.zusatzfeld[f]).c_str()), 40).c_str(),
              marked[f]);
  out += "\r\n";
  out += "Klassen:\r\n";
  // Here a class also needs a name; btlg_klassen of 1 or more adds named classes without
  // participants.
  for (int i = 0; i < kClassCount; ++i)
    if (!FieldText(k.klassen[i]).empty() && (entry.btlg_klassen >= 1 || n.klasse_anzahl[i] >= 1))
      Appendf(out, "%s\t%5d\r\n", PadRight(FieldString(k.klassen[i]), 30).c_str(), n.klasse_anzahl[i]);
  out += "\r\n";
  out += "Beteiligungen Mannschaften:\r\n";
  // The home-team index and member groups are built once for the whole loop, not per team.
  const HomeTeamIndex homeTeams(ctx.competition);
  const ParticipantGroups members = TeamMembers(ctx.competition);
  for (const _mschbtlg& team : ctx.ranking.teamParticipation) {
    Appendf(out, "%s\t%5d\r\n", PadRight(std::string(homeTeams.NameOf(team.nummer)), 39).c_str(),
            team.anzahl);
    if (entry.btlg_mannschaften < 1) continue;
    for (const _ergdateilist* member : members.Of(team.nummer)) {
      const _ergdateilist& p = *member;
      // Members with a start number of 0 or less are left out.
      if (p.tlnr <= 0) continue;
      if (entry.btlg_startnr >= 1) Appendf(out, "\t%4d", p.tlnr);
      // The tab sits inside the padded text, so the 30 places include it.
      Appendf(out, "%s\r\n", PadRight(Sprintf("\t%s", FieldString(p.name).c_str()), 30).c_str());
    }
    out += "\r\n";
  }
  return out;
}

}  // namespace

std::string WriteTeamList(Context& ctx, _listdat entry) {
  // ComputeTeamRanking fills ctx.ranking.teamSequence, which NumberTeamRanks and the writers read,
  // so it must run first.
  ComputeTeamRanking(ctx.ranking, ctx.competition, entry);
  const std::vector<TeamListRow> rows = NumberTeamRanks(ctx.ranking.teamSequence, entry);
  const TeamListSetup setup = ReadTeamListSetup(ctx.competition, entry);
  // format below 1 is HTML, 1 plain text, 2 LaTeX; any other value gives an empty string.
  if (entry.format < 1) return TeamListHtml(ctx, entry, setup, rows);
  if (entry.format == 1) return TeamListText(ctx, entry, setup, rows);
  if (entry.format == 2) return TeamListLatex(ctx, entry, setup, rows);
  return std::string();
}

std::string WriteParticipationList(Context& ctx, _listdat entry) {
  const ParticipationCounts counts = CountParticipation(ctx.ranking, ctx.competition);
  std::string out;
  // This list has HTML and text only; any other format leaves out empty.
  if (entry.format < 1)
    out = ParticipationHtml(ctx, entry, counts,
                            BuildTeamTable(ctx.ranking, ctx.competition, entry.btlg_mannschaften >= 1));
  else if (entry.format == 1)
    out = ParticipationText(ctx, entry, counts);
  // The protocol line is appended for every format, also when no list text was produced.
  AppendProtocolLine(ctx.intdat, ctx.clock, false, CountWithoutResult(ctx.competition), counts.gesamt);
  return out;
}

}  // namespace wex
