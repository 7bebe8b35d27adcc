// Sorting large ranking records through their positions.
#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>
#include <vector>

namespace wex {

// The positions of the records in the order std::sort by less gives them: std::sort runs on the positions
// with the same comparisons, so records that compare equal end in exactly the order sorting the records
// themselves would give.
template <typename Record, typename Less>
std::vector<std::uint32_t> SortedOrder(const std::vector<Record>& records, Less less) {
  std::vector<std::uint32_t> order(records.size());
  std::iota(order.begin(), order.end(), std::uint32_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::uint32_t a, std::uint32_t b) { return less(records[a], records[b]); });
  return order;
}

// Puts the records into the order of their former positions, moving each record once.
template <typename Record>
void Reorder(std::vector<Record>& records, const std::vector<std::uint32_t>& order) {
  std::vector<Record> sorted;
  sorted.reserve(records.size());
  for (const std::uint32_t at : order) sorted.push_back(std::move(records[at]));
  records = std::move(sorted);
}

// Sorts records with std::sort by less, moving each record once.
template <typename Record, typename Less>
void SortRecords(std::vector<Record>& records, Less less) {
  Reorder(records, SortedOrder(records, less));
}

}  // namespace wex
