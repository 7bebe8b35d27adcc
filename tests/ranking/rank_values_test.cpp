// The ranking values of a record: every slot reads 0 until set, whether it lives in the record or beyond.
#include <gtest/gtest.h>

#include "core/ranking/records.hpp"

namespace wex {
namespace {

using Values = RankValues<150>;

TEST(rank_values, slots_beyond_the_record_keep_every_value_and_read_zero_until_set) {
  Values v;
  v.Set(0, 7);
  v.Set(Values::kInlineSlots - 1, 8);
  EXPECT_EQ(v.Held().size(), static_cast<std::size_t>(Values::kInlineSlots));

  v.Set(Values::kInlineSlots + 5, 9);  // moves every value to a block of its own
  EXPECT_EQ(v[0], 7);
  EXPECT_EQ(v[Values::kInlineSlots - 1], 8);
  EXPECT_EQ(v[Values::kInlineSlots], 0);
  EXPECT_EQ(v[Values::kInlineSlots + 5], 9);
  EXPECT_EQ(v[149], 0);

  v.Set(149, 10);
  EXPECT_EQ(v[149], 10);
  EXPECT_EQ(v[Values::kInlineSlots + 5], 9);
}

TEST(rank_values, equal_in_every_slot_whatever_each_holds_and_copies_are_independent) {
  Values inlineOnly, spilled;
  inlineOnly.Set(3, 950);
  spilled.Set(3, 950);
  spilled.Set(100, 1);
  EXPECT_FALSE(inlineOnly == spilled);
  spilled.Set(100, 0);  // still holds 101 slots, all beyond slot 3 zero
  EXPECT_TRUE(inlineOnly == spilled);
  EXPECT_TRUE(spilled == inlineOnly);

  Values copy = spilled;
  copy.Set(50, 4);
  EXPECT_EQ(spilled[50], 0);
  EXPECT_EQ(copy[50], 4);
  EXPECT_FALSE(copy == spilled);

  std::span<std::int32_t> first = copy.First(4);
  first[1] = 2;
  EXPECT_EQ(copy[1], 2);
  EXPECT_EQ(copy[3], 950);
}

}  // namespace
}  // namespace wex
