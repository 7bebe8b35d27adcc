// Alternating individual ranking: gathering per participant, two sorts, and the interleaving.
#include "core/ranking/individual_alternating.hpp"

#include <algorithm>
#include <functional>

#include "core/competition/lookup.hpp"
#include "core/ranking/individual_standard.hpp"
#include "core/ranking/sort_records.hpp"

namespace wex {

namespace {

constexpr int kRingSlots = decltype(_sort_alt_ew::ringwerte)::kSlots;

// Here the 20th ring series counts with its whole part only.
std::int32_t AltRingValue(const scheibenergebnis& block, int s) {
  return s == kSeriesCount - 1 ? block.serie[s].ganz * 10 : RingValue(block.serie[s]);
}

// Appends the element of a record: its leading positive values.
template <int Slots>
void AppendElement(std::vector<_sort_alt_ew_all>& out, const RankValues<Slots>& values, std::int32_t startnr,
                   std::uint8_t typ) {
  _sort_alt_ew_all& element = out.emplace_back();
  element.startnr = startnr;
  element.typ = typ;
  const std::span<const std::int32_t> held = values.Held();
  const auto firstMissing = std::find_if(held.begin(), held.end(), [](std::int32_t v) { return v <= 0; });
  const int leading = static_cast<int>(firstMissing - held.begin());
  const std::span<std::int32_t> werte = element.werte.First(leading);
  std::copy(held.begin(), firstMissing, werte.begin());
}

void AppendElement(std::vector<_sort_alt_ew_all>& out, const _sort_alt_ew& record) {
  if (record.typ == 0)
    AppendElement(out, record.ringwerte, record.startnr, 0);
  else
    AppendElement(out, record.teilerwerte, record.startnr, 1);
}

// The first values into the slots from 0 on, as many as there are slots.
template <int Slots>
void CopyLeading(const std::vector<std::int32_t>& values, RankValues<Slots>& slots) {
  const std::size_t n = std::min(values.size(), static_cast<std::size_t>(Slots));
  std::copy_n(values.begin(), n, slots.First(static_cast<int>(n)).begin());
}

// The first record of every participant in a sequence.
FirstByNumber FirstRecords(const std::vector<_sort_alt_ew>& records) {
  FirstByNumber first(records.size());
  for (std::size_t i = 0; i < records.size(); ++i)
    first.Add(records[i].startnr, static_cast<std::uint32_t>(i));
  return first;
}

void MarkFirstUsed(std::vector<_sort_alt_ew>& records, const FirstByNumber& first, std::int32_t startnr) {
  const std::uint32_t at = first.Find(startnr);
  if (at != FirstByNumber::kNone) records[at].benutzt = 1;
}

// One of the two sequences leads, the other follows; a participant placed from one is used up in both.
void Interleave(std::vector<_sort_alt_ew>& lead, std::vector<_sort_alt_ew>& follow,
                std::vector<_sort_alt_ew_all>& out) {
  const FirstByNumber leadFirst = FirstRecords(lead);
  const FirstByNumber followFirst = FirstRecords(follow);
  // Every follow record before this position is used: records only ever become used.
  std::size_t nextFollow = 0;
  for (_sort_alt_ew& r : lead) {
    if (r.benutzt) continue;
    AppendElement(out, r);
    r.benutzt = 1;
    MarkFirstUsed(follow, followFirst, r.startnr);
    while (nextFollow < follow.size() && follow[nextFollow].benutzt) ++nextFollow;
    if (nextFollow < follow.size()) {
      _sort_alt_ew& d = follow[nextFollow];
      AppendElement(out, d);
      d.benutzt = 1;
      MarkFirstUsed(lead, leadFirst, d.startnr);
    }
  }
  for (const _sort_alt_ew& r : lead)
    if (!r.benutzt) AppendElement(out, r);
  for (const _sort_alt_ew& d : follow)
    if (!d.benutzt) AppendElement(out, d);
}

}  // namespace

bool AltRankBefore(const EwRankingContext& ctx, const _sort_alt_ew& a, const _sort_alt_ew& b) {
  if (ctx.mode == 0) return RankValuesBefore(ctx, a.teilerwerte, b.teilerwerte);
  return RankValuesBefore(ctx, a.ringwerte, b.ringwerte);
}

std::vector<_sort_alt_ew_all> ComputeAlternatingRanking(RankingState& state, const Competition& competition,
                                                        const _listdat& entry) {
  std::vector<_sort_alt_ew_all> combined;
  const int g = GoverningTarget(entry);
  if (g < 0) return combined;
  const bool sumMode = entry.ew_einstellungen.ew_sortierung[g] >= 1;
  const int sumCount = entry.ew_einstellungen.ew_anzahl[g];

  const std::vector<int> targets = SelectedTargets(entry);
  std::vector<_sort_alt_ew> rings;
  std::vector<_sort_alt_ew> dividers;
  std::vector<std::int32_t> bestRings;      // best-result mode: all gathered values, best first
  std::vector<std::int32_t> dividerValues;  // all positive divider values gathered
  for (const _ergdateilist& p : competition.participants) {
    if (p.tlnr <= 0) continue;
    if (!ClassSelected(entry, p)) continue;
    if (!PassesAdditionalFieldFilter(entry.ezw_alt_zusatz1, p.zusatz1) ||
        !PassesAdditionalFieldFilter(entry.ezw_alt_zusatz2, p.zusatz2))
      continue;
    // Both records are made in their sequences and taken out again when they hold no value.
    _sort_alt_ew& ring = rings.emplace_back();
    ring.startnr = p.tlnr;
    ring.typ = 0;
    _sort_alt_ew& divider = dividers.emplace_back();
    divider.startnr = p.tlnr;
    divider.typ = 1;
    bestRings.clear();
    dividerValues.clear();
    std::int64_t sum = 0;
    int nextSumSlot = 1;
    for (const int t : targets) {
      const scheibenergebnis& block = p.ergebnisse[t];
      ring.markiert = block.markiert;
      divider.markiert = block.markiert;
      if (!IsDividerTarget(competition.config.scheiben[t])) {
        if (entry.ezw_alt_ring_unmarkiert > 0 && block.markiert == 0) continue;
        for (int s = 0; s < kSeriesCount; ++s) {
          const std::int32_t v = AltRingValue(block, s);
          if (!sumMode) {
            bestRings.push_back(v);
            continue;
          }
          // Series beyond the last slot still count for the sum; only their single values are dropped.
          if (nextSumSlot < kRingSlots) ring.ringwerte.Set(nextSumSlot, v);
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
      ring.ringwerte.Set(0, static_cast<std::int32_t>(std::min<std::int64_t>(sum, INT32_MAX)));
    } else {
      // All gathered ring values best first; only the best 400 have a slot.
      std::sort(bestRings.begin(), bestRings.end(), std::greater<>());
      CopyLeading(bestRings, ring.ringwerte);
    }
    // Ascending with the missing values last; only the best 150 have a slot.
    std::sort(dividerValues.begin(), dividerValues.end());
    CopyLeading(dividerValues, divider.teilerwerte);

    if (ring.ringwerte[0] <= 0) rings.pop_back();
    if (divider.teilerwerte[0] <= 0) dividers.pop_back();
  }

  EwRankingContext ringContext;
  ringContext.sumCount = sumCount;
  if (sumMode) {
    ringContext.mode = 2;
  } else {
    ringContext.mode = 1;
    int width = 0;
    for (const _sort_alt_ew& r : rings) {
      int n = 0;
      while (n < kRingSlots && r.ringwerte[n] > 0) ++n;
      width = std::max(width, n);
    }
    ringContext.compareWidth = width;
  }
  SortRecords(rings,
              [&](const _sort_alt_ew& a, const _sort_alt_ew& b) { return AltRankBefore(ringContext, a, b); });

  EwRankingContext dividerContext;
  dividerContext.mode = 0;
  dividerContext.compareWidth = 1;
  dividerContext.sumCount = sumCount;
  SortRecords(dividers, [&](const _sort_alt_ew& a, const _sort_alt_ew& b) {
    return AltRankBefore(dividerContext, a, b);
  });
  state.ewContext = dividerContext;

  combined.reserve(rings.size() + dividers.size());
  if (entry.ezw_alt_beginn == 1)
    Interleave(dividers, rings, combined);
  else
    Interleave(rings, dividers, combined);
  return combined;
}

RankRules AlternatingRankRules(const _listdat& entry) {
  RankRules rules;
  rules.limitRows = entry.ezw_alt_bereich == 1;
  rules.maxRows = entry.ezw_alt_zeilen_max;
  return rules;
}

}  // namespace wex
