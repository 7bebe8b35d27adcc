// Numbers in the dialogs' number edits: shown in decimal, read back with a fallback when there is none.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace wex::forms {

// The edit's number: decimal digits with an optional leading minus, blanks around them ignored; nothing
// when the edit holds no number (empty, other characters, or more digits than any field takes).
inline std::optional<long long> NumberFromText(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && text.front() == '-') {
    negative = true;
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > 12) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

// The edit's number, fallback when it holds none, then kept within lowest ... highest so that it fits the
// field it is stored in.
inline long long NumberOr(std::string_view text, long long fallback, long long lowest, long long highest) {
  return std::clamp(NumberFromText(text).value_or(fallback), lowest, highest);
}

inline std::string NumberText(long long value) { return std::to_string(value); }

// A radio group's item index from a stored value: values beyond the items choose the nearest item, so a
// group always shows a choice and stores one of its items back.
inline int RadioIndex(int value, int items) { return std::clamp(value, 0, items - 1); }

}  // namespace wex::forms
