// The straightforward forms of the ranking steps, for the tests that compare them with the real ones.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actionlist/listdat.hpp"
#include "core/competition/model.hpp"
#include "core/ranking/individual_alternating.hpp"
#include "core/ranking/individual_standard.hpp"
#include "core/ranking/records.hpp"

namespace wex::straightforward {

// The ranking records as they were laid out before: every slot in the record itself.
struct PlainEw {
  std::int32_t startnr = 0;
  std::int8_t markiert = 0;
  std::int32_t werte[400]{};
};

struct PlainAltEw {
  std::int32_t startnr = 0;
  std::int32_t ringwerte[400]{};
  std::int32_t teilerwerte[150]{};
  std::uint8_t typ = 0;
  std::uint8_t markiert = 0;
  std::uint8_t benutzt = 0;
};

struct PlainAltElement {
  std::int32_t startnr = 0;
  std::int32_t werte[400]{};
  std::uint8_t typ = 0;
};

// The sequence and the comparison context of the last computation.
struct PlainRanking {
  std::vector<PlainEw> sequence;
  EwRankingContext context;
};

void ComputeIndividualRanking(PlainRanking& state, const Competition& competition, const _listdat& entry,
                              bool passOverUnnamedTargets);
void ComputeDsbRanking(PlainRanking& state, const Competition& competition, const _listdat& entry);
const _ergdateilist* FindParticipant(const Competition& competition, std::int32_t startnr);
std::vector<RankLine> NumberRanks(const std::vector<PlainEw>& records, const Competition& competition,
                                  const RankRules& rules);
std::vector<RankLine> NumberRanks(const std::vector<PlainAltElement>& elements,
                                  const Competition& competition, const RankRules& rules);
std::vector<PlainAltElement> ComputeAlternatingRanking(PlainRanking& state, const Competition& competition,
                                                       const _listdat& entry);
void ComputeTeamRanking(RankingState& state, const Competition& competition, const _listdat& entry);
ParticipationCounts CountParticipation(RankingState& state, const Competition& competition);
std::string TeamNameOf(const Competition& competition, int nummer);
std::vector<_tabelle_statistik> BuildTeamTable(const RankingState& state, const Competition& competition,
                                               bool mitSchuetzen);
void SortParticipantsByStartNumber(Competition& competition);
// The Mannschaft text of the individual lists.
std::string TeamText(const Competition& competition, const _ergdateilist& p, bool emptyNameIsNoTeam);

}  // namespace wex::straightforward
