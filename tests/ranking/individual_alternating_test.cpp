// Alternating individual ranking: gathering, the two sorts and the interleaving.
#include "core/ranking/individual_alternating.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/ranking_fixtures.hpp"

namespace wex {
namespace {

using test::AddParticipant;
using test::MakeEntry;
using test::SetSeries;
using test::SetTarget;

// "R3" for a ring element of start number 3, "D5" for a divider element of 5.
std::vector<std::string> Lines(const std::vector<_sort_alt_ew_all>& seq) {
  std::vector<std::string> out;
  // A type of 0 prints as a ring element and any other type as a divider, so an element of the
  // wrong kind shows up as the wrong letter.
  for (const _sort_alt_ew_all& e : seq) out.push_back((e.typ == 0 ? "R" : "D") + std::to_string(e.startnr));
  return out;
}

// Copies the first n slots of an element, so one EXPECT_EQ can check a prefix together with the 0
// that follows the last filled value.
std::vector<int> Values(const _sort_alt_ew_all& e, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(e.werte[i]);
  return out;
}

// Target 0 rings, target 1 dividers.
Competition RingAndDivider() {
  Competition c;
  SetTarget(c, 0, "LG");
  SetTarget(c, 1, "Teiler", true);
  return c;
}

std::vector<std::string> Ranked(const Competition& c, const _listdat& entry) {
  // Each call gets a fresh state, so one ranking cannot see what an earlier call left behind.
  RankingState state;
  return Lines(ComputeAlternatingRanking(state, c, entry));
}

TEST(alternating_ranking, three_ring_and_seven_divider_participants_alternate_then_dividers_follow) {
  Competition c = RingAndDivider();
  // Ring series 9100, 9200 and 9300: the highest ring value leads, so start number 3 opens the
  // ring side.
  for (int n = 1; n <= 3; ++n) SetSeries(AddParticipant(c, n), 0, {9000 + 100 * n});
  // Dividers 1100 ... 1700: the smallest divider leads, so 11 opens the divider side. Once the
  // three ring elements are used up, the remaining dividers follow in their own order.
  for (int n = 11; n <= 17; ++n) SetSeries(AddParticipant(c, n), 1, {100 * n});
  EXPECT_EQ(Ranked(c, MakeEntry(kKindAlternating, {0, 1})),
            (std::vector<std::string>{"R3", "D11", "R2", "D12", "R1", "D13", "D14", "D15", "D16", "D17"}));
}

TEST(alternating_ranking, a_participant_is_shown_once_in_the_kind_that_comes_first) {
  Competition c = RingAndDivider();
  _ergdateilist& both = AddParticipant(c, 1);  // best in both
  SetSeries(both, 0, {9900});
  SetSeries(both, 1, {500});
  SetSeries(AddParticipant(c, 2), 0, {9500});
  _ergdateilist& second = AddParticipant(c, 3);  // second in both
  SetSeries(second, 0, {9700});
  SetSeries(second, 1, {800});
  SetSeries(AddParticipant(c, 4), 1, {1200});
  SetSeries(AddParticipant(c, 5), 0, {});  // neither: not listed

  _listdat entry = MakeEntry(kKindAlternating, {0, 1});
  // Rings rank 1, 3, 2 and dividers rank 1, 3, 4. Starting with rings, 1 is taken as R1. The
  // divider side skips 1 and gives D3, the ring side skips 3 and gives R2, and D4 ends the list.
  EXPECT_EQ(Ranked(c, entry), (std::vector<std::string>{"R1", "D3", "R2", "D4"}));
  // Starting with dividers gives D1 first. The ring side then skips 1 for R3, the divider side
  // skips 1 and 3 for D4, and R2 ends the list.
  entry.ezw_alt_beginn = 1;
  EXPECT_EQ(Ranked(c, entry), (std::vector<std::string>{"D1", "R3", "D4", "R2"}));
}

TEST(alternating_ranking, elements_carry_their_values_up_to_the_first_missing_one) {
  Competition c = RingAndDivider();
  SetTarget(c, 2, "KK");
  _ergdateilist& p = AddParticipant(c, 1);
  SetSeries(p, 0, {9000, 9550});
  // Target 2 is a ring target, so its values join those of target 0 in the one ring element. The
  // zero series in between are left out, and 1050 enters as 100, not 105.
  SetSeries(p, 2,
            {9800, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1050});  // 20th: whole part only
  // Participant 2 has only dividers and so gives a divider element. The 0 is left out, and the
  // rest are sorted smallest first: 1230, 4560, 7890.
  SetSeries(AddParticipant(c, 2), 1, {4560, 0, 1230, 7890});
  RankingState state;
  const std::vector<_sort_alt_ew_all> seq =
      ComputeAlternatingRanking(state, c, MakeEntry(kKindAlternating, {0, 1, 2}));
  ASSERT_EQ(Lines(seq), (std::vector<std::string>{"R1", "D2"}));
  // Ring values in tenths, best first: 9800, 9550 and 9000 become 980, 955 and 900, then comes 100
  // from the 20th series and 0 after the last filled slot.
  EXPECT_EQ(Values(seq[0], 5), (std::vector<int>{980, 955, 900, 100, 0}));
  EXPECT_EQ(Values(seq[1], 4), (std::vector<int>{1230, 4560, 7890, 0}));
}

TEST(alternating_ranking, sum_mode_adds_the_first_n_series_of_every_ring_target) {
  Competition c;
  SetTarget(c, 0, "LG");
  SetTarget(c, 1, "KK");
  _ergdateilist& p = AddParticipant(c, 1);
  SetSeries(p, 0, {9000, 9100, 9900});
  SetSeries(p, 1, {8000, 8100});
  SetSeries(AddParticipant(c, 2), 0, {10000, 9000});  // 190: a better start does not beat 181 + 161
  _listdat entry = MakeEntry(kKindAlternating, {0, 1});
  // Setting index 0 switches the ring sort to sum mode (1), with N = 2 series counted per target.
  entry.ew_einstellungen.ew_sortierung[0] = 1;
  entry.ew_einstellungen.ew_anzahl[0] = 2;
  RankingState state;
  const std::vector<_sort_alt_ew_all> seq = ComputeAlternatingRanking(state, c, entry);
  // Participant 1 sums 9000 + 9100 and 8000 + 8100, giving 34200 hundredths or 3420 tenths,
  // against 1900 for participant 2, so it leads.
  ASSERT_EQ(Lines(seq), (std::vector<std::string>{"R1", "R2"}));
  // Sum, then the series in stored order up to the first missing one.
  EXPECT_EQ(Values(seq[0], 5), (std::vector<int>{3420, 900, 910, 990, 0}));
  // Participant 2 has 10000 + 9000, giving 1900, then its two series 1000 and 900 and the closing
  // 0.
  EXPECT_EQ(Values(seq[1], 4), (std::vector<int>{1900, 1000, 900, 0}));
}

TEST(alternating_ranking, unmarked_blocks_count_only_when_the_entry_says_so) {
  Competition c = RingAndDivider();
  _ergdateilist& p = AddParticipant(c, 1);
  // The fourth argument false leaves participant 1's ring and divider series unmarked, while
  // participant 2's stay marked.
  SetSeries(p, 0, {9000}, false);
  SetSeries(p, 1, {500}, false);
  _ergdateilist& q = AddParticipant(c, 2);
  SetSeries(q, 0, {8000});
  SetSeries(q, 1, {900});
  struct Case {
    int ring, divider;
    std::vector<std::string> expected;
  };
  // A flag of 1 drops the unmarked series of its kind. With rings dropped, participant 1 has no
  // ring element and appears as D1. With both dropped, only participant 2 is left, and since it is
  // already shown as R2 it gives no divider element.
  const std::vector<Case> cases = {
      {0, 0, {"R1", "D2"}},
      {1, 0, {"R2", "D1"}},
      {0, 1, {"R1", "D2"}},
      {1, 1, {"R2"}},
  };
  for (const Case& k : cases) {
    _listdat entry = MakeEntry(kKindAlternating, {0, 1});
    entry.ezw_alt_ring_unmarkiert = static_cast<std::int8_t>(k.ring);
    entry.ezw_alt_teiler_unmarkiert = static_cast<std::int8_t>(k.divider);
    EXPECT_EQ(Ranked(c, entry), k.expected) << k.ring << "/" << k.divider;
  }
}

TEST(alternating_ranking, filters_class_and_start_number_select_participants) {
  Competition c = RingAndDivider();
  // The last argument is the class: class 0 passes the selection, class 99 does not.
  SetSeries(AddParticipant(c, 1, "", 0), 0, {9000});
  c.participants.back().zusatz1 = 1;
  SetSeries(AddParticipant(c, 2, "", 0), 0, {9100});
  c.participants.back().zusatz2 = 1;
  SetSeries(AddParticipant(c, 3, "", 99), 0, {9200});
  // A negative start number keeps this participant out, even though its 9300 would lead.
  SetSeries(AddParticipant(c, -4, "", 0), 0, {9300});
  _listdat entry = MakeEntry(kKindAlternating, {0});
  EXPECT_EQ(Ranked(c, entry), (std::vector<std::string>{"R2", "R1"}));
  // Filter value 1 keeps only participants whose zusatz1 is set.
  entry.ezw_alt_zusatz1 = 1;
  EXPECT_EQ(Ranked(c, entry), (std::vector<std::string>{"R1"}));
  entry.ezw_alt_zusatz1 = 0;
  // Filter value 2 keeps only participants whose zusatz2 is not set, which drops participant 2.
  entry.ezw_alt_zusatz2 = 2;
  EXPECT_EQ(Ranked(c, entry), (std::vector<std::string>{"R1"}));
  EXPECT_TRUE(Ranked(c, MakeEntry(kKindAlternating, {})).empty());
}

TEST(alternating_ranking, many_targets_keep_the_best_values_inside_the_slots) {
  Competition c;
  _ergdateilist& p = AddParticipant(c, 1);
  _listdat entry = MakeEntry(kKindAlternating, {});
  for (int t = 0; t < kTargetCount; ++t) {
    const bool divider = t % 2 == 1;
    SetTarget(c, t, "S", divider);
    entry.scheibe_gewaehlt[t] = 1;
    for (int s = 0; s < kSeriesCount; ++s) {
      // ganz is the whole part. A ring target t scores 50 + t in each series, read as (50 + t) x
      // 10 tenths. A divider target scores 1000 - 10t - s, so later targets and later series give
      // smaller dividers.
      p.ergebnisse[t].serie[s].ganz = static_cast<std::int16_t>(divider ? 1000 - t * 10 - s : 50 + t);
    }
  }
  RankingState state;
  const std::vector<_sort_alt_ew_all> rings = ComputeAlternatingRanking(state, c, entry);
  ASSERT_EQ(Lines(rings), (std::vector<std::string>{"R1"}));
  EXPECT_EQ(rings[0].werte[0], 980);    // rings of target 48
  EXPECT_EQ(rings[0].werte[399], 600);  // 25 ring targets: the best 400 of 500 values (targets 48 ... 10)
  // The participant is in both kinds, so starting with dividers makes it appear as a divider
  // element instead of a ring element.
  entry.ezw_alt_beginn = 1;
  const std::vector<_sort_alt_ew_all> dividers = ComputeAlternatingRanking(state, c, entry);
  ASSERT_EQ(Lines(dividers), (std::vector<std::string>{"D1"}));
  // The divider slots keep the 150 smallest of 500 dividers, 491 ... 640.
  EXPECT_EQ(dividers[0].werte[0], 49100);
  // Odd targets 49 ... 37 give 140 dividers, 491 up to 630, and the 10 smallest of target 35, 631
  // ... 640, fill the rest, in hundredths.
  EXPECT_EQ(dividers[0].werte[149], 64000);
  // Slot 150 stays 0 because the divider side holds no more than 150 values.
  EXPECT_EQ(dividers[0].werte[150], 0);
}

}  // namespace
}  // namespace wex
