// Standard individual ranking: gathering, sorting and the rank numbering of the lists.
#include "core/ranking/individual_standard.hpp"

#include <algorithm>
#include <functional>
#include <numeric>

#include "core/competition/lookup.hpp"
#include "core/ranking/sort_records.hpp"

namespace wex {

// Compares the werte of two records with RankValuesBefore; the context's mode picks the direction
// and compareWidth picks how many slots count.
bool EwRankBefore(const EwRankingContext& ctx, const _sort_ew& a, const _sort_ew& b) {
  return RankValuesBefore(ctx, a.werte, b.werte);
}

// With DSB's call (firstSlot 1, compareWidth 1), end is clamped to 1, so width is 0: nothing is
// substituted and slot 0 is sorted as it stands.
void SortWithMissingDividers(std::vector<_sort_ew>& records, const EwRankingContext& ctx, int firstSlot) {
  // Only the compared slots can change the order; outside them the substitution would be undone anyway.
  const int first = std::max(firstSlot, 0);
  const int end = std::clamp(ctx.compareWidth, first, decltype(_sort_ew::werte)::kSlots);
  // Which of the compared slots of each record held no value, one bit per slot from first on.
  const std::size_t width = static_cast<std::size_t>(end - first);
  // A flat bit matrix indexed by each record's position before the sort: record r, slot first + i
  // is at r * width + i.
  std::vector<bool> substituted(records.size() * width);
  for (std::size_t r = 0; r < records.size(); ++r) {
    for (std::size_t i = 0; i < width; ++i) {
      const int slot = first + static_cast<int>(i);
      if (records[r].werte[slot] <= 0) {
        records[r].werte.Set(slot, kMissingDivider);
        substituted[r * width + i] = true;
      }
    }
  }
  const std::vector<std::uint32_t> order =
      SortedOrder(records, [&](const _sort_ew& a, const _sort_ew& b) { return EwRankBefore(ctx, a, b); });
  // order[k] is read as the position before the sort of the record now at k, so each record's
  // substitution bits follow it.
  Reorder(records, order);
  // A real value above 1000000 stays what it is; only the missing values become 0 again.
  for (std::size_t k = 0; k < order.size(); ++k)
    for (std::size_t i = 0; i < width; ++i)
      if (substituted[order[k] * width + i]) records[k].werte.Set(first + static_cast<int>(i), 0);
}

void ComputeIndividualRanking(RankingState& state, const Competition& competition, const _listdat& entry,
                              bool passOverUnnamedTargets) {
  // The sequence is cleared before the governing target is checked, so an entry without one leaves
  // an empty sequence and a default context.
  state.ewSequence.clear();
  const int g = GoverningTarget(entry);
  if (g < 0) {
    state.ewContext = EwRankingContext{};
    return;
  }
  const _ew_einstellungen& settings = entry.ew_einstellungen;
  const bool divider = IsDividerTarget(competition.config.scheiben[g]);
  // The sort mode, sum count, handling and filters of the governing target g apply to every
  // selected target, including ring targets when g is a divider target.
  const bool sumMode = settings.ew_sortierung[g] >= 1;
  const int sumCount = settings.ew_anzahl[g];
  const int handling = settings.ew_unmarkiert[g];
  const int filter1 = settings.ew_zusatzfilter[0][g][0];
  const int filter2 = settings.ew_zusatzfilter[1][g][0];

  std::vector<int> targets = SelectedTargets(entry);
  if (passOverUnnamedTargets)
    std::erase_if(targets,
                  [&](int t) { return FieldText(competition.config.scheiben[t].bezeichnung).empty(); });
  for (const _ergdateilist& p : competition.participants) {
    if (p.tlnr <= 0) continue;
    if (!ClassSelected(entry, p)) continue;
    if (!PassesAdditionalFieldFilter(filter1, p.zusatz1) || !PassesAdditionalFieldFilter(filter2, p.zusatz2))
      continue;
    for (const int t : targets) {
      const scheibenergebnis& block = p.ergebnisse[t];
      // Handling 0 and 2 take every block and 1 only marked blocks. Any other value takes no
      // block, so the participant gives no record.
      const bool taken = handling == 0 || handling == 2 || (handling == 1 && block.markiert != 0);
      if (!taken) continue;
      // A record is made for every taken block, even when all its series are 0. NumberRanks later
      // drops such records through requirePositiveFirst.
      _sort_ew& record = state.ewSequence.emplace_back();
      record.startnr = p.tlnr;
      // The record's mark is a signed byte: keep "marked" a positive value.
      record.markiert = static_cast<std::int8_t>(std::min<int>(block.markiert, 127));
      const std::span<std::int32_t> werte = record.werte.First(kSeriesCount + 1);
      if (divider) {
        std::size_t n = 0;
        for (const serie_wert& s : block.serie) {
          const std::int32_t v = DividerValue(s);
          if (v > 0) werte[n++] = v;
        }
        // Only the positive dividers are packed to the front, ascending. For example, 0, 1500 and
        // 1200 give 1200 then 1500.
        std::sort(werte.begin(), werte.begin() + static_cast<std::ptrdiff_t>(n));
      } else if (sumMode) {
        std::int32_t sum = 0;
        for (int s = 0; s < kSeriesCount; ++s) {
          const std::int32_t v = RingValue(block.serie[s]);
          werte[static_cast<std::size_t>(s) + 1] = v;
          // Only the first sumCount series enter the sum. With sumCount 2 and series 953, 0, 1000,
          // slot 0 holds 953 while slots 1 to 3 still hold all three values.
          if (s < sumCount && v > 0) sum += v;
        }
        werte[0] = sum;
      } else {
        for (int s = 0; s < kSeriesCount; ++s) werte[static_cast<std::size_t>(s)] = RingValue(block.serie[s]);
        std::sort(werte.begin(), werte.begin() + kSeriesCount, std::greater<>());
      }
    }
  }

  EwRankingContext ctx;
  ctx.sumCount = sumCount;
  if (divider) {
    ctx.mode = 0;
    // The width is the longest run of leading positive dividers over all records, at least 1. A
    // has 1200 and 1500, B only 1200, so the width is 2. B's missing slot 1 becomes
    // kMissingDivider, and A ranks first.
    int width = 1;
    for (const _sort_ew& r : state.ewSequence) {
      int n = 0;
      while (n < kSeriesCount && r.werte[n] > 0) ++n;
      width = std::max(width, n);
    }
    ctx.compareWidth = width;
    state.ewContext = ctx;
    SortWithMissingDividers(state.ewSequence, ctx, 0);
    return;
  }
  ctx.mode = sumMode ? 2 : 1;
  // Ring records compare over all 20 series slots in mode 1; mode 2 uses sumCount instead.
  ctx.compareWidth = kSeriesCount;
  state.ewContext = ctx;
  SortRecords(state.ewSequence,
              [&ctx](const _sort_ew& a, const _sort_ew& b) { return EwRankBefore(ctx, a, b); });
}

RankRules StandardRankRules(const _listdat& entry) {
  RankRules rules;
  rules.limitRows = entry.ezw_std_bereich == 1;
  rules.maxRows = entry.ezw_std_zeilen_max;
  const int g = GoverningTarget(entry);
  // The mark rule applies only when the governing target's handling is 2.
  rules.markUnmarked = g >= 0 && entry.ew_einstellungen.ew_unmarkiert[g] == 2;
  rules.blankTies = true;
  return rules;
}

namespace {

// True when the first 20 slots are equal.
bool SameFirstSeries(const RankValues<400>& a, const RankValues<400>& b) {
  static_assert(RankValues<400>::kInlineSlots >= kSeriesCount);  // every record holds them
  return std::ranges::equal(a.Held().first(kSeriesCount), b.Held().first(kSeriesCount));
}

// The numbering walk shared by both record types: count, mark, tie, row limit.
template <typename Record, typename MarkOf>
std::vector<RankLine> NumberRecords(const std::vector<Record>& records, const Competition& competition,
                                    const RankRules& rules, MarkOf markOf) {
  std::vector<RankLine> lines;
  lines.reserve(records.size());
  const ParticipantIndex participants(competition);
  std::int32_t counter = 1;
  for (std::size_t i = 0; i < records.size(); ++i) {
    RankLine line;
    // The limit is tested before each record. With maxRows 3, the record that would be the fourth
    // counted one yields only the stop line.
    if (rules.limitRows && counter > rules.maxRows) {
      line.stop = true;
      lines.push_back(line);
      break;
    }
    const Record& record = records[i];
    line.participant = participants.Find(record.startnr);
    // A skipped record leaves the counter unchanged, so it takes no rank and does not count toward
    // the row limit.
    if (line.participant == nullptr || (rules.requirePositiveFirst && record.werte[0] <= 0)) {
      line.participant = nullptr;
      lines.push_back(line);
      continue;
    }
    if (rules.markUnmarked && markOf(record) < 1) {
      line.shown = RankShown::kMark;
      line.markRule = true;
      // The decrement and the increment below cancel out, so a record shown with the mark takes no
      // number and does not count toward the row limit.
      --counter;
    } else {
      line.shown = RankShown::kNumber;
      line.rank = counter;
    }
    // A tie blank still advances the counter, so ranks run 1, blank, 3. The comparison is with the
    // previous record even when that record gave no row. A blank can also replace a mark while
    // markRule stays set.
    if (rules.blankTies && i >= 1 && SameFirstSeries(record.werte, records[i - 1].werte))
      line.shown = RankShown::kTieBlank;
    lines.push_back(line);
    ++counter;
  }
  return lines;
}

}  // namespace

std::vector<RankLine> NumberRanks(const std::vector<_sort_ew>& records, const Competition& competition,
                                  const RankRules& rules) {
  // Positive marks were capped at 127 when the record was made, so any value below 1 means
  // unmarked.
  return NumberRecords(records, competition, rules, [](const _sort_ew& r) { return int{r.markiert}; });
}

std::vector<RankLine> NumberRanks(const std::vector<_sort_alt_ew_all>& elements,
                                  const Competition& competition, const RankRules& rules) {
  // Elements carry no mark: they are never shown out of competition.
  RankRules plain = rules;
  plain.markUnmarked = false;
  return NumberRecords(elements, competition, plain, [](const _sort_alt_ew_all&) { return 1; });
}

bool NeedsFootnote(const std::vector<RankLine>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const RankLine& l) { return l.markRule; });
}

}  // namespace wex
