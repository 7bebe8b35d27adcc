// The printout of the marked list entries, position by position in the printer's device units.
#include "core/print/printout.hpp"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/competition/display_name.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/competition/lookup.hpp"
#include "core/format.hpp"
#include "core/output/frame.hpp"
#include "core/platform/cp1252.hpp"
#include "core/program.hpp"
#include "core/ranking/individual_alternating.hpp"
#include "core/ranking/individual_dsb.hpp"
#include "core/ranking/individual_standard.hpp"
#include "core/ranking/team_ranking.hpp"
#include "core/ranking/unsorted.hpp"

namespace wex {
namespace {

constexpr const char* kNothingToPrintMessage = "kein Listeneintrag markiert \nes gibt nichts zu drucken!";
constexpr const char* kProgramLine =
    "ein Ausdruck von WexPlakard.exe, einer Software für den Schießsport von Gröbenfalter"_w;
constexpr int kShownSlots = 20;  // a ranking shows at most the first 20 values of a record

// Where each body checks for the end of the page.
constexpr double kUnsortedPageEnd = 0.93;  // kinds 0 and 1
constexpr double kRankingPageEnd = 0.92;   // kinds 2, 3 and 4
constexpr double kTeamPageEnd = 0.89;      // kind 5

// Drops the fractional part.
int Trunc(double v) { return static_cast<int>(v); }

std::string Heading(const _listdat& entry) {
  return Sprintf("%s %s", std::string(FieldText(entry.text1)).c_str(),
                 std::string(FieldText(entry.text2)).c_str());
}

// The team column of kinds 0 and 2: "- keine Mannschaft -" without a team number, the name of the home
// team with the number, nothing when no home team has it.
void DrawTeamOf(PrintPen& pen, const HomeTeamIndex& homeTeams, const _ergdateilist& p, int x, int y) {
  if (p.stammmannschaft < 1) {
    pen.Text(x, y, kNoTeam);
    return;
  }
  if (const _stammmannschaften* team = homeTeams.Find(p.stammmannschaft))
    pen.Text(x, y, FieldText(team->name));
}

// A new page for a body that goes on: the page ends, the next one gets its frame, the body font is set.
int NextPage(Context& ctx, PrintPen& pen) {
  pen.canvas().NewPage();
  const int y = PrintPageFrame(ctx, pen);
  pen.BodyFont();
  return y;
}

// The vertical position of a body across its pages. A full page is ended when something more is drawn,
// not before, so that a body filling its last page to the end is not followed by a page of headings
// alone; the lines stepped down in between count from the top of the next page, as they would had it
// been started at once.
class BodyFlow {
 public:
  // continuePage starts the next page with the body's headings and returns the y below them.
  BodyFlow(PrintPen& pen, int top, std::function<int()> continuePage)
      : y(top), pen_(pen), continuePage_(std::move(continuePage)) {}

  int y;

  // y += TH.
  void Down() {
    if (full_)
      ++linesAfterFull_;
    else
      y += pen_.th();
  }
  // The page is full when y lies below the share of the page height.
  void EndPageBelow(double share) {
    if (!full_ && pen_.Below(y, share)) full_ = true;
  }
  // Before drawing: a full page gives way to the next one.
  void Draw() {
    if (!full_) return;
    full_ = false;
    y = continuePage_();
    y += linesAfterFull_ * pen_.th();
    linesAfterFull_ = 0;
  }
  // Before drawing a line that the page is not checked for: a line that would reach into the footer goes
  // to the next page.
  void DrawClearOfFooter() {
    Draw();
    if (pen_.RunsIntoFooter(y)) y = continuePage_();
  }

 private:
  PrintPen& pen_;
  std::function<int()> continuePage_;
  bool full_ = false;
  int linesAfterFull_ = 0;
};

// ---- kind 0: unsorted results ----

void PrintUnsortedBody(Context& ctx, PrintPen& pen, const _listdat& entry) {
  const int u = pen.Unit();
  const int L = pen.Left();
  const std::string heading = Heading(entry);
  const auto headingBlock = [&](int y) {
    pen.Text(L, y, heading);
    y += pen.th();
    pen.Rule(y);
    return Trunc(pen.th() * 0.2 + y);
  };
  int top = PrintPageFrame(ctx, pen);
  pen.BodyFont();
  top = headingBlock(top);
  // The page is checked after whole targets and participants only, so that up to three lines follow a
  // check: each of them keeps clear of the footer.
  BodyFlow flow(pen, top, [&] { return headingBlock(NextPage(ctx, pen)); });

  const Competition& competition = ctx.competition;
  int governing = -1;
  for (int t = 0; t < kTargetCount && governing < 0; ++t)
    if (entry.scheibenliste_auswahl[t] > 0) governing = t;
  const bool governingTenths = governing >= 0 && competition.config.scheiben[governing].zehntel != 0;

  SortParticipantsByStartNumber(ctx.competition);
  const HomeTeamIndex homeTeams(competition);
  for (const _ergdateilist& p : competition.participants) {
    if (!IsListedUnsorted(p, entry, competition)) continue;
    flow.DrawClearOfFooter();
    pen.TextRight(L + 7 * u, flow.y, Sprintf("%d", p.tlnr));
    pen.Text(L + 8 * u, flow.y, FieldText(p.name));
    DrawTeamOf(pen, homeTeams, p, L + 26 * u, flow.y);
    flow.Down();
    for (int t = 0; t < kTargetCount; ++t) {
      // Shown when the series hold a result: whole part x 10 + hundredths summed above 0.
      if (!TargetShownUnsorted(p, entry, t, 1)) continue;
      const scheibe& target = competition.config.scheiben[t];
      const scheibenergebnis& block = p.ergebnisse[t];
      const std::string name(FieldText(target.bezeichnung));
      flow.DrawClearOfFooter();
      pen.Text(L + 10 * u, flow.y, name);
      if (!IsDividerTarget(target)) {
        for (int s = 0; s < kSeriesCount; ++s)
          if (block.serie[s].ganz > 0)
            pen.TextRight(Trunc(L + 28 * u + 2.5 * u * s), flow.y, Sprintf("%4d", block.serie[s].ganz));
        const int team = block.mannschaftsergebnis;
        if (team > 0) {
          flow.Down();
          flow.DrawClearOfFooter();
          pen.Text(L + 10 * u, flow.y, Sprintf("%s Mannschaft", name.c_str()));
          pen.TextRight(L + 45 * u, flow.y,
                        governingTenths ? Sprintf("%4.1f", team * 0.1) : Sprintf("%d", team / 10));
        }
      } else {
        for (int s = 0; s < kSeriesCount; ++s)
          if (block.serie[s].ganz > 0)
            pen.TextRight(L + 29 * u + 6 * u * s, flow.y,
                          Sprintf("%6.1f", DividerValue(block.serie[s]) * 0.01));
      }
      flow.Down();
      flow.EndPageBelow(kUnsortedPageEnd);
    }
    flow.Down();  // an empty line after each participant
    flow.EndPageBelow(kUnsortedPageEnd);
  }
}

// ---- kind 1: participation ----

void PrintParticipationBody(Context& ctx, PrintPen& pen, const _listdat& entry) {
  const int u = pen.Unit();
  const int L = pen.Left();
  const Competition& competition = ctx.competition;
  const _wettbewerbskonfig& k = competition.config;
  int y = PrintPageFrame(ctx, pen);
  pen.BodyFont();
  pen.Text(L, y, "Beteiligungen");
  y = Trunc(y + pen.th() * 1.2);
  pen.FontSize(8);
  pen.Text(L, y, "Anmeldungen");
  pen.Text(L + 23 * u, y, "Klassen");
  pen.Text(L + 43 * u, y, "Mannschaften:");
  y += pen.th();
  pen.Rule(y);
  pen.FontSize(10);
  y = Trunc(y + pen.th() * 0.5);
  const int top = y;

  int perDiscipline[kDisciplineCount]{};
  int perClass[kClassCount]{};
  int marked1 = 0;
  int marked2 = 0;
  for (const _ergdateilist& p : competition.participants) {
    if (const int d = DisciplineSlot(p); d >= 0) ++perDiscipline[d];
    if (const int c = ClassSlot(p); c >= 0) ++perClass[c];
    if (p.zusatz1 > 0) ++marked1;
    if (p.zusatz2 > 0) ++marked2;
  }

  // Left column: the registrations.
  pen.Text(L, y, "Gesamt:");
  pen.TextRight(L + 20 * u, y, Sprintf("%d", static_cast<int>(competition.participants.size())));
  for (int d = 0; d < kDisciplineCount; ++d) {
    if (perDiscipline[d] <= 0) continue;
    y += pen.th();
    pen.Text(L, y, FieldText(k.disziplinen[d]));
    pen.TextRight(L + 20 * u, y, Sprintf("%d", perDiscipline[d]));
  }
  const char superscript[2] = {kFirstFieldMark, kSecondFieldMark};
  const int markedCount[2] = {marked1, marked2};
  for (int f = 0; f < 2; ++f) {
    const std::string name(FieldText(k.zusatzfeld[f]));
    if (name.empty()) continue;
    y += pen.th();
    pen.Text(L, y, Sprintf("%c = %s:", superscript[f], name.c_str()));
    pen.TextRight(L + 20 * u, y, Sprintf("%d", markedCount[f]));
  }

  // Middle column: the classes.
  y = top;
  for (int c = 0; c < kClassCount; ++c) {
    const std::string name(FieldText(k.klassen[c]));
    if (name.empty() || (entry.btlg_klassen <= 0 && perClass[c] <= 0)) continue;
    pen.Text(L + 23 * u, y, name);
    pen.TextRight(L + 40 * u, y, Sprintf("%d", perClass[c]));
    y += pen.th();
  }

  // Right column: the teams, largest first; teams of equal size keep their home-team list order.
  struct TeamCount {
    const _stammmannschaften* team;
    int count;
  };
  const ParticipantGroups members = TeamMembers(competition);
  std::vector<TeamCount> teams;
  for (const _stammmannschaften& team : competition.homeTeams)
    teams.push_back({&team, static_cast<int>(members.Of(team.nummer).size())});
  std::stable_sort(teams.begin(), teams.end(),
                   [](const TeamCount& a, const TeamCount& b) { return a.count > b.count; });

  // The column goes on under the common heading. The page is checked after each member line; a team
  // line, and the member line after it, keep clear of the footer.
  const std::string heading = Heading(entry);
  BodyFlow flow(pen, top, [&] {
    int next = NextPage(ctx, pen);
    pen.Text(L, next, heading);
    next += pen.th();
    pen.Rule(next);
    return Trunc(pen.th() * 0.2 + next);
  });
  for (const TeamCount& tc : teams) {
    if (tc.count <= 0) continue;
    flow.DrawClearOfFooter();
    pen.Text(L + 43 * u, flow.y, FieldText(tc.team->name));
    pen.TextRight(L + 66 * u, flow.y, Sprintf("%d", tc.count));
    flow.Down();
    if (entry.btlg_mannschaften <= 0) continue;
    for (const _ergdateilist* member : members.Of(tc.team->nummer)) {
      const _ergdateilist& p = *member;
      flow.DrawClearOfFooter();
      if (entry.btlg_startnr > 0) pen.TextRight(L + 47 * u, flow.y, Sprintf("%d", p.tlnr));
      pen.Text(L + 48 * u, flow.y, FieldText(p.name));
      flow.Down();
      flow.EndPageBelow(kUnsortedPageEnd);
    }
    flow.Down();
  }
}

// ---- kinds 2, 3 and 4: the individual rankings ----

// The columns of the individual rankings: rank (right-aligned), name, team, then the values.
struct RankingColumns {
  int u = 0;
  int x1 = 0;  // the rank ends here
  int x2 = 0;  // name
  int x3 = 0;  // team
  int x4 = 0;  // the first ring value ends here
  int x5 = 0;  // the first divider value ends here
};

RankingColumns RankingColumnsOf(PrintPen& pen) {
  RankingColumns c;
  c.u = pen.Unit();
  const int L = pen.Left();
  c.x1 = L + 3 * c.u;
  c.x2 = L + 5 * c.u;
  c.x3 = L + 23 * c.u;
  c.x4 = L + 46 * c.u;
  c.x5 = L + 49 * c.u;
  return c;
}

// The value headings of a ranking: pairs of text and x.
using ValueHeadings = std::vector<std::pair<std::string, int>>;

// The heading at y, and the column headings in 8 points under it with their rule; the y of the first row.
int RankingHeading(PrintPen& pen, int y, const std::string& heading, const RankingColumns& c,
                   const ValueHeadings& values) {
  pen.Text(pen.Left(), y, heading);
  y = Trunc(pen.th() * 1.2 + y);
  pen.FontSize(8);
  pen.Text(c.x1 - 2 * c.u, y, "Platz");
  pen.Text(c.x2, y, "Name");
  pen.Text(c.x3, y, "Mannschaft");
  for (const auto& [text, x] : values) pen.Text(x, y, text);
  y += pen.th();
  pen.Rule(y);
  y = Trunc(pen.th() * 0.2 + y);
  pen.FontSize(10);
  return y;
}

// The rows of a ranking, from the first page's frame on: full below 92 percent of the page, continued under
// the heading and the column headings.
BodyFlow RankingFlow(Context& ctx, PrintPen& pen, const std::string& heading, const RankingColumns& c,
                     const ValueHeadings& values) {
  const int frame = PrintPageFrame(ctx, pen);
  pen.BodyFont();
  const int top = RankingHeading(pen, frame, heading, c, values);
  return BodyFlow(pen, top, [&ctx, &pen, heading, c, values] {
    return RankingHeading(pen, NextPage(ctx, pen), heading, c, values);
  });
}

// After a row: the next line; the page is full below 92 percent of its height.
void NextRankingRow(BodyFlow& flow) {
  flow.Down();
  flow.EndPageBelow(kRankingPageEnd);
}

void PrintStandardBody(Context& ctx, PrintPen& pen, const _listdat& entry) {
  const RankingColumns c = RankingColumnsOf(pen);
  const Competition& competition = ctx.competition;
  ComputeIndividualRanking(ctx.ranking, competition, entry, false);
  const int governing = GoverningTarget(entry);
  const bool divider = governing >= 0 && IsDividerTarget(competition.config.scheiben[governing]);
  const ValueHeadings values = {divider ? ValueHeadings::value_type{"Teiler", c.x5 - 3 * c.u}
                                        : ValueHeadings::value_type{"Ringe", c.x4 - 2 * c.u}};
  BodyFlow flow = RankingFlow(ctx, pen, Heading(entry), c, values);

  // Packed fields: read them by value.
  const std::int32_t maxRows = entry.ezw_std_zeilen_max;
  const std::int32_t wanted = entry.ezw_std_anz_erg;
  const std::int32_t results = std::clamp<std::int32_t>(wanted, 0, 400);
  const std::vector<_sort_ew>& seq = ctx.ranking.ewSequence;
  const HomeTeamIndex homeTeams(competition);
  const ParticipantGroups participants = ParticipantsByStartNumber(competition);
  for (std::size_t i = 0; i < seq.size(); ++i) {
    if (entry.ezw_std_bereich == 1 && static_cast<std::int64_t>(i) == maxRows) break;
    const _sort_ew& r = seq[i];
    if (r.werte[0] < 1) continue;
    // The rank is the position in the sequence: equal values get different ranks.
    for (const _ergdateilist* participant : participants.Of(r.startnr)) {
      const _ergdateilist& p = *participant;
      flow.Draw();
      pen.TextRight(c.x1, flow.y, Sprintf("%3d", static_cast<int>(i) + 1));
      if (p.name[0] != '\0') pen.Text(c.x2, flow.y, FieldText(p.name));
      DrawTeamOf(pen, homeTeams, p, c.x3, flow.y);
      for (int j = 0; j < results; ++j) {
        const std::int32_t v = r.werte[j];
        if (v < 1) continue;
        if (divider)
          pen.TextRight(c.x5 + 6 * c.u * j, flow.y, Sprintf("%6.1f", v * 0.01));
        else
          pen.TextRight(Trunc(c.x4 + 2.5 * c.u * j), flow.y, Sprintf("%3d", v / 10));
      }
      NextRankingRow(flow);
    }
  }
}

// The governing target's tenth-scoring flag: ring values are shown with one decimal.
bool GoverningTenths(const Competition& competition, const _listdat& entry) {
  const int governing = GoverningTarget(entry);
  return governing >= 0 && competition.config.scheiben[governing].zehntel != 0;
}

// The number of positive values among the first 20, from slot `from` on.
int PositiveCount(const RankValues<400>& values, int from = 0) {
  int n = 0;
  for (int i = from; i < kShownSlots; ++i)
    if (values[i] > 0) ++n;
  return n;
}

// Kind 3 in the layout of kind 2: each line is a ring line (values from x4, whole rings 2.5 units
// apart, with tenth scoring 3.5) or a divider line (values from x5, 6 units apart), the values the list
// file shows.
void PrintAlternatingBody(Context& ctx, PrintPen& pen, const _listdat& entry) {
  const RankingColumns c = RankingColumnsOf(pen);
  const Competition& competition = ctx.competition;
  const std::vector<_sort_alt_ew_all> seq = ComputeAlternatingRanking(ctx.ranking, competition, entry);
  const std::vector<RankLine> lines = NumberRanks(seq, competition, AlternatingRankRules(entry));
  const HomeTeamIndex homeTeams(competition);
  const bool tenths = GoverningTenths(competition, entry);
  int columns = 0;
  for (const _sort_alt_ew_all& e : seq) columns = std::max(columns, PositiveCount(e.werte));
  const double ringPitch = tenths ? 3.5 : 2.5;
  BodyFlow flow = RankingFlow(ctx, pen, Heading(entry), c, {{"Ergebnisse", c.x4 - 2 * c.u}});

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const RankLine& line = lines[i];
    if (line.stop) break;
    if (line.participant == nullptr) continue;
    const _ergdateilist& p = *line.participant;
    const _sort_alt_ew_all& e = seq[i];
    flow.Draw();
    pen.TextRight(c.x1, flow.y, Sprintf("%3d", line.rank));
    if (p.name[0] != '\0') pen.Text(c.x2, flow.y, FieldText(p.name));
    pen.Text(c.x3, flow.y, TeamText(homeTeams, p, false));
    for (int j = 0; j < columns; ++j) {
      const std::int32_t v = e.werte[j];
      if (v <= 0) continue;
      if (e.typ != 0)
        pen.TextRight(c.x5 + 6 * c.u * j, flow.y, Sprintf("%5.1f", v * 0.01));
      else if (tenths)
        pen.TextRight(Trunc(c.x4 + ringPitch * c.u * j), flow.y, Sprintf("%4.1f", v * 0.1));
      else
        pen.TextRight(Trunc(c.x4 + ringPitch * c.u * j), flow.y, Sprintf("%d", v / 10));
    }
    NextRankingRow(flow);
  }
}

// Kind 4 in the layout of kind 2, with the columns of its list file: the DSB value ends at x4, the ring
// sum 4 units further (5 with tenth scoring), the single ring values 2.5 units apart (3.5), and the best
// divider 6 units after the last ring column.
void PrintDsbBody(Context& ctx, PrintPen& pen, const _listdat& entry) {
  const RankingColumns c = RankingColumnsOf(pen);
  const Competition& competition = ctx.competition;
  ComputeDsbRanking(ctx.ranking, competition, entry);
  const std::vector<_sort_ew>& seq = ctx.ranking.ewSequence;
  const std::vector<RankLine> lines = NumberRanks(seq, competition, DsbRankRules(entry));
  const HomeTeamIndex homeTeams(competition);
  const bool tenths = GoverningTenths(competition, entry);
  // The DSB value counts as a column for every record; ring columns are the slots from the sum up to it.
  int columns = 0;
  for (const _sort_ew& r : seq) columns = std::max(columns, 1 + PositiveCount(r.werte, 1));
  const int lastRingSlot = std::max(columns - 1, kDsbRingSumSlot);
  const double ringPitch = tenths ? 3.5 : 2.5;
  const int xValue = c.x4;
  const int xSum = xValue + (tenths ? 5 : 4) * c.u;
  const int xDivider = Trunc(xSum + ringPitch * c.u * (lastRingSlot - kDsbRingSumSlot)) + 6 * c.u;
  BodyFlow flow =
      RankingFlow(ctx, pen, Heading(entry), c,
                  {{"Erg.", xValue - 2 * c.u}, {"Ringe", xSum - 2 * c.u}, {"Teiler", xDivider - 3 * c.u}});

  for (std::size_t i = 0; i < lines.size(); ++i) {
    const RankLine& line = lines[i];
    if (line.stop) break;
    if (line.participant == nullptr) continue;
    const _ergdateilist& p = *line.participant;
    const _sort_ew& r = seq[i];
    flow.Draw();
    pen.TextRight(c.x1, flow.y, Sprintf("%3d", line.rank));
    if (p.name[0] != '\0') pen.Text(c.x2, flow.y, FieldText(p.name));
    pen.Text(c.x3, flow.y, TeamText(homeTeams, p, true));
    pen.TextRight(xValue, flow.y, Sprintf("%4.1f", r.werte[kDsbValueSlot] * 0.01));
    for (int slot = kDsbRingSumSlot; slot <= lastRingSlot; ++slot) {
      const std::int32_t v = r.werte[slot];
      if (v <= 0) continue;
      const int x = Trunc(xSum + ringPitch * c.u * (slot - kDsbRingSumSlot));
      pen.TextRight(x, flow.y, tenths ? Sprintf("%5.1f", v * 0.1) : Sprintf("%4d", v / 10));
    }
    pen.TextRight(xDivider, flow.y, Sprintf("%4.1f", r.werte[kDsbDividerSlot] * 0.01));
    NextRankingRow(flow);
  }
}

// ---- kind 5: team ranking ----

void PrintTeamBody(Context& ctx, PrintPen& pen, const _listdat& entry) {
  int top = PrintPageFrame(ctx, pen);
  pen.BodyFont();
  int u = pen.Unit();
  const int L = pen.Left();
  // Rank (right-aligned), team, member, ring value and divider value (right-aligned).
  const auto p = [&] { return L + 18 * u; };
  const auto n = [&] { return L + 19 * u; };
  const auto m = [&] { return L + 23 * u; };
  const auto r = [&] { return L + 44 * u; };
  const auto d = [&] { return L + 47 * u; };

  const Competition& competition = ctx.competition;
  const int governing = GoverningTarget(entry);
  const bool divider = TeamListIsDivider(competition, entry);
  const bool tenths = GoverningTenths(competition, entry);
  const int counted = governing >= 0 ? entry.mw_einstellungen.mw_schuetzen[governing] : 0;
  const std::string heading = Heading(entry);
  const auto headingBlock = [&](int y) {
    pen.Text(L, y, heading);
    y += pen.th();
    pen.FontSize(8);
    pen.Text(Trunc(p() - 2.5 * u), y, "Platz");
    pen.Text(n(), y, "Mannschaft");
    if (divider)
      pen.Text(Trunc(d() - 2.8 * u), y, "Teiler");
    else
      pen.Text(Trunc(r() - 2.5 * u), y, "Ringe");
    y += pen.th();
    pen.Rule(y);
    y = Trunc(pen.th() * 0.5 + y);
    pen.FontSize(10);
    return y;
  };
  top = headingBlock(top);
  BodyFlow flow(pen, top, [&] {
    const int next = NextPage(ctx, pen);
    u = pen.Unit();
    return headingBlock(next);
  });

  ComputeTeamRanking(ctx.ranking, competition, entry);
  const auto sumLine = [&](const _mannschaft& team) {
    flow.Draw();
    int& y = flow.y;
    if (divider) {
      pen.Line(d() - 4 * u, y, d() + u / 2, y);
      y += pen.th() / 5;
      pen.TextRight(d(), y, Sprintf("%6.1f", team.summe * 0.01));
    } else {
      pen.Line(Trunc(r() - 3.5 * u), y, r() + u / 2, y);
      y += pen.th() / 5;
      pen.TextRight(
          r(), y,
          tenths ? Sprintf("%5.1f", team.summe * 0.1) : Sprintf("%5d", static_cast<int>(team.summe) / 10));
    }
  };
  const auto nextLine = [&] {
    flow.Down();
    flow.EndPageBelow(kTeamPageEnd);
  };

  // Every team with a sum of at least 1.0, ranked consecutively.
  int rank = 1;
  for (const _mannschaft& team : ctx.ranking.teamSequence) {
    if (team.summe < 1.0f) continue;
    flow.Draw();
    pen.TextRight(p(), flow.y, Sprintf("%d", rank++));
    pen.Text(n(), flow.y, FieldText(team.name));
    flow.Down();
    const int members = static_cast<int>(team.schuetzen.size());
    for (int j = 0; j < members; ++j) {
      const _ma_schuetze& member = team.schuetzen[static_cast<std::size_t>(j)];
      if (j == counted) {  // the team sum stands under the counted members
        sumLine(team);
        flow.Down();
      }
      flow.Draw();
      pen.Text(m(), flow.y, FieldText(member.name));
      if (divider)
        pen.TextRight(d(), flow.y, Sprintf("%6.1f", member.ergebnis * 0.01));
      else
        pen.TextRight(r(), flow.y,
                      tenths ? Sprintf("%5.1f", member.ergebnis * 0.1)
                             : Sprintf("%d", static_cast<int>(member.ergebnis) / 10));
      nextLine();
    }
    if (members <= counted) sumLine(team);
    nextLine();
  }
}

}  // namespace

bool AnyEntryToPrint(Context& ctx) {
  if (std::any_of(ctx.actions.entries.begin(), ctx.actions.entries.end(), IsMarked)) return true;
  ctx.ui.ShowMessage(kNothingToPrintMessage, "Meldung", platform::MessageIcon::Information,
                     platform::MessageButtons::Ok);
  return false;
}

std::string PrintJobTitle(const _wettbewerbskonfig& config) {
  return Sprintf("Ergebnisliste %s", std::string(FieldText(config.wettbewerb1)).c_str());
}

bool PrintMarkedEntries(Context& ctx, forms::MainWindowDialogs& dialogs) {
  if (!AnyEntryToPrint(ctx)) return false;
  return dialogs.PrintMarkedEntries(PrintJobTitle(ctx.competition.config));
}

bool PrintEntries(Context& ctx, platform::PrinterCanvas& canvas, const std::string& jobTitle) {
  canvas.BeginDocument(jobTitle);
  const bool loaded = LoadCompetition(ctx);
  if (loaded) PrintLoadedEntries(ctx, canvas);
  canvas.EndDocument();
  return loaded;
}

void PrintLoadedEntries(Context& ctx, platform::PrinterCanvas& canvas) {
  PrintPen pen(canvas);
  bool first = true;
  for (std::size_t i = 0; i < ctx.actions.entries.size(); ++i) {
    if (!IsMarked(ctx.actions.entries[i])) continue;
    if (!first) canvas.NewPage();
    first = false;
    PrintBody(ctx, pen, ctx.actions.entries[i]);
  }
}

int PrintPageFrame(Context& ctx, PrintPen& pen) {
  const std::string date = FooterDate(ctx.clock);
  const _wettbewerbskonfig& k = ctx.competition.config;
  int y = pen.PageHeight() / 42;
  pen.FontSize(10);
  pen.FontName(kPrintFont);
  pen.FontName(kFrameFont);
  for (std::string_view title :
       {FieldText(k.veranstalter), FieldText(k.wettbewerb1), FieldText(k.wettbewerb2)}) {
    pen.TextCentred(y, title);
    y += pen.th();
  }
  // An empty third title line still takes its line.
  if (!FieldText(k.wettbewerb3).empty()) pen.TextCentred(y, FieldText(k.wettbewerb3));
  y += pen.th();
  pen.Rule(y);
  const int body = y + pen.th() / 10;
  pen.TextRight(pen.Right(), body, date);

  int footer = Trunc(pen.PageHeight() * 0.95 + pen.th() / 3);
  pen.Rule(footer);
  pen.SetFooterTop(footer);
  pen.FontSize(6);
  footer = Trunc(pen.th() * 0.3 + footer);
  pen.TextCentred(footer, kProgramLine);
  pen.FontSize(10);
  pen.TextRight(pen.Right(), footer, Sprintf("Seite %d", pen.canvas().PageNumber()));
  return body;
}

void PrintBody(Context& ctx, PrintPen& pen, _listdat entry) {
  switch (entry.art) {
    case kKindUnsorted:
      PrintUnsortedBody(ctx, pen, entry);
      break;
    case kKindParticipation:
      PrintParticipationBody(ctx, pen, entry);
      break;
    case kKindStandard:
      PrintStandardBody(ctx, pen, entry);
      break;
    case kKindAlternating:
      PrintAlternatingBody(ctx, pen, entry);
      break;
    case kKindDsb:
      PrintDsbBody(ctx, pen, entry);
      break;
    case kKindTeam:
      PrintTeamBody(ctx, pen, entry);
      break;
    default:  // an unknown kind prints nothing but still takes its page
      break;
  }
}

}  // namespace wex
