// Number lookups over the participant and home-team lists.
#include "core/competition/lookup.hpp"

#include <utility>

#include "core/competition/fixed_text.hpp"

namespace wex {

ParticipantIndex::ParticipantIndex(const Competition& competition)
    : participants_(competition.participants), byNumber_(competition.participants.size()) {
  for (std::size_t i = 0; i < participants_.size(); ++i)
    byNumber_.Add(participants_[i].tlnr, static_cast<std::uint32_t>(i));
}

const _ergdateilist* ParticipantIndex::Find(std::int32_t tlnr) const {
  const std::uint32_t at = byNumber_.Find(tlnr);
  return at == FirstByNumber::kNone ? nullptr : &participants_[at];
}

HomeTeamIndex::HomeTeamIndex(const Competition& competition)
    : teams_(competition.homeTeams), byNumber_(competition.homeTeams.size()) {
  for (std::size_t i = 0; i < teams_.size(); ++i)
    byNumber_.Add(teams_[i].nummer, static_cast<std::uint32_t>(i));
}

const _stammmannschaften* HomeTeamIndex::Find(std::int32_t nummer) const {
  const std::uint32_t at = byNumber_.Find(nummer);
  return at == FirstByNumber::kNone ? nullptr : &teams_[at];
}

std::string_view HomeTeamIndex::NameOf(std::int32_t nummer) const {
  const _stammmannschaften* team = Find(nummer);
  return team ? FieldText(team->name) : std::string_view();
}

ParticipantGroups::ParticipantGroups(const Competition& competition,
                                     std::int32_t (*numberOf)(const _ergdateilist&)) {
  // A counting sort by group keeps list order within every group.
  const auto& participants = competition.participants;
  std::vector<std::uint32_t> groupOf(participants.size());
  for (std::size_t i = 0; i < participants.size(); ++i) {
    const auto [it, added] =
        group_.try_emplace(numberOf(participants[i]), static_cast<std::uint32_t>(begin_.size()));
    if (added) begin_.push_back(0);
    groupOf[i] = it->second;
    ++begin_[it->second];
  }
  // Counts to the first position of every group.
  std::uint32_t position = 0;
  for (std::uint32_t& b : begin_) position += std::exchange(b, position);
  begin_.push_back(position);
  members_.resize(participants.size());
  std::vector<std::uint32_t> next(begin_.begin(), begin_.end() - 1);
  for (std::size_t i = 0; i < participants.size(); ++i) members_[next[groupOf[i]]++] = &participants[i];
}

std::span<const _ergdateilist* const> ParticipantGroups::Of(std::int32_t number) const {
  const auto it = group_.find(number);
  if (it == group_.end()) return {};
  const std::uint32_t g = it->second;
  return std::span<const _ergdateilist* const>(members_.data() + begin_[g], begin_[g + 1] - begin_[g]);
}

}  // namespace wex
