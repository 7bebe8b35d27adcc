// The straightforward forms of the ranking steps, as they were before they were made linear and their
// records small: searches from the start of a list for every participant and team, direct sorts of
// records that hold every slot, a scan for the next unused record. Kept for the tests only, which
// compare them with the real ones on random competitions.
#include "ranking/straightforward.hpp"

#include <algorithm>
#include <bitset>
#include <cstring>
#include <functional>

#include "core/competition/fixed_text.hpp"
#include "core/ranking/individual_dsb.hpp"
#include "core/ranking/team_ranking.hpp"

namespace wex::straightforward {
namespace {

// Slot counts of the plain records' arrays: werte and ringwerte have 400 slots, teilerwerte 150,
// and every loop below that writes a slot stops at these.
constexpr int kValueSlots = 400;
constexpr int kRingSlots = 400;
constexpr int kDividerSlots = 150;

// Keeps a requested compare width inside 0..length, so a negative or oversized width never reads
// past a record; e.g. width 500 with length 400 compares 400 slots.
int ClampWidth(int width, int length) { return std::clamp(width, 0, length); }

// Strict order of two value arrays by the context's mode: 0 puts smaller values first, 1 puts
// larger values first, both slot by slot over the clamped compareWidth; 2 compares slot 0 larger
// first, then slots sumCount down to 1. Equal prefixes and unknown modes give false, so std::sort
// treats such records as equal.
bool RankValuesBefore(const EwRankingContext& ctx, const std::int32_t* a, const std::int32_t* b, int length) {
  switch (ctx.mode) {
    case 0:
    case 1: {
      const int width = ClampWidth(ctx.compareWidth, length);
      for (int i = 0; i < width; ++i) {
        // Example in mode 0: a = {5, 9}, b = {5, 7}; slot 0 ties, and at slot 1 9 < 7 is false, so
        // a does not come before b.
        if (a[i] != b[i]) return ctx.mode == 0 ? a[i] < b[i] : a[i] > b[i];
      }
      return false;
    }
    case 2: {
      if (length < 1) return false;
      if (a[0] != b[0]) return a[0] > b[0];
      // Sum ties are broken from the last counted series backwards; sumCount is capped at length -
      // 1 to stay in range, and a sumCount of 0 or less skips the loop.
      for (int i = std::min(ctx.sumCount, length - 1); i >= 1; --i) {
        if (a[i] != b[i]) return a[i] > b[i];
      }
      return false;
    }
    default:
      return false;
  }
}

bool EwRankBefore(const EwRankingContext& ctx, const PlainEw& a, const PlainEw& b) {
  // All 400 slots are offered, but the context's width still limits how many are compared.
  return RankValuesBefore(ctx, a.werte, b.werte, kValueSlots);
}

// An alternating record carries two arrays; mode 0 compares teilerwerte and every other mode
// compares ringwerte, so the context must match the list being sorted.
bool AltRankBefore(const EwRankingContext& ctx, const PlainAltEw& a, const PlainAltEw& b) {
  if (ctx.mode == 0) return RankValuesBefore(ctx, a.teilerwerte, b.teilerwerte, kDividerSlots);
  return RankValuesBefore(ctx, a.ringwerte, b.ringwerte, kRingSlots);
}

// Under mode 0 an empty slot (0 or below) would rank before every real divider. Each such slot
// from firstSlot up to the compare width is therefore set to kMissingDivider so it ranks last, the
// records are sorted, and each replaced slot is set back to 0 in the output. A bitset per record
// remembers which slots were replaced.
void SortWithMissingDividers(std::vector<PlainEw>& records, const EwRankingContext& ctx, int firstSlot) {
  // With firstSlot 1 and width 1, as ComputeDsbRanking passes them, no slot is replaced and this
  // becomes a plain sort on slot 0.
  const int first = std::max(firstSlot, 0);
  const int end = ClampWidth(ctx.compareWidth, kValueSlots);
  std::vector<std::bitset<kValueSlots>> substituted(records.size());
  for (std::size_t r = 0; r < records.size(); ++r) {
    for (int i = first; i < end; ++i) {
      if (records[r].werte[i] <= 0) {
        records[r].werte[i] = kMissingDivider;
        substituted[r].set(static_cast<std::size_t>(i));
      }
    }
  }
  // Sorting indices keeps each record paired with its bitset row.
  std::vector<std::size_t> order(records.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // std::sort is not stable: records equal over the compared width may come out in any order.
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return EwRankBefore(ctx, records[a], records[b]); });
  std::vector<PlainEw> sorted;
  for (std::size_t r : order) {
    sorted.push_back(records[r]);
    for (int i = first; i < end; ++i)
      if (substituted[r].test(static_cast<std::size_t>(i))) sorted.back().werte[i] = 0;
  }
  records = std::move(sorted);
}

}  // namespace

// Builds one PlainEw for each participant and selected target that passes the filters, fills werte
// by the governing target's kind and sort setting, then stores the context and sorts with it.
// Callers can read the context back to compare records by the same rules.
void ComputeIndividualRanking(PlainRanking& state, const Competition& competition, const _listdat& entry,
                              bool passOverUnnamedTargets) {
  state.sequence.clear();
  const int g = GoverningTarget(entry);
  // With no governing target the settings arrays below cannot be indexed; the sequence stays empty
  // and the context goes back to its defaults.
  if (g < 0) {
    state.context = EwRankingContext{};
    return;
  }
  const _ew_einstellungen& settings = entry.ew_einstellungen;
  const bool divider = IsDividerTarget(competition.config.scheiben[g]);
  // A sort setting of 1 or more selects the sum layout, but a divider target takes precedence over
  // it.
  const bool sumMode = settings.ew_sortierung[g] >= 1;
  const int sumCount = settings.ew_anzahl[g];
  const int handling = settings.ew_unmarkiert[g];
  const int filter1 = settings.ew_zusatzfilter[0][g][0];
  const int filter2 = settings.ew_zusatzfilter[1][g][0];

  for (const _ergdateilist& p : competition.participants) {
    // Participants with a start number of 0 or below never get a record.
    if (p.tlnr <= 0) continue;
    if (!ClassSelected(entry, p)) continue;
    if (!PassesAdditionalFieldFilter(filter1, p.zusatz1) || !PassesAdditionalFieldFilter(filter2, p.zusatz2))
      continue;
    for (int t = 0; t < kTargetCount; ++t) {
      if (entry.scheibe_gewaehlt[t] <= 0) continue;
      if (passOverUnnamedTargets && FieldText(competition.config.scheiben[t].bezeichnung).empty()) continue;
      const scheibenergebnis& block = p.ergebnisse[t];
      // Handling 0 and 2 take every result and 1 takes only marked ones; any other value takes
      // none.
      const bool taken = handling == 0 || handling == 2 || (handling == 1 && block.markiert != 0);
      if (!taken) continue;
      PlainEw record;
      record.startnr = p.tlnr;
      // The record's mark is a signed byte: keep "marked" a positive value.
      record.markiert = static_cast<std::int8_t>(std::min<int>(block.markiert, 127));
      // Divider layout: positive values are packed from slot 0 and sorted ascending, so the best
      // divider is in slot 0 and zeros trail.
      if (divider) {
        int n = 0;
        for (const serie_wert& s : block.serie) {
          const std::int32_t v = DividerValue(s);
          if (v > 0) record.werte[n++] = v;
        }
        std::sort(record.werte, record.werte + n);
      } else if (sumMode) {
        std::int32_t sum = 0;
        for (int s = 0; s < kSeriesCount; ++s) {
          const std::int32_t v = RingValue(block.serie[s]);
          record.werte[s + 1] = v;
          if (s < sumCount && v > 0) sum += v;
        }
        record.werte[0] = sum;
      } else {
        // Plain ring layout: every series value, best first.
        for (int s = 0; s < kSeriesCount; ++s) record.werte[s] = RingValue(block.serie[s]);
        std::sort(record.werte, record.werte + kSeriesCount, std::greater<>());
      }
      state.sequence.push_back(record);
    }
  }

  EwRankingContext ctx;
  ctx.sumCount = sumCount;
  if (divider) {
    ctx.mode = 0;
    // The compare width is the longest run of positive dividers in any record, and at least 1.
    // Example: records with 3 and 5 dividers give width 5.
    int width = 1;
    for (const PlainEw& r : state.sequence) {
      int n = 0;
      while (n < kSeriesCount && r.werte[n] > 0) ++n;
      width = std::max(width, n);
    }
    ctx.compareWidth = width;
    state.context = ctx;
    // The context is stored before sorting; the filling of empty slots makes a record with fewer
    // dividers rank after one with the same leading values that has a divider where it has none.
    SortWithMissingDividers(state.sequence, ctx, 0);
    return;
  }
  ctx.mode = sumMode ? 2 : 1;
  // Both ring layouts get a width of kSeriesCount; mode 2 does not read the width.
  ctx.compareWidth = kSeriesCount;
  state.context = ctx;
  std::sort(state.sequence.begin(), state.sequence.end(),
            [&ctx](const PlainEw& a, const PlainEw& b) { return EwRankBefore(ctx, a, b); });
}

namespace {

// Here the 20th ring series counts with its whole part only.
std::int32_t WholeLastRingValue(const scheibenergebnis& block, int s) {
  // The last series counts as its whole part times 10; every other series takes RingValue.
  return s == kSeriesCount - 1 ? block.serie[s].ganz * 10 : RingValue(block.serie[s]);
}

std::int32_t ClampToInt32(std::int64_t v) {
  // Saturates a 64-bit intermediate at the int32 limits instead of wrapping.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(v, INT32_MIN, INT32_MAX));
}

}  // namespace

// Gives each participant one record holding a combined DSB value. Ring series of all selected ring
// targets fill slots from kDsbFirstRingSlot up to kDsbSlotEnd. The smallest divider over all
// selected divider targets joins them.
void ComputeDsbRanking(PlainRanking& state, const Competition& competition, const _listdat& entry) {
  state.sequence.clear();
  for (const _ergdateilist& p : competition.participants) {
    if (p.tlnr <= 0) continue;
    if (!PassesAdditionalFieldFilter(entry.ezw_dsb_zusatz1, p.zusatz1) ||
        !PassesAdditionalFieldFilter(entry.ezw_dsb_zusatz2, p.zusatz2))
      continue;
    if (!ClassSelected(entry, p)) continue;
    PlainEw record;
    record.startnr = p.tlnr;
    int nextSlot = kDsbFirstRingSlot;
    std::int64_t ringSum = 0;
    std::int64_t ringCount = 0;
    std::int32_t bestDivider = 0;
    for (int t = 0; t < kTargetCount; ++t) {
      if (entry.scheibe_gewaehlt[t] <= 0) continue;
      const scheibenergebnis& block = p.ergebnisse[t];
      if (!IsDividerTarget(competition.config.scheiben[t])) {
        if (entry.ezw_dsb_ring_unmarkiert > 0 && block.markiert == 0) continue;
        for (int s = 0; s < kSeriesCount; ++s) {
          const std::int32_t v = WholeLastRingValue(block, s);
          // Series past kDsbSlotEnd lose their slot but still add to the sum and the count.
          if (nextSlot < kDsbSlotEnd) record.werte[nextSlot++] = v;
          if (v > 0) {
            ringSum += v;
            ++ringCount;
          }
        }
      } else {
        if (entry.ezw_dsb_teiler_unmarkiert > 0 && block.markiert == 0) continue;
        for (const serie_wert& s : block.serie) {
          const std::int32_t v = DividerValue(s);
          if (v > 0 && (bestDivider == 0 || v < bestDivider)) bestDivider = v;
        }
      }
    }
    // A participant without both a positive divider and a positive ring sum gets no record.
    if (bestDivider <= 0 || ringSum <= 0) continue;
    // Example: 2 positive series summing to 200 and best divider 350 give 2·10000 − 200·10 + 350 =
    // 18350; the sort puts smaller values first.
    record.werte[kDsbValueSlot] = ClampToInt32(ringCount * 10000 - ringSum * 10 + bestDivider);
    record.werte[kDsbDividerSlot] = bestDivider;
    record.werte[kDsbRingSumSlot] = ClampToInt32(ringSum);
    state.sequence.push_back(record);
  }
  EwRankingContext ctx;
  ctx.mode = 0;
  ctx.compareWidth = 1;
  state.context = ctx;
  SortWithMissingDividers(state.sequence, ctx, 1);
}

// A linear search that returns the first participant with that start number, or nullptr when none
// has it.
const _ergdateilist* FindParticipant(const Competition& competition, std::int32_t startnr) {
  for (const _ergdateilist& p : competition.participants)
    if (p.tlnr == startnr) return &p;
  return nullptr;
}

namespace {

// The numbering walk shared by both record types: count, mark, tie, row limit.
template <typename Record, typename MarkOf>
std::vector<RankLine> NumberRecords(const std::vector<Record>& records, const Competition& competition,
                                    const RankRules& rules, MarkOf markOf) {
  // Walks the records in order and gives each a line. counter is the next rank; a record shown
  // with a mark decrements it before the shared increment, so it takes no number. Example: marked,
  // unmarked, marked gives 1, mark, 2.
  std::vector<RankLine> lines;
  lines.reserve(records.size());
  std::int32_t counter = 1;
  for (std::size_t i = 0; i < records.size(); ++i) {
    RankLine line;
    // With limitRows, the record after maxRows numbered lines gets one stop line and the walk
    // ends. Example: maxRows 2 makes the third line a stop line.
    if (rules.limitRows && counter > rules.maxRows) {
      line.stop = true;
      lines.push_back(line);
      break;
    }
    const Record& record = records[i];
    line.participant = FindParticipant(competition, record.startnr);
    // A record whose participant is not found, or whose slot 0 is not positive while
    // requirePositiveFirst is set, gives an empty line and leaves counter unchanged.
    if (line.participant == nullptr || (rules.requirePositiveFirst && record.werte[0] <= 0)) {
      line.participant = nullptr;
      lines.push_back(line);
      continue;
    }
    if (rules.markUnmarked && markOf(record) < 1) {
      line.shown = RankShown::kMark;
      line.markRule = true;
      --counter;
    } else {
      line.shown = RankShown::kNumber;
      line.rank = counter;
    }
    // A record equal to the one before over the first kSeriesCount slots shows a blank rank but
    // still advances counter. Example: ranks 1, blank, 3.
    if (rules.blankTies && i >= 1 &&
        std::memcmp(record.werte, records[i - 1].werte, kSeriesCount * sizeof(std::int32_t)) == 0)
      line.shown = RankShown::kTieBlank;
    lines.push_back(line);
    ++counter;
  }
  return lines;
}

}  // namespace

std::vector<RankLine> NumberRanks(const std::vector<PlainEw>& records, const Competition& competition,
                                  const RankRules& rules) {
  // markiert above 0 counts as marked.
  return NumberRecords(records, competition, rules, [](const PlainEw& r) { return int{r.markiert}; });
}

std::vector<RankLine> NumberRanks(const std::vector<PlainAltElement>& elements,
                                  const Competition& competition, const RankRules& rules) {
  // Elements carry no mark: they are never shown out of competition.
  RankRules plain = rules;
  plain.markUnmarked = false;
  return NumberRecords(elements, competition, plain, [](const PlainAltElement&) { return 1; });
}

namespace {

template <std::size_t N>
PlainAltElement ElementFrom(const std::int32_t (&values)[N], std::int32_t startnr, std::uint8_t typ) {
  PlainAltElement element;
  element.startnr = startnr;
  element.typ = typ;
  // Copies from slot 0 up to the first value that is not positive; the remaining slots stay 0. A
  // divider record fills at most 150 of the element's 400 slots.
  for (std::size_t i = 0; i < N && values[i] > 0; ++i) element.werte[i] = values[i];
  return element;
}

PlainAltElement ElementFrom(const PlainAltEw& record) {
  // typ 0 takes the ring values; any other typ takes the divider values.
  return record.typ == 0 ? ElementFrom(record.ringwerte, record.startnr, 0)
                         : ElementFrom(record.teilerwerte, record.startnr, 1);
}

// Only the first record with that start number is marked; a later duplicate stays unused.
void MarkFirstUsed(std::vector<PlainAltEw>& records, std::int32_t startnr) {
  for (PlainAltEw& r : records) {
    if (r.startnr == startnr) {
      r.benutzt = 1;
      return;
    }
  }
}

// One of the two sequences leads, the other follows; a participant placed from one is used up in both.
void Interleave(std::vector<PlainAltEw>& lead, std::vector<PlainAltEw>& follow,
                std::vector<PlainAltElement>& out) {
  // Each unused lead record is output and its participant's first follow record is used up. Then
  // the next unused follow record is output and its participant's first lead record is used up.
  // Example: lead A, B and follow B, C give A, then B from follow, so lead B is skipped, and C
  // comes last.
  for (PlainAltEw& r : lead) {
    if (r.benutzt) continue;
    out.push_back(ElementFrom(r));
    r.benutzt = 1;
    MarkFirstUsed(follow, r.startnr);
    for (PlainAltEw& d : follow) {
      if (d.benutzt) continue;
      out.push_back(ElementFrom(d));
      d.benutzt = 1;
      MarkFirstUsed(lead, d.startnr);
      break;
    }
  }
  for (const PlainAltEw& r : lead)
    if (!r.benutzt) out.push_back(ElementFrom(r));
  // Follow records still unused are appended in their sorted order.
  for (const PlainAltEw& d : follow)
    if (!d.benutzt) out.push_back(ElementFrom(d));
}

}  // namespace

// Builds a ring record and a divider record for each participant, keeps the ones whose slot 0 is
// positive, and sorts each list with its own context. The lists are then interleaved, dividers
// first when ezw_alt_beginn is 1 and rings first otherwise. state.sequence is left as it is; only
// state.context changes.
std::vector<PlainAltElement> ComputeAlternatingRanking(PlainRanking& state, const Competition& competition,
                                                       const _listdat& entry) {
  std::vector<PlainAltElement> combined;
  const int g = GoverningTarget(entry);
  if (g < 0) return combined;
  const bool sumMode = entry.ew_einstellungen.ew_sortierung[g] >= 1;
  const int sumCount = entry.ew_einstellungen.ew_anzahl[g];

  std::vector<PlainAltEw> rings;
  std::vector<PlainAltEw> dividers;
  for (const _ergdateilist& p : competition.participants) {
    if (p.tlnr <= 0) continue;
    if (!ClassSelected(entry, p)) continue;
    if (!PassesAdditionalFieldFilter(entry.ezw_alt_zusatz1, p.zusatz1) ||
        !PassesAdditionalFieldFilter(entry.ezw_alt_zusatz2, p.zusatz2))
      continue;
    PlainAltEw ring;
    ring.startnr = p.tlnr;
    ring.typ = 0;
    PlainAltEw divider;
    divider.startnr = p.tlnr;
    divider.typ = 1;
    std::vector<std::int32_t> bestRings;      // best-result mode: all gathered values, best first
    std::vector<std::int32_t> dividerValues;  // all positive divider values gathered
    std::int64_t sum = 0;
    // Slot 0 holds the sum, so single values start at slot 1.
    int nextSumSlot = 1;
    for (int t = 0; t < kTargetCount; ++t) {
      if (entry.scheibe_gewaehlt[t] <= 0) continue;
      const scheibenergebnis& block = p.ergebnisse[t];
      // Set before the marked check, so each record keeps the mark of the last selected target,
      // whether or not that result was taken.
      ring.markiert = block.markiert;
      divider.markiert = block.markiert;
      if (!IsDividerTarget(competition.config.scheiben[t])) {
        if (entry.ezw_alt_ring_unmarkiert > 0 && block.markiert == 0) continue;
        for (int s = 0; s < kSeriesCount; ++s) {
          const std::int32_t v = WholeLastRingValue(block, s);
          if (!sumMode) {
            bestRings.push_back(v);
            continue;
          }
          // Series beyond the last slot still count for the sum; only their single values are dropped.
          if (nextSumSlot < kRingSlots) ring.ringwerte[nextSumSlot] = v;
          ++nextSumSlot;
          if (s < sumCount && v > 0) sum += v;
        }
      } else {
        if (entry.ezw_alt_teiler_unmarkiert > 0 && block.markiert == 0) continue;
        for (const serie_wert& s : block.serie) {
          const std::int32_t v = DividerValue(s);
          if (v > 0) dividerValues.push_back(v);
        }
      }
    }
    if (sumMode) {
      // The 64-bit sum is capped at INT32_MAX before it is stored.
      ring.ringwerte[0] = static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX));
    } else {
      // All gathered ring values best first; only the best 400 have a slot.
      std::sort(bestRings.begin(), bestRings.end(), std::greater<>());
      for (std::size_t i = 0; i < bestRings.size() && i < static_cast<std::size_t>(kRingSlots); ++i)
        ring.ringwerte[i] = bestRings[i];
    }
    // Ascending with the missing values last; only the best 150 have a slot.
    std::sort(dividerValues.begin(), dividerValues.end());
    for (std::size_t i = 0; i < dividerValues.size() && i < static_cast<std::size_t>(kDividerSlots); ++i)
      divider.teilerwerte[i] = dividerValues[i];

    // Slot 0 is the sum or the best ring value, and for dividers the smallest divider; a zero
    // there keeps the participant out of that list.
    if (ring.ringwerte[0] > 0) rings.push_back(ring);
    if (divider.teilerwerte[0] > 0) dividers.push_back(divider);
  }

  EwRankingContext ringContext;
  ringContext.sumCount = sumCount;
  if (sumMode) {
    ringContext.mode = 2;
  } else {
    ringContext.mode = 1;
    // The width is the longest run of positive ring values; it is 0 only when no ring record
    // exists.
    int width = 0;
    for (const PlainAltEw& r : rings) {
      int n = 0;
      while (n < kRingSlots && r.ringwerte[n] > 0) ++n;
      width = std::max(width, n);
    }
    ringContext.compareWidth = width;
  }
  std::sort(rings.begin(), rings.end(),
            [&](const PlainAltEw& a, const PlainAltEw& b) { return AltRankBefore(ringContext, a, b); });

  EwRankingContext dividerContext;
  dividerContext.mode = 0;
  // Dividers compare on slot 0 only, smallest first; ties come out in any order.
  dividerContext.compareWidth = 1;
  dividerContext.sumCount = sumCount;
  std::sort(dividers.begin(), dividers.end(),
            [&](const PlainAltEw& a, const PlainAltEw& b) { return AltRankBefore(dividerContext, a, b); });
  // The divider context is stored whichever list leads.
  state.context = dividerContext;

  if (entry.ezw_alt_beginn == 1)
    Interleave(dividers, rings, combined);
  else
    Interleave(rings, dividers, combined);
  return combined;
}

namespace {

// The governing target's team settings, read once per computation.
struct TeamSettings {
  int target = -1;
  bool divider = false;
  int counted = 0;          // S: members counted per team
  int hostNumber = 0;       // 0: no host team chosen
  int hostHandling = 0;     // 0 count, 1 leave out, 2 out of competition
  bool onlyMarked = false;  // unmarked team results do not count
  // limitOn needs aktiv == 1, but recount starts on any aktiv that is not 0. An aktiv of 2
  // therefore recounts with that field unlimited.
  bool limitOn[2] = {false, false};
  int limitMax[2] = {0, 0};
  bool recount = false;  // at least one aktiv flag is not 0
};

// Reads the team settings at the governing target; with none, the defaults stay and target is -1.
TeamSettings ReadSettings(const Competition& competition, const _listdat& entry) {
  TeamSettings s;
  s.target = GoverningTarget(entry);
  if (s.target < 0) return s;
  const int t = s.target;
  const _mw_einstellungen& mw = entry.mw_einstellungen;
  s.divider = IsDividerTarget(competition.config.scheiben[t]);
  s.counted = mw.mw_schuetzen[t];
  s.hostNumber = mw.mw_heim_nummer[t];
  s.hostHandling = mw.mw_heim_wertung[t];
  s.onlyMarked = mw.mw_unmarkiert[t] == 1;
  for (int f = 0; f < 2; ++f) {
    s.limitOn[f] = mw.mw_zusatz[t][f].aktiv == 1;
    s.limitMax[f] = mw.mw_zusatz[t][f].max;
    if (mw.mw_zusatz[t][f].aktiv != 0) s.recount = true;
  }
  return s;
}

// A host number of 0 means no host, so team number 0 is never treated as the host.
bool IsHostTeam(const TeamSettings& s, int nummer) { return s.hostNumber != 0 && nummer == s.hostNumber; }

// The member value over the selected targets; not valid unless greater than 0 and below kMissingDivider.
// Ring: the sum of the team results (tenths of a ring); divider: the smallest first divider (hundredths).
std::int64_t MemberValue(const _ergdateilist& p, const _listdat& entry, const TeamSettings& s) {
  // For a divider the value starts at kMissingDivider and keeps the minimum, so a member without a
  // usable divider stays there and fails IsValidValue.
  std::int64_t value = s.divider ? kMissingDivider : 0;
  for (int t = 0; t < kTargetCount; ++t) {
    if (entry.scheibe_gewaehlt[t] <= 0) continue;
    const scheibenergebnis& b = p.ergebnisse[t];
    if (!s.divider) {
      if (!s.onlyMarked || b.mannschaftsergebnis_markiert > 0) value += b.mannschaftsergebnis;
    } else {
      // Example: ganz 12 and hundertstel 34 give 1234; a result below 1 counts as missing.
      std::int64_t d = std::int64_t{b.serie[0].ganz} * 100 + b.serie[0].hundertstel;
      if (d < 1) d = kMissingDivider;
      if ((!s.onlyMarked || b.markiert > 0) && d < value) value = d;
    }
  }
  return value;
}

// Both bounds are exclusive.
bool IsValidValue(std::int64_t v) { return v > 0 && v < kMissingDivider; }

// Sum of the counted members. Member values are whole numbers; summing in double keeps every realistic
// team sum exact before it is stored in the float field.
float CountedSum(const _mannschaft& team) {
  double sum = 0;
  for (const _ma_schuetze& m : team.schuetzen)
    if (m.gewertet) sum += m.ergebnis;
  return static_cast<float>(sum);
}

// Recount with the additional-field limits: of the members marked in a limited field only the best
// max may count; the places they leave go to the next members.
void RecountWithLimits(_mannschaft& team, const TeamSettings& s) {
  int c1 = 0, c2 = 0, total = 0;
  for (_ma_schuetze& m : team.schuetzen) {
    m.gewertet = 0;
    const bool z1 = m.zusatz1 > 0, z2 = m.zusatz2 > 0;
    const bool limited = (s.limitOn[0] && z1) || (s.limitOn[1] && z2);
    if (total >= s.counted) continue;
    if (!limited) {
      m.gewertet = 1;
      ++total;
    } else if (z1 && z2) {
      if (c1 < s.limitMax[0] && c2 < s.limitMax[1]) {
        m.gewertet = 1;
        ++c1;  // a member marked in both fields uses up a place of field 1 only
        ++total;
      }
    } else {
      if (c1 < s.limitMax[0] && z1) {
        m.gewertet = 1;
        ++c1;
      }
      if (c2 < s.limitMax[1] && z2) {
        m.gewertet = 1;
        ++c2;
      }
      if (m.gewertet) ++total;
    }
  }
  // Moves the counted members to the front in their order, then sums them again.
  std::stable_partition(team.schuetzen.begin(), team.schuetzen.end(),
                        [](const _ma_schuetze& m) { return m.gewertet != 0; });
  team.summe = CountedSum(team);
}

}  // namespace

// For each home team, gathers the valid values of its members, sorts them, and flags the best S as
// counted. Limits may then recount the members before the teams are sorted.
void ComputeTeamRanking(RankingState& state, const Competition& competition, const _listdat& entry) {
  const TeamSettings s = ReadSettings(competition, entry);
  std::vector<_mannschaft>& teams = state.teamSequence;
  teams.clear();
  // Without a selected target nobody has a value: no team could be listed.
  if (s.target < 0) return;

  for (const _stammmannschaften& home : competition.homeTeams) {
    // hostHandling 1 leaves the host team out entirely.
    if (s.hostHandling == 1 && IsHostTeam(s, home.nummer)) continue;
    _mannschaft team;
    team.nummer = home.nummer;
    SetFieldText(team.name, FieldText(home.name));
    for (const _ergdateilist& p : competition.participants) {
      if (p.stammmannschaft != home.nummer || p.tlnr <= 0 || !ClassSelected(entry, p)) continue;
      const std::int64_t value = MemberValue(p, entry, s);
      if (!IsValidValue(value)) continue;
      _ma_schuetze m;
      m.startnr = p.tlnr;
      SetFieldText(m.name, FieldText(p.name));
      m.ergebnis = static_cast<float>(value);
      m.zusatz1 = p.zusatz1;
      m.zusatz2 = p.zusatz2;
      team.schuetzen.push_back(m);
    }
    // Equal values keep no promised order; the stable sort only keeps runs repeatable.
    std::stable_sort(
        team.schuetzen.begin(), team.schuetzen.end(),
        [&](const _ma_schuetze& a, const _ma_schuetze& b) { return SchuetzeRankBefore(a, b, s.divider); });
    // A counted setting of 0 or below flags no member.
    const std::size_t counted = s.counted > 0 ? static_cast<std::size_t>(s.counted) : 0;
    for (std::size_t j = 0; j < team.schuetzen.size() && j < counted; ++j) team.schuetzen[j].gewertet = 1;
    team.summe = CountedSum(team);
    team.anzahl = static_cast<std::int32_t>(team.schuetzen.size());
    // bester is the first member's value after the sort, truncated to int32; an empty team gets 0.
    team.bester = team.schuetzen.empty() ? 0 : static_cast<std::int32_t>(team.schuetzen.front().ergebnis);
    // Divider target: a team short of S members is not ranked at all.
    if (s.divider && team.anzahl < s.counted) continue;
    teams.push_back(std::move(team));
  }

  if (s.recount)
    for (_mannschaft& team : teams) RecountWithLimits(team, s);

  // The stable sort keeps teams that rank equal in homeTeams order.
  std::stable_sort(teams.begin(), teams.end(),
                   [&](const _mannschaft& a, const _mannschaft& b) { return MwRankBefore(a, b, s.divider); });
}

// Counts participants with a positive start number overall, by discipline, by class and by set
// additional fields. It also lists each stammmannschaft number with its member count, most members
// first. Example: numbers 5, 3, 5 give {5: 2}, {3: 1}; teams with equal counts keep the order they
// were first seen in.
ParticipationCounts CountParticipation(RankingState& state, const Competition& competition) {
  ParticipationCounts counts;
  std::vector<_mschbtlg>& teams = state.teamParticipation;
  teams.clear();
  for (const _ergdateilist& p : competition.participants) {
    if (p.tlnr <= 0) continue;
    ++counts.gesamt;
    // A discipline or class outside its slots has no counter; every other count still takes the participant.
    if (const int d = DisciplineSlot(p); d >= 0) ++counts.disziplin_anzahl[d];
    if (const int k = ClassSlot(p); k >= 0) ++counts.klasse_anzahl[k];
    if (p.zusatz1 > 0) ++counts.zusatz1_anzahl;
    if (p.zusatz2 > 0) ++counts.zusatz2_anzahl;
    auto it = std::find_if(teams.begin(), teams.end(),
                           [&](const _mschbtlg& t) { return t.nummer == p.stammmannschaft; });
    if (it != teams.end())
      ++it->anzahl;
    else
      teams.push_back(_mschbtlg{p.stammmannschaft, 1});
  }
  std::stable_sort(teams.begin(), teams.end(),
                   [](const _mschbtlg& a, const _mschbtlg& b) { return a.anzahl > b.anzahl; });
  return counts;
}

// Returns the name of the first home team with that number, or an empty string when no team has
// it.
std::string TeamNameOf(const Competition& competition, int nummer) {
  for (const _stammmannschaften& home : competition.homeTeams)
    if (home.nummer == nummer) return std::string(FieldText(home.name));
  return std::string();
}

// A team row has start number 0 and the member count. With mitSchuetzen, member rows follow, each
// with its start number and a count of 0.
std::vector<_tabelle_statistik> BuildTeamTable(const RankingState& state, const Competition& competition,
                                               bool mitSchuetzen) {
  std::vector<_tabelle_statistik> rows;
  for (const _mschbtlg& team : state.teamParticipation) {
    std::string name = TeamNameOf(competition, team.nummer);
    if (name.empty()) name = "--- keine Mannschaft ---";
    rows.push_back(_tabelle_statistik{std::move(name), 0, team.anzahl});
    if (!mitSchuetzen) continue;
    // Only participants with a start number: a member row is told from a team row by its start number.
    for (const _ergdateilist& p : competition.participants)
      if (p.tlnr > 0 && p.stammmannschaft == team.nummer)
        rows.push_back(_tabelle_statistik{std::string(FieldText(p.name)), p.tlnr, 0});
  }
  return rows;
}

void SortParticipantsByStartNumber(Competition& competition) {
  // Stable, so participants with equal start numbers keep their order.
  std::stable_sort(competition.participants.begin(), competition.participants.end(),
                   [](const _ergdateilist& a, const _ergdateilist& b) { return a.tlnr < b.tlnr; });
}

constexpr const char* kNoTeam = "- keine Mannschaft -";

// Numbers below 1 and unknown numbers give kNoTeam. An empty name gives kNoTeam only when
// emptyNameIsNoTeam is set, and an empty string otherwise.
std::string TeamText(const Competition& competition, const _ergdateilist& p, bool emptyNameIsNoTeam) {
  if (p.stammmannschaft < 1) return kNoTeam;
  for (const _stammmannschaften& team : competition.homeTeams) {
    if (team.nummer != p.stammmannschaft) continue;
    const std::string name = std::string(FieldText(team.name));
    if (name.empty() && emptyNameIsNoTeam) return kNoTeam;
    return name;
  }
  return kNoTeam;
}

}  // namespace wex::straightforward
