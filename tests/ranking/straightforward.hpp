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

void ComputeIndividualRanking(RankingState& state, const Competition& competition, const _listdat& entry,
                              bool passOverUnnamedTargets);
const _ergdateilist* FindParticipant(const Competition& competition, std::int32_t startnr);
std::vector<RankLine> NumberRanks(const std::vector<_sort_ew>& records, const Competition& competition,
                                  const RankRules& rules);
std::vector<RankLine> NumberRanks(const std::vector<_sort_alt_ew_all>& elements,
                                  const Competition& competition, const RankRules& rules);
std::vector<_sort_alt_ew_all> ComputeAlternatingRanking(RankingState& state, const Competition& competition,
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
