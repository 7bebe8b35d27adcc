// Positions by number: the first position of every number, whatever the numbers look like.
#include "core/competition/lookup.hpp"

#include <gtest/gtest.h>

#include <map>

namespace wex {
namespace {

TEST(first_by_number, keeps_the_first_position_of_every_number_through_any_growth) {
  FirstByNumber first;  // no size given: the table grows as numbers come
  std::map<std::int32_t, std::uint32_t> expected;
  std::uint32_t position = 0;
  // Numbers alike in their low bits, negative ones, the extremes, and every number twice.
  for (int round = 0; round < 2; ++round) {
    for (std::int32_t n : {0, -1, INT32_MIN, INT32_MAX, 7}) {
      first.Add(n, position);
      expected.try_emplace(n, position++);
    }
    for (std::int32_t n = -5000; n <= 5000; n += 1024) {
      first.Add(n, position);
      expected.try_emplace(n, position++);
    }
    for (std::int32_t n = 1; n <= 3000; ++n) {
      first.Add(n * 65536, position);
      expected.try_emplace(n * 65536, position++);
    }
  }
  for (const auto& [number, at] : expected) EXPECT_EQ(first.Find(number), at) << number;
  EXPECT_EQ(first.Find(12345), FirstByNumber::kNone);
  EXPECT_EQ(first.Find(-2), FirstByNumber::kNone);
  EXPECT_EQ(FirstByNumber(100).Find(0), FirstByNumber::kNone);
}

}  // namespace
}  // namespace wex
