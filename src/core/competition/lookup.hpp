// Participants and home teams found by their number, in constant time after one pass over the lists.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "core/competition/model.hpp"

namespace wex {

// Positions in a list by number; the first position of every number is kept, as a search from the start
// of the list would find it. A flat table (open addressing, at most half full): it is built for every
// list of a run, thousands of numbers each time, and a node per number would cost an allocation each.
class FirstByNumber {
 public:
  static constexpr std::uint32_t kNone = UINT32_MAX;

  explicit FirstByNumber(std::size_t expected = 0);
  void Add(std::int32_t number, std::uint32_t position);
  std::uint32_t Find(std::int32_t number) const;

 private:
  struct Slot {
    std::int32_t number = 0;
    std::uint32_t position = kNone;  // kNone: the slot is free
  };

  // The slot holding number, or the free slot where it belongs.
  std::size_t SlotOf(std::int32_t number) const;
  void Grow();

  std::vector<Slot> slots_;  // a power of two in size
  std::size_t used_ = 0;
};

// The participant list by start number. Built after the list's last change (a sort reorders it).
class ParticipantIndex {
 public:
  explicit ParticipantIndex(const Competition& competition);
  // The first participant in list order with the start number, or null.
  const _ergdateilist* Find(std::int32_t tlnr) const;

 private:
  const std::vector<_ergdateilist>& participants_;
  FirstByNumber byNumber_;
};

// The home-team list by number.
class HomeTeamIndex {
 public:
  explicit HomeTeamIndex(const Competition& competition);
  // The first home team in list order with the number, or null.
  const _stammmannschaften* Find(std::int32_t nummer) const;
  // Its name; empty when no home team has the number.
  std::string_view NameOf(std::int32_t nummer) const;

 private:
  const std::vector<_stammmannschaften>& teams_;
  FirstByNumber byNumber_;
};

// What the individual lists show for a participant without a home team.
inline constexpr const char* kNoTeam = "- keine Mannschaft -";

// The home team name of a participant as the individual lists show it: kNoTeam without a matching team,
// and, where the caller asks, also for a matching team without a name.
std::string_view TeamText(const HomeTeamIndex& teams, const _ergdateilist& p, bool emptyNameIsNoTeam);

// The participants grouped by one of their numbers, each group in list order: by home-team number
// (stammmannschaft) for the members of a team, by start number (tlnr) for every participant of a number.
class ParticipantGroups {
 public:
  // numberOf reads the number a participant is grouped by (the fields are packed: no member pointers).
  ParticipantGroups(const Competition& competition, std::int32_t (*numberOf)(const _ergdateilist&));
  std::span<const _ergdateilist* const> Of(std::int32_t number) const;

 private:
  FirstByNumber group_;                        // number to its group
  std::vector<std::uint32_t> begin_;           // per group, with one more entry for the end
  std::vector<const _ergdateilist*> members_;  // the groups one after the other
};

// The members of every home-team number.
inline ParticipantGroups TeamMembers(const Competition& competition) {
  return ParticipantGroups(competition,
                           [](const _ergdateilist& p) -> std::int32_t { return p.stammmannschaft; });
}

// Every participant of a start number.
inline ParticipantGroups ParticipantsByStartNumber(const Competition& competition) {
  return ParticipantGroups(competition, [](const _ergdateilist& p) -> std::int32_t { return p.tlnr; });
}

}  // namespace wex
