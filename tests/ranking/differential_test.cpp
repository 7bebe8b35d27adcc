// The ranking steps against their straightforward forms on random competitions full of equal values,
// doubled and unknown numbers and every setting: the results must agree exactly, ties included.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/competition/fixed_text.hpp"
#include "core/competition/lookup.hpp"
#include "core/ranking/individual_alternating.hpp"
#include "core/ranking/individual_dsb.hpp"
#include "core/ranking/individual_standard.hpp"
#include "core/ranking/participation.hpp"
#include "core/ranking/team_ranking.hpp"
#include "core/ranking/unsorted.hpp"
#include "ranking/straightforward.hpp"

namespace wex {
namespace {

// Every per-target array is filled only in its first six slots; the participant and entry records
// start value-initialized by `{}`, so their later slots stay zero.
constexpr int kTargets = 6;  // the targets the random competitions use

// All draws for one seed come from one generator in a fixed order: first RandomCompetition, then
// RandomEntry. Adding or moving a single draw therefore changes every later value for that seed.
class Dice {
 public:
  explicit Dice(std::uint32_t seed) : rng_(seed) {}
  // Both bounds are inclusive, so Between(8, 10) yields 8, 9 or 10. The distribution's algorithm
  // is left to the standard library, so a seed gives the same data only within one library.
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
  // This is true with a chance of one in n; OneIn(1) is always true, and OneIn(2) is a fair coin
  // that the callers cast to 0 or 1.
  bool OneIn(int n) { return Between(1, n) == 1; }

 private:
  std::mt19937 rng_;
};

// Few distinct values, so that equal results, equal sums and equal teams are common.
Competition RandomCompetition(Dice& dice) {
  Competition c;
  for (int t = 0; t < kTargets; ++t) {
    // About one target in eight gets an empty name, so that both named and unnamed targets are
    // ranked.
    const std::string name = dice.OneIn(8) ? std::string() : "Scheibe " + std::to_string(t);
    SetFieldText(c.config.scheiben[t].bezeichnung, name);
    // About a third of the targets get teiler 1, and the rest get 0.
    c.config.scheiben[t].teiler = static_cast<std::int8_t>(dice.OneIn(3) ? 1 : 0);
    c.config.scheiben[t].zehntel = static_cast<std::uint8_t>(dice.OneIn(3));
  }
  // Zero participants is allowed, so every step also runs on an empty list.
  const int participants = dice.Between(0, 70);
  for (int i = 0; i < participants; ++i) {
    _ergdateilist p{};
    // About one participant in fifteen gets a number from -2 to 0. The others get numbers up to
    // participants/2 + 3, so duplicates are frequent. With 10 participants the numbers are 1 to 8,
    // and with 70 they are 1 to 38, which stays inside the -3..40 range that the lookup test
    // scans.
    p.tlnr = static_cast<std::int16_t>(dice.OneIn(15) ? dice.Between(-2, 0)
                                                      : dice.Between(1, participants / 2 + 3));
    // Only ten distinct names exist, so equal names are common among the participants.
    const std::string name = "Name " + std::to_string(dice.Between(0, 9));
    SetFieldText(p.name, name);
    // The values -1 and 0 are included, and the team-text check treats any number below 1 as no
    // team. Numbers up to 8 may also have no matching home-team record.
    p.stammmannschaft = static_cast<std::int16_t>(dice.Between(-1, 8));
    // About one participant in twelve gets klasse 15, outside the usual 0 to 3.
    p.klasse = static_cast<std::int16_t>(dice.OneIn(12) ? 15 : dice.Between(0, 3));
    p.zusatz1 = static_cast<std::uint8_t>(dice.Between(0, 2) == 0 ? 1 : 0);
    p.zusatz2 = static_cast<std::uint8_t>(dice.OneIn(4));
    for (int t = 0; t < kTargets; ++t) {
      scheibenergebnis& block = p.ergebnisse[t];
      // A quarter of the blocks have no series at all; the others fill slots 0 to 4 at most.
      const int series = dice.OneIn(4) ? 0 : dice.Between(1, 5);
      for (int s = 0; s < series; ++s) {
        // A quarter of the series are 0, and the rest are 8 to 10, with hundertstel 50 a third of
        // the time. The narrow range makes equal sums likely.
        block.serie[s].ganz = static_cast<std::int16_t>(dice.Between(0, 3) == 0 ? 0 : dice.Between(8, 10));
        block.serie[s].hundertstel = static_cast<std::int8_t>(dice.OneIn(3) ? 50 : 0);
      }
      // One block in ten gets slot 19 set while slots 5 to 18 stay zero, so a value far past the
      // filled series is present.
      if (dice.OneIn(10)) block.serie[19].ganz = static_cast<std::int16_t>(dice.Between(9, 10));
      block.markiert = static_cast<std::uint8_t>(dice.Between(0, 3) > 0 ? 1 : 0);
      // The only values are 0, 50, 100 or 150, so equal team results occur often.
      block.mannschaftsergebnis = static_cast<std::int16_t>(dice.Between(0, 3) * 50);
      block.mannschaftsergebnis_markiert = static_cast<std::uint8_t>(dice.Between(0, 2) > 0 ? 1 : 0);
    }
    c.participants.push_back(p);
  }
  const int teams = dice.Between(0, 8);
  for (int i = 0; i < teams; ++i) {
    _stammmannschaften team{};
    // Team numbers repeat and can be -1 or 0, the same range that participants draw from.
    team.nummer = static_cast<std::int16_t>(dice.Between(-1, 8));
    // About one team in six gets an empty name, which the emptyIsNoTeam cases of the team-text
    // check rely on.
    const std::string name = dice.OneIn(6) ? std::string() : "Team " + std::to_string(i);
    SetFieldText(team.name, name);
    c.homeTeams.push_back(team);
  }
  return c;
}

_listdat RandomEntry(Dice& dice) {
  _listdat e{};
  for (int t = 0; t < kTargets; ++t) {
    // About one target in three is chosen (value 1); the rest stay unchosen.
    e.scheibe_gewaehlt[t] = static_cast<std::int8_t>(dice.Between(0, 2) == 0 ? 1 : 0);
    e.scheibenliste_auswahl[t] = static_cast<std::int8_t>(dice.OneIn(2));
    _ew_einstellungen& ew = e.ew_einstellungen;
    ew.ew_sortierung[t] = static_cast<std::int8_t>(dice.Between(0, 1));
    ew.ew_anzahl[t] = static_cast<std::int8_t>(dice.Between(0, 6));
    ew.ew_unmarkiert[t] = static_cast<std::int8_t>(dice.Between(0, 3));
    ew.ew_zeichen[t] = '*';
    // Only the first slot of each extra filter is set: the first filter is active, with 1 or 2, a
    // third of the time, and the second filter a quarter of the time.
    ew.ew_zusatzfilter[0][t][0] = static_cast<std::int8_t>(dice.Between(0, 2) == 0 ? dice.Between(1, 2) : 0);
    ew.ew_zusatzfilter[1][t][0] = static_cast<std::int8_t>(dice.OneIn(4) ? dice.Between(1, 2) : 0);
    _mw_einstellungen& mw = e.mw_einstellungen;
    mw.mw_schuetzen[t] = static_cast<std::int16_t>(dice.Between(0, 4));
    mw.mw_heim_nummer[t] = static_cast<std::int16_t>(dice.Between(-1, 8));
    mw.mw_heim_wertung[t] = static_cast<std::int8_t>(dice.Between(0, 2));
    mw.mw_unmarkiert[t] = static_cast<std::int8_t>(dice.Between(0, 1));
    // Every limit of the target gets a value; about a quarter are activated with 1 or 2, and max
    // is 0 to 2.
    for (auto& limit : mw.mw_zusatz[t]) {
      limit.aktiv = static_cast<std::uint8_t>(dice.Between(0, 3) == 0 ? dice.Between(1, 2) : 0);
      limit.max = static_cast<std::int16_t>(dice.Between(0, 2));
    }
  }
  // About four classes in five are chosen, as Between(0, 4) > 0 holds for four of its five values.
  for (auto& k : e.klasse_gewaehlt) k = static_cast<std::int8_t>(dice.Between(0, 4) > 0 ? 1 : 0);
  e.ezw_alt_ring_unmarkiert = static_cast<std::int8_t>(dice.Between(0, 1));
  e.ezw_alt_teiler_unmarkiert = static_cast<std::int8_t>(dice.Between(0, 1));
  e.ezw_alt_beginn = static_cast<std::int8_t>(dice.Between(0, 1));
  e.ezw_alt_zusatz1 = static_cast<std::int8_t>(dice.Between(0, 2));
  e.ezw_alt_bereich = static_cast<std::int8_t>(dice.Between(0, 1));
  // Zero is included, so the lowest line limit is also exercised.
  e.ezw_alt_zeilen_max = dice.Between(0, 20);
  e.ezw_std_bereich = static_cast<std::int8_t>(dice.Between(0, 1));
  e.ezw_std_zeilen_max = dice.Between(0, 20);
  e.ezw_dsb_bereich = static_cast<std::int8_t>(dice.Between(0, 1));
  e.ezw_dsb_zeilen_max = dice.Between(0, 20);
  e.ezw_dsb_zusatz2 = static_cast<std::int8_t>(dice.Between(0, 2));
  return e;
}

// Records compared with the records of the former layout, field by field and in every slot.
template <typename Values>
void ExpectSameSlots(const Values& values, const std::int32_t (&plain)[400], std::size_t index) {
  // The check stops at the first differing slot, so a wrong record gives one failure instead of up
  // to 400.
  for (int slot = 0; slot < 400; ++slot) {
    if (values[slot] == plain[slot]) continue;
    ADD_FAILURE() << "record " << index << " slot " << slot << ": " << values[slot] << " instead of "
                  << plain[slot];
    return;
  }
}

void ExpectSame(const std::vector<_sort_ew>& a, const std::vector<straightforward::PlainEw>& b) {
  // An ASSERT inside a void helper returns only from the helper, so the test itself goes on with
  // its later checks.
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].startnr, b[i].startnr) << "record " << i;
    EXPECT_EQ(a[i].markiert, b[i].markiert) << "record " << i;
    ExpectSameSlots(a[i].werte, b[i].werte, i);
  }
}

void ExpectSame(const std::vector<_sort_alt_ew_all>& a,
                const std::vector<straightforward::PlainAltElement>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].startnr, b[i].startnr) << "element " << i;
    EXPECT_EQ(a[i].typ, b[i].typ) << "element " << i;
    ExpectSameSlots(a[i].werte, b[i].werte, i);
  }
}

// Only mode, compareWidth and sumCount are compared.
void ExpectSame(const EwRankingContext& a, const EwRankingContext& b) {
  EXPECT_EQ(a.mode, b.mode);
  EXPECT_EQ(a.compareWidth, b.compareWidth);
  EXPECT_EQ(a.sumCount, b.sumCount);
}

void ExpectSame(const std::vector<RankLine>& a, const std::vector<RankLine>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].stop, b[i].stop) << "line " << i;
    EXPECT_EQ(a[i].participant, b[i].participant) << "line " << i;
    EXPECT_EQ(a[i].shown, b[i].shown) << "line " << i;
    EXPECT_EQ(a[i].rank, b[i].rank) << "line " << i;
    EXPECT_EQ(a[i].markRule, b[i].markRule) << "line " << i;
  }
}

// Team names are compared as texts through FieldText. Member names are compared with memcmp over
// the whole field, so the bytes after the text must match as well.
void ExpectSame(const std::vector<_mannschaft>& a, const std::vector<_mannschaft>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(std::string(FieldText(a[i].name)), std::string(FieldText(b[i].name))) << "team " << i;
    EXPECT_EQ(a[i].nummer, b[i].nummer) << "team " << i;
    EXPECT_EQ(a[i].summe, b[i].summe) << "team " << i;
    EXPECT_EQ(a[i].anzahl, b[i].anzahl) << "team " << i;
    EXPECT_EQ(a[i].bester, b[i].bester) << "team " << i;
    ASSERT_EQ(a[i].schuetzen.size(), b[i].schuetzen.size()) << "team " << i;
    for (std::size_t j = 0; j < a[i].schuetzen.size(); ++j) {
      const _ma_schuetze& x = a[i].schuetzen[j];
      const _ma_schuetze& y = b[i].schuetzen[j];
      EXPECT_EQ(x.startnr, y.startnr) << "team " << i << " member " << j;
      EXPECT_EQ(std::memcmp(x.name, y.name, sizeof x.name), 0) << "team " << i << " member " << j;
      EXPECT_EQ(x.ergebnis, y.ergebnis) << "team " << i << " member " << j;
      EXPECT_EQ(x.zusatz1, y.zusatz1) << "team " << i << " member " << j;
      EXPECT_EQ(x.zusatz2, y.zusatz2) << "team " << i << " member " << j;
      EXPECT_EQ(x.gewertet, y.gewertet) << "team " << i << " member " << j;
    }
  }
}

// Each test rebuilds its Dice from the seed, so all tests see the same 600 competitions for seeds
// 1 to 600.
constexpr std::uint32_t kSeeds = 600;

TEST(linear_rankings, standard_and_dsb_rankings_and_their_numbering_equal_the_straightforward_ones) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    // Every failure is tagged with the seed, so that case can be rerun alone.
    SCOPED_TRACE(seed);
    Dice dice(seed);
    const Competition c = RandomCompetition(dice);
    const _listdat e = RandomEntry(dice);
    // Both values of passOver are run; the DSB ranking below takes no such flag and runs once.
    for (bool passOver : {true, false}) {
      RankingState fast;
      straightforward::PlainRanking plain;
      // Fresh states are used in each pass, so nothing from the previous pass can carry over into
      // the comparison.
      ComputeIndividualRanking(fast, c, e, passOver);
      straightforward::ComputeIndividualRanking(plain, c, e, passOver);
      ExpectSame(fast.ewSequence, plain.sequence);
      ExpectSame(fast.ewContext, plain.context);
      // Each side numbers its own sequence with the same rules, so a difference in numbering shows
      // up even when the sequences agree.
      ExpectSame(NumberRanks(fast.ewSequence, c, StandardRankRules(e)),
                 straightforward::NumberRanks(plain.sequence, c, StandardRankRules(e)));
    }
    RankingState dsb;
    straightforward::PlainRanking plainDsb;
    ComputeDsbRanking(dsb, c, e);
    straightforward::ComputeDsbRanking(plainDsb, c, e);
    ExpectSame(dsb.ewSequence, plainDsb.sequence);
    ExpectSame(dsb.ewContext, plainDsb.context);
    ExpectSame(NumberRanks(dsb.ewSequence, c, DsbRankRules(e)),
               straightforward::NumberRanks(plainDsb.sequence, c, DsbRankRules(e)));
  }
}

TEST(linear_rankings, alternating_ranking_equals_the_straightforward_interleave) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Dice dice(seed);
    const Competition c = RandomCompetition(dice);
    const _listdat e = RandomEntry(dice);
    RankingState fast;
    straightforward::PlainRanking plain;
    // The combined sequence is the return value, while the context is read afterwards from the
    // state.
    const auto combined = ComputeAlternatingRanking(fast, c, e);
    const auto plainCombined = straightforward::ComputeAlternatingRanking(plain, c, e);
    ExpectSame(combined, plainCombined);
    ExpectSame(fast.ewContext, plain.context);
    ExpectSame(NumberRanks(combined, c, AlternatingRankRules(e)),
               straightforward::NumberRanks(plainCombined, c, AlternatingRankRules(e)));
  }
}

TEST(linear_rankings, team_ranking_equals_the_straightforward_one) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Dice dice(seed);
    const Competition c = RandomCompetition(dice);
    const _listdat e = RandomEntry(dice);
    RankingState fast, plain;
    ComputeTeamRanking(fast, c, e);
    straightforward::ComputeTeamRanking(plain, c, e);
    ExpectSame(fast.teamSequence, plain.teamSequence);
  }
}

TEST(linear_rankings, participation_team_table_and_lookups_equal_the_straightforward_ones) {
  for (std::uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE(seed);
    Dice dice(seed);
    // The same seed gives the same competition as in the other tests; no entry is drawn here.
    const Competition c = RandomCompetition(dice);
    RankingState fast, plain;
    const ParticipationCounts counts = CountParticipation(fast, c);
    const ParticipationCounts expected = straightforward::CountParticipation(plain, c);
    // The counts are compared byte by byte, so every field must agree.
    EXPECT_EQ(std::memcmp(&counts, &expected, sizeof counts), 0);
    ASSERT_EQ(fast.teamParticipation.size(), plain.teamParticipation.size());
    for (std::size_t i = 0; i < fast.teamParticipation.size(); ++i) {
      EXPECT_EQ(fast.teamParticipation[i].nummer, plain.teamParticipation[i].nummer) << i;
      EXPECT_EQ(fast.teamParticipation[i].anzahl, plain.teamParticipation[i].anzahl) << i;
    }
    for (bool members : {false, true}) {
      const auto rows = BuildTeamTable(fast, c, members);
      const auto expectedRows = straightforward::BuildTeamTable(plain, c, members);
      ASSERT_EQ(rows.size(), expectedRows.size());
      for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expectedRows[i].name) << i;
        EXPECT_EQ(rows[i].startnr, expectedRows[i].startnr) << i;
        EXPECT_EQ(rows[i].anzahl, expectedRows[i].anzahl) << i;
      }
    }

    // Every lookup by number finds what a search from the start of the list finds.
    const HomeTeamIndex homeTeams(c);
    const ParticipantIndex participants(c);
    const ParticipantGroups teamMembers = TeamMembers(c);
    const ParticipantGroups byStartNumber = ParticipantsByStartNumber(c);
    // This range covers every generated start number (-2 to 38) and team number (-1 to 8), plus
    // numbers that exist nowhere, such as -3, 39 and 40.
    for (int number = -3; number <= 40; ++number) {
      EXPECT_EQ(participants.Find(number), straightforward::FindParticipant(c, number)) << number;
      EXPECT_EQ(std::string(homeTeams.NameOf(number)), straightforward::TeamNameOf(c, number)) << number;
      EXPECT_EQ(TeamNameOf(c, number), straightforward::TeamNameOf(c, number)) << number;
      // The expected groups are built in list order, so the groups must keep participants in that
      // order.
      std::vector<const _ergdateilist*> expectedMembers, expectedNumbered;
      for (const _ergdateilist& p : c.participants) {
        if (p.stammmannschaft == number) expectedMembers.push_back(&p);
        if (p.tlnr == number) expectedNumbered.push_back(&p);
      }
      const auto found = teamMembers.Of(number);
      EXPECT_EQ(std::vector<const _ergdateilist*>(found.begin(), found.end()), expectedMembers) << number;
      const auto numbered = byStartNumber.Of(number);
      EXPECT_EQ(std::vector<const _ergdateilist*>(numbered.begin(), numbered.end()), expectedNumbered)
          << number;
    }
    for (const _ergdateilist& p : c.participants) {
      const _stammmannschaften* team = homeTeams.Find(p.stammmannschaft);
      const std::string name = team ? std::string(FieldText(team->name)) : std::string();
      for (bool emptyIsNoTeam : {false, true}) {
        // For example, a participant in team 3 whose record has an empty name shows the empty text
        // when emptyIsNoTeam is false, and "- keine Mannschaft -" when it is true.
        const std::string shown = p.stammmannschaft < 1 || team == nullptr || (name.empty() && emptyIsNoTeam)
                                      ? "- keine Mannschaft -"
                                      : name;
        EXPECT_EQ(shown, straightforward::TeamText(c, p, emptyIsNoTeam));
      }
    }

    // The start number order of the unsorted list.
    Competition sorted = c, expectedSorted = c;
    SortParticipantsByStartNumber(sorted);
    straightforward::SortParticipantsByStartNumber(expectedSorted);
    ASSERT_EQ(sorted.participants.size(), expectedSorted.participants.size());
    for (std::size_t i = 0; i < sorted.participants.size(); ++i)
      EXPECT_EQ(std::memcmp(&sorted.participants[i], &expectedSorted.participants[i], sizeof(_ergdateilist)),
                0)
          << i;
  }
}

}  // namespace
}  // namespace wex
