// Standard individual ranking: gathering, order in every mode, and the rank numbering of the list.
#include "core/ranking/individual_standard.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/ranking_fixtures.hpp"

namespace wex {
namespace {

using test::AddParticipant;
using test::MakeEntry;
using test::SetSeries;
using test::SetTarget;

std::vector<int> StartNumbers(const std::vector<_sort_ew>& seq) {
  std::vector<int> out;
  for (const _sort_ew& r : seq) out.push_back(r.startnr);
  return out;
}

std::vector<int> Leading(const _sort_ew& r, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i) out.push_back(r.werte[i]);
  return out;
}

// Returns the start numbers in ranked order. passOver defaults to true, the setting most cases
// here use.
std::vector<int> Ranked(const Competition& c, const _listdat& entry, bool passOver = true) {
  RankingState state;
  ComputeIndividualRanking(state, c, entry, passOver);
  return StartNumbers(state.ewSequence);
}

TEST(standard_ranking, best_result_mode_decides_ties_by_the_next_best_value) {
  Competition c;
  SetTarget(c, 0, "LG");
  SetSeries(AddParticipant(c, 1), 0, {9500, 9700, 9400, 9800});  // 98 97 95 94
  SetSeries(AddParticipant(c, 2), 0, {9800, 9530, 9700});        // 98 97 95.3
  SetSeries(AddParticipant(c, 3), 0, {});                        // no result: sorts last
  RankingState state;
  // Participant 2 leads: both have 980 and 970, and at the third slot 953 beats 950.
  ComputeIndividualRanking(state, c, MakeEntry(kKindStandard, {0}), true);
  EXPECT_EQ(StartNumbers(state.ewSequence), (std::vector<int>{2, 1, 3}));
  // Values in tenths, best first; 95 and 30 hundredths count as 953.
  EXPECT_EQ(Leading(state.ewSequence[0], 4), (std::vector<int>{980, 970, 953, 0}));
  // A participant without a result is still gathered, placed last with 0 in slot 0.
  EXPECT_EQ(state.ewSequence[2].werte[0], 0);
  // Best-result mode is 1 and compares the first 20 slots.
  EXPECT_EQ(state.ewContext.mode, 1);
  EXPECT_EQ(state.ewContext.compareWidth, 20);
}

TEST(standard_ranking, sum_mode_counts_the_first_n_series_in_stored_order) {
  Competition c;
  SetTarget(c, 0, "LG");
  SetSeries(AddParticipant(c, 1), 0, {9700, 9500, 9000});         // 282, last counted series 90
  SetSeries(AddParticipant(c, 2), 0, {9000, 9500, 9700});         // 282, last counted series 97
  SetSeries(AddParticipant(c, 3), 0, {5000, 5000, 5000, 10000});  // 150: the fourth series is not counted
  SetSeries(AddParticipant(c, 4), 0, {6000, 6000, 6000});         // 180
  _listdat entry = MakeEntry(kKindStandard, {0});
  // Sort 1 selects sum mode, with N = 3 series counted in stored order.
  entry.ew_einstellungen.ew_sortierung[0] = 1;
  entry.ew_einstellungen.ew_anzahl[0] = 3;
  RankingState state;
  ComputeIndividualRanking(state, c, entry, true);
  // Participants 1 and 2 tie at 2820. The tie is decided from slot N, the last counted series,
  // where 2 has 970 and 1 has 900. Then come 4 with 1800 and 3 with 1500.
  EXPECT_EQ(StartNumbers(state.ewSequence), (std::vector<int>{2, 1, 4, 3}));
  // The sum in tenths comes first, then the counted series in stored order, then 0.
  EXPECT_EQ(Leading(state.ewSequence[0], 5), (std::vector<int>{2820, 900, 950, 970, 0}));
  EXPECT_EQ(state.ewContext.mode, 2);
  EXPECT_EQ(state.ewContext.sumCount, 3);
}

TEST(standard_ranking, sum_mode_with_n_zero_gives_no_row) {
  Competition c;
  SetTarget(c, 0, "LG");
  SetSeries(AddParticipant(c, 1), 0, {9700, 9500});
  SetSeries(AddParticipant(c, 2), 0, {9000});
  _listdat entry = MakeEntry(kKindStandard, {0});
  entry.ew_einstellungen.ew_sortierung[0] = 1;
  entry.ew_einstellungen.ew_anzahl[0] = 0;
  RankingState state;
  ComputeIndividualRanking(state, c, entry, true);
  ASSERT_EQ(state.ewSequence.size(), 2u);
  // Both records are gathered, but with nothing summed neither gets a row.
  for (const RankLine& line : NumberRanks(state.ewSequence, c, StandardRankRules(entry)))
    EXPECT_EQ(line.participant, nullptr);
}

TEST(standard_ranking, divider_mode_ranks_a_missing_divider_worse_than_any_real_one) {
  Competition c;
  SetTarget(c, 0, "Teiler", true);
  SetSeries(AddParticipant(c, 1), 0, {1230});
  SetSeries(AddParticipant(c, 2), 0, {});
  SetSeries(AddParticipant(c, 3), 0, {4560, 0, 1230});
  SetSeries(AddParticipant(c, 4), 0, {1000100});  // 10001.00: above the substitute, still a real divider
  RankingState state;
  ComputeIndividualRanking(state, c, MakeEntry(kKindStandard, {0}), true);
  ASSERT_EQ(state.ewSequence.size(), 4u);
  // Participants 3 and 1 tie on 1230. During the sort a missing value stands in as a large
  // substitute, so 3's real 4560 beats 1's missing second divider.
  EXPECT_EQ(StartNumbers(state.ewSequence)[0], 3);
  EXPECT_EQ(StartNumbers(state.ewSequence)[1], 1);
  // Dividers sort smallest first with the 0 left out, so participant 3 holds 1230 and then 4560.
  EXPECT_EQ(Leading(state.ewSequence[0], 3), (std::vector<int>{1230, 4560, 0}));
  EXPECT_EQ(Leading(state.ewSequence[1], 2), (std::vector<int>{1230, 0}));
  // Only the missing values return to 0 after the sort; a real divider keeps its value.
  for (const _sort_ew& r : state.ewSequence) {
    if (r.startnr == 2) {
      EXPECT_EQ(Leading(r, 2), (std::vector<int>{0, 0}));
    }
    if (r.startnr == 4) {
      EXPECT_EQ(Leading(r, 2), (std::vector<int>{1000100, 0}));
    }
  }
  // Divider mode is 0, ascending, compared over 2 slots.
  EXPECT_EQ(state.ewContext.mode, 0);
  EXPECT_EQ(state.ewContext.compareWidth, 2);
}

TEST(standard_ranking, each_selected_target_gives_a_record_under_the_governing_kind) {
  Competition c;
  SetTarget(c, 2, "LG");
  SetTarget(c, 5, "Teiler", true);
  _ergdateilist& p = AddParticipant(c, 7);
  SetSeries(p, 2, {9000});
  SetSeries(p, 5, {9500});  // ranked as rings, since target 2 governs
  RankingState state;
  // The entry lists target 5 before target 2, yet target 2 governs. Both of participant 7's
  // records are therefore ranked as rings, 950 above 900.
  ComputeIndividualRanking(state, c, MakeEntry(kKindStandard, {5, 2}), true);
  ASSERT_EQ(state.ewSequence.size(), 2u);
  EXPECT_EQ(state.ewSequence[0].werte[0], 950);
  EXPECT_EQ(state.ewSequence[1].werte[0], 900);
}

TEST(standard_ranking, unnamed_targets_are_passed_over_by_the_list_files_only) {
  Competition c;
  SetTarget(c, 0, "LG");
  _ergdateilist& p = AddParticipant(c, 1);
  SetSeries(p, 0, {9000});
  SetSeries(p, 1, {9500});
  const _listdat entry = MakeEntry(kKindStandard, {0, 1});
  // Target 1 has no name. When it is passed over it gives no record; otherwise it gives a second
  // one.
  EXPECT_EQ(Ranked(c, entry, true).size(), 1u);
  EXPECT_EQ(Ranked(c, entry, false).size(), 2u);
}

TEST(standard_ranking, participants_are_selected_by_number_class_fields_and_mark) {
  Competition c;
  SetTarget(c, 0, "LG");
  SetSeries(AddParticipant(c, 1, "", 0), 0, {9000});
  SetSeries(AddParticipant(c, 2, "", 1), 0, {9100});   // class 1 not selected
  SetSeries(AddParticipant(c, 3, "", 20), 0, {9200});  // class outside the slots
  SetSeries(AddParticipant(c, 4, "", -1), 0, {9300});
  SetSeries(AddParticipant(c, 0, "", 0), 0, {9400});         // no start number
  SetSeries(AddParticipant(c, 5, "", 0), 0, {9500}, false);  // unmarked result
  c.participants.back().zusatz1 = 1;
  SetSeries(AddParticipant(c, 6, "", 0), 0, {9600});
  c.participants.back().zusatz2 = 3;

  struct Case {
    int handling, filter1, filter2;
    std::vector<int> expected;
  };
  // Handling 0 and 2 keep the unmarked participant 5, handling 1 drops it, and handling 3 drops
  // everyone here. Filter value 1 keeps only participants whose field is set and 2 only those
  // whose field is not; zusatz1 is set on 5 and zusatz2 on 6. Participants 2, 3, 4 and the one
  // without a start number never appear.
  const std::vector<Case> cases = {
      {0, 0, 0, {6, 5, 1}}, {2, 0, 0, {6, 5, 1}}, {1, 0, 0, {6, 1}}, {3, 0, 0, {}},
      {0, 1, 0, {5}},       {0, 2, 0, {6, 1}},    {0, 0, 1, {6}},    {0, 0, 2, {5, 1}},
  };
  for (const Case& k : cases) {
    _listdat entry = MakeEntry(kKindStandard, {0});
    // Deselects class 1 in every case, so participant 2 never appears.
    entry.klasse_gewaehlt[1] = 0;
    entry.ew_einstellungen.ew_unmarkiert[0] = static_cast<std::int8_t>(k.handling);
    entry.ew_einstellungen.ew_zusatzfilter[0][0][0] = static_cast<std::int8_t>(k.filter1);
    entry.ew_einstellungen.ew_zusatzfilter[1][0][0] = static_cast<std::int8_t>(k.filter2);
    EXPECT_EQ(Ranked(c, entry), k.expected)
        << "handling " << k.handling << " filters " << k.filter1 << "/" << k.filter2;
  }
}

TEST(standard_ranking, an_entry_without_selected_target_gives_an_empty_sequence) {
  Competition c;
  SetTarget(c, 0, "LG");
  SetSeries(AddParticipant(c, 1), 0, {9000});
  RankingState state;
  // A call with no selected target must empty a sequence that already held records.
  state.ewSequence.resize(3);
  ComputeIndividualRanking(state, c, MakeEntry(kKindStandard, {}), true);
  EXPECT_TRUE(state.ewSequence.empty());
}

TEST(ew_rank_before, compares_by_mode_and_stays_inside_the_values) {
  auto rec = [](std::initializer_list<int> v) {
    _sort_ew r;
    int i = 0;
    for (int x : v) r.werte.Set(i++, x);
    return r;
  };
  struct Case {
    int mode, width, n;
    _sort_ew a, b;
    bool aFirst, bFirst;
  };
  // late ties with rec({100}) in slot 0 and has values only at slots 20 and 399. It can win only
  // when the comparison reaches past the first 20 slots.
  _sort_ew late = rec({});
  late.werte.Set(0, 100);
  late.werte.Set(20, 5);
  late.werte.Set(399, 9);
  // Mode 0 compares ascending over width slots and mode 1 descending; equal records come first in
  // neither direction. In mode 2, N is the slot where the tie-break after the sum starts: N = 3
  // meets 970 against 900, and N = 1 meets 900 against 970. An N of 0 or below decides nothing
  // beyond the sum. A negative width or an unknown mode never puts one record first.
  const std::vector<Case> cases = {
      {0, 2, 0, rec({1230, 4560}), rec({1230, 1000001}), true, false},
      {0, 1, 0, rec({1230, 4560}), rec({1230, 1000001}), false, false},
      {1, 20, 0, rec({980, 970, 950}), rec({980, 970, 940}), true, false},
      {1, 20, 0, rec({980, 970}), rec({980, 970}), false, false},
      {2, 20, 3, rec({2820, 900, 950, 970}), rec({2820, 970, 950, 900}), true, false},
      {2, 20, 1, rec({2820, 900, 950, 970}), rec({2820, 970, 950, 900}), false, true},
      {2, 20, 0, rec({2820, 900}), rec({2820, 970}), false, false},
      {2, 20, -5, rec({2820, 900}), rec({2820, 970}), false, false},
      {2, 20, 127, rec({100}), late, false, true},    // N above 20: the comparison starts at slot N
      {1, 100000, 0, rec({100}), late, false, true},  // a width beyond 400 compares all 400
      {1, -3, 0, rec({5}), rec({}), false, false},
      {7, 20, 0, rec({5}), rec({}), false, false},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& k = cases[i];
    // The brace order is mode, compare width and sum count.
    const EwRankingContext ctx{k.mode, k.width, k.n};
    EXPECT_EQ(EwRankBefore(ctx, k.a, k.b), k.aFirst) << "case " << i;
    // Both directions are checked, so a tie must give false both ways.
    EXPECT_EQ(EwRankBefore(ctx, k.b, k.a), k.bFirst) << "case " << i;
  }
}

// Ranking records made by hand: start number, mark and the leading values.
_sort_ew Record(int startnr, int mark, std::initializer_list<int> values) {
  _sort_ew r;
  r.startnr = startnr;
  r.markiert = static_cast<std::int8_t>(mark);
  int i = 0;
  for (int v : values) r.werte.Set(i++, v);
  return r;
}

// What the list shows for one line: whether it has a participant, how the rank is shown, and the
// rank number.
struct Shown {
  bool row;
  RankShown shown;
  int rank;
  bool operator==(const Shown&) const = default;
};

std::vector<Shown> Rows(const std::vector<RankLine>& lines) {
  std::vector<Shown> out;
  for (const RankLine& l : lines)
    out.push_back({l.participant != nullptr, l.shown, l.shown == RankShown::kNumber ? l.rank : 0});
  return out;
}

Competition WithParticipants(int count) {
  Competition c;
  // Start numbers run 1 ... count, so records with those numbers find a participant and any other
  // number does not.
  for (int n = 1; n <= count; ++n) AddParticipant(c, n);
  return c;
}

TEST(rank_numbering, a_tie_shows_a_blank_and_the_next_rank_counts_all_before_it) {
  const Competition c = WithParticipants(4);
  const std::vector<_sort_ew> seq = {Record(1, 1, {990}), Record(2, 1, {970, 950}), Record(3, 1, {970, 950}),
                                     Record(4, 1, {960})};
  // Records 2 and 3 are equal in every value. Record 2 shows rank 2, record 3 a blank, and record
  // 4 shows 4 because the counter counts every row before it.
  const std::vector<RankLine> lines = NumberRanks(seq, c, RankRules{.blankTies = true});
  EXPECT_EQ(Rows(lines), (std::vector<Shown>{{true, RankShown::kNumber, 1},
                                             {true, RankShown::kNumber, 2},
                                             {true, RankShown::kTieBlank, 0},
                                             {true, RankShown::kNumber, 4}}));
  // Each line points at the participant whose start number its record carries.
  EXPECT_EQ(lines[1].participant, &c.participants[1]);
  // A tie alone needs no footnote.
  EXPECT_FALSE(NeedsFootnote(lines));
}

TEST(rank_numbering, the_mark_takes_no_rank_and_the_row_limit_stops_after_rank_3) {
  const Competition c = WithParticipants(5);
  const std::vector<_sort_ew> seq = {Record(1, 1, {1000}), Record(2, 1, {990}), Record(3, 0, {980}),
                                     Record(4, 1, {970}), Record(5, 1, {960})};
  _listdat entry = MakeEntry(kKindStandard, {0});
  // Handling 2 keeps the unmarked record 3 but shows it as a mark, so it takes no rank and record
  // 4 gets rank 3.
  entry.ew_einstellungen.ew_unmarkiert[0] = 2;
  entry.ezw_std_bereich = 1;
  // The limit of 3 is reached at rank 3 although four lines are shown, so the mark line does not
  // count toward it. The fifth record yields only a stop line.
  entry.ezw_std_zeilen_max = 3;
  const std::vector<RankLine> lines = NumberRanks(seq, c, StandardRankRules(entry));
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(Rows(std::vector<RankLine>(lines.begin(), lines.begin() + 4)),
            (std::vector<Shown>{{true, RankShown::kNumber, 1},
                                {true, RankShown::kNumber, 2},
                                {true, RankShown::kMark, 0},
                                {true, RankShown::kNumber, 3}}));
  EXPECT_TRUE(lines[4].stop);
  EXPECT_EQ(lines[4].participant, nullptr);
  // The mark line makes a footnote needed.
  EXPECT_TRUE(NeedsFootnote(lines));
}

TEST(rank_numbering, records_without_result_or_participant_give_no_row_and_keep_the_counter) {
  const Competition c = WithParticipants(2);
  const std::vector<_sort_ew> seq = {Record(1, 1, {990}), Record(9, 1, {980}), Record(2, 1, {970}),
                                     Record(1, 1, {0})};
  // Start number 9 has no participant, and start number 1's second record has value 0. Neither
  // gets a row or uses up a rank, so 970 takes rank 2.
  EXPECT_EQ(Rows(NumberRanks(seq, c, RankRules{})), (std::vector<Shown>{{true, RankShown::kNumber, 1},
                                                                        {false, RankShown::kNumber, 0},
                                                                        {true, RankShown::kNumber, 2},
                                                                        {false, RankShown::kNumber, 0}}));
  // A limit of 0 rows stops at once; the DSB rules give a row to a value of 0 or less.
  const std::vector<RankLine> none = NumberRanks(seq, c, RankRules{.limitRows = true, .maxRows = 0});
  // A maxRows of 0 gives a single stop line before any record.
  ASSERT_EQ(none.size(), 1u);
  EXPECT_TRUE(none[0].stop);
  const std::vector<RankLine> all = NumberRanks(seq, c, RankRules{.requirePositiveFirst = false});
  EXPECT_TRUE(all[3].participant != nullptr);
  // Without the positive-first rule, the 0 record gets a row and rank 3, while the record without
  // a participant still takes no rank.
  EXPECT_EQ(all[3].rank, 3);
}

}  // namespace
}  // namespace wex
