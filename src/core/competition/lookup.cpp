// Number lookups over the participant and home-team lists.
#include "core/competition/lookup.hpp"

#include <bit>
#include <utility>

#include "core/competition/fixed_text.hpp"

namespace wex {

// The size is the smallest power of two from 16 up that is at least twice expected: expected 1000
// gives 2048, so adding the expected numbers keeps the table at most half full.
FirstByNumber::FirstByNumber(std::size_t expected) {
  std::size_t size = 16;
  while (size < 2 * expected) size *= 2;
  slots_.resize(size);
}

std::size_t FirstByNumber::SlotOf(std::int32_t number) const {
  // The high bits of the number times 2^64 / golden ratio spread any pattern of numbers over the table.
  const int bits = std::countr_zero(slots_.size());
  // The mask wraps linear probing back to slot zero. Add keeps at least half the slots free, so
  // probing always reaches the number or a free slot.
  const std::size_t mask = slots_.size() - 1;
  std::size_t at = static_cast<std::size_t>(
      (static_cast<std::uint64_t>(static_cast<std::uint32_t>(number)) * 11400714819323198485ull) >>
      (64 - bits));
  while (slots_[at].position != kNone && slots_[at].number != number) at = (at + 1) & mask;
  return at;
}

void FirstByNumber::Add(std::int32_t number, std::uint32_t position) {
  // The table grows before an add that would fill more than half of it: with 16 slots and 8 used,
  // 2 * 9 > 16 doubles it to 32.
  if (2 * (used_ + 1) > slots_.size()) Grow();
  Slot& slot = slots_[SlotOf(number)];
  if (slot.position != kNone) return;  // the first position stays
  slot = Slot{number, position};
  ++used_;
}

// This returns kNone when probing reaches a free slot, which means the number was never added.
std::uint32_t FirstByNumber::Find(std::int32_t number) const { return slots_[SlotOf(number)].position; }

void FirstByNumber::Grow() {
  // After the swap, old holds the entries and slots_ holds a free table of double the size. SlotOf
  // then places each entry against the new size. used_ stays the same, since the stored numbers
  // are distinct.
  std::vector<Slot> old(slots_.size() * 2);
  old.swap(slots_);
  for (const Slot& slot : old)
    if (slot.position != kNone) slots_[SlotOf(slot.number)] = slot;
}

// Find hands out pointers into the competition's list, so they hold only while that list is
// neither reordered nor resized.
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

std::string_view TeamText(const HomeTeamIndex& teams, const _ergdateilist& p, bool emptyNameIsNoTeam) {
  // Home-team numbers below 1 mean no team and are not looked up.
  if (p.stammmannschaft < 1) return kNoTeam;
  const _stammmannschaften* team = teams.Find(p.stammmannschaft);
  if (team == nullptr) return kNoTeam;
  const std::string_view name = FieldText(team->name);
  if (name.empty() && emptyNameIsNoTeam) return kNoTeam;
  // The view points into the team's field, so it lives as long as the home-team list.
  return name;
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
    const std::int32_t number = numberOf(participants[i]);
    // Group ids follow the order in which each number first appears in the list.
    std::uint32_t group = group_.Find(number);
    if (group == FirstByNumber::kNone) {
      group = static_cast<std::uint32_t>(begin_.size());
      group_.Add(number, group);
      begin_.push_back(0);
    }
    groupOf[i] = group;
    ++begin_[group];
  }
  // Counts to the first position of every group.
  std::uint32_t position = 0;
  // Counts become start positions: counts 3, 1, 2 become 0, 3, 4, and position ends at 6, which is
  // pushed as the end entry.
  for (std::uint32_t& b : begin_) position += std::exchange(b, position);
  begin_.push_back(position);
  members_.resize(participants.size());
  // next is each group's next free place. It advances as members are written, so each group keeps
  // list order.
  std::vector<std::uint32_t> next(begin_.begin(), begin_.end() - 1);
  for (std::size_t i = 0; i < participants.size(); ++i) members_[next[groupOf[i]]++] = &participants[i];
}

std::span<const _ergdateilist* const> ParticipantGroups::Of(std::int32_t number) const {
  const std::uint32_t g = group_.Find(number);
  if (g == FirstByNumber::kNone) return {};
  // Group g occupies begin_[g] up to begin_[g+1]. An unknown number gives an empty span.
  return std::span<const _ergdateilist* const>(members_.data() + begin_[g], begin_[g + 1] - begin_[g]);
}

}  // namespace wex
