// The records the ranking engines produce, and the sequences of the last computation.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace wex {

// The ranking values of a record: Slots slots, each 0 until it is set. A record of one target fills at
// most its 20 series and a few leading slots, so the first kInlineSlots live in the record itself; a
// record that gathers more (several targets in one record) keeps all its values in a block of its own.
// So a record stays small whatever it may hold, and a ranking of thousands of participants sorts and
// moves a few megabytes instead of hundreds.
template <int Slots>
class RankValues {
 public:
  static constexpr int kSlots = Slots;
  static constexpr int kInlineSlots = 24;  // 20 series and the leading slots of every ranking

  // Slot i (0 <= i < Slots); 0 unless it was set.
  std::int32_t operator[](int i) const { return i < HeldCount() ? HeldData()[i] : 0; }

  // Sets slot i (0 <= i < Slots).
  void Set(int i, std::int32_t value) { First(i + 1)[static_cast<std::size_t>(i)] = value; }

  // The first n slots (n <= Slots) for writing, e.g. to fill and then sort them together.
  std::span<std::int32_t> First(int n) {
    const std::size_t count = static_cast<std::size_t>(n);
    if (more_.empty() && count <= kInlineSlots) return {inline_, count};
    if (more_.empty()) {
      more_.resize(count);
      std::copy_n(inline_, kInlineSlots, more_.begin());
    } else if (more_.size() < count) {
      more_.resize(count);
    }
    return {more_.data(), count};
  }

  // The slots held, from slot 0 on (at least kInlineSlots); every slot beyond them is 0.
  std::span<const std::int32_t> Held() const { return {HeldData(), static_cast<std::size_t>(HeldCount())}; }

  // Equal in every slot, however many each holds.
  friend bool operator==(const RankValues& a, const RankValues& b) {
    const std::span<const std::int32_t> x = a.Held(), y = b.Held();
    const std::size_t common = std::min(x.size(), y.size());
    const auto zero = [](std::int32_t v) { return v == 0; };
    return std::equal(x.begin(), x.begin() + common, y.begin()) &&
           std::all_of(x.begin() + common, x.end(), zero) && std::all_of(y.begin() + common, y.end(), zero);
  }

 private:
  int HeldCount() const { return more_.empty() ? kInlineSlots : static_cast<int>(more_.size()); }
  const std::int32_t* HeldData() const { return more_.empty() ? inline_ : more_.data(); }

  std::int32_t inline_[kInlineSlots]{};
  std::vector<std::int32_t> more_;  // every slot held, once more than kInlineSlots are
};

// Individual ranking record: one per participant and selected target (standard), or per participant (DSB).
struct _sort_ew {
  std::int32_t startnr = 0;  // the participant's tlnr
  std::int8_t markiert = 0;  // copy of the block's result mark
  RankValues<400> werte;     // ranking values
};

// What EwRankBefore compares: mode 0 divider (smaller first), 1 best ring result, 2 ring sum.
struct EwRankingContext {
  int mode = 0;
  int compareWidth = 20;  // leading values compared in modes 0 and 1
  int sumCount = 0;       // N of the sum mode
};

// Element of the alternating ranking's combined sequence.
struct _sort_alt_ew_all {
  std::int32_t startnr = 0;
  RankValues<400> werte;
  std::uint8_t typ = 0;  // 0 ring element, 1 divider element
};

// A team member.
struct _ma_schuetze {
  std::int32_t startnr = 0;
  char name[30]{};
  float ergebnis = 0;  // tenths of a ring (ring target) or hundredths (divider target)
  std::uint8_t zusatz1 = 0;
  std::uint8_t zusatz2 = 0;
  std::uint8_t gewertet = 0;  // 1 = counts for the team sum
};

// A team of the team ranking.
struct _mannschaft {
  std::vector<_ma_schuetze> schuetzen;  // members with a valid value; counted members first
  char name[40]{};
  std::int32_t nummer = 0;
  float summe = 0;
  std::int32_t anzahl = 0;  // members with a valid value, counted or not
  std::int32_t bester = 0;  // value of the best member, truncated; 0 without members
};

// Participants per team number (participation statistics).
struct _mschbtlg {
  std::int32_t nummer = 0;
  std::int32_t anzahl = 0;
};

// One row of the team table of the HTML participation list: a member row when startnr >= 1.
struct _tabelle_statistik {
  std::string name;
  std::int32_t startnr = 0;
  std::int32_t anzahl = 0;
};

// The counts of one participation computation.
struct ParticipationCounts {
  std::int32_t disziplin_anzahl[10]{};
  std::int32_t klasse_anzahl[15]{};
  std::int32_t gesamt = 0;
  std::int32_t zusatz1_anzahl = 0;
  std::int32_t zusatz2_anzahl = 0;
};

// The sequences of the last computation; a computation replaces them, writers read them right after.
struct RankingState {
  std::vector<_sort_ew> ewSequence;  // standard and DSB ranking
  EwRankingContext ewContext;
  std::vector<_mannschaft> teamSequence;     // team ranking
  std::vector<_mschbtlg> teamParticipation;  // participation per team number, largest first
};

}  // namespace wex
