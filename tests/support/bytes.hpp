// Byte images for the tests: stored records, little-endian integers and texts at their file offsets.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <string_view>

namespace wex::test {

// A record as the bytes it is stored as.
template <typename Record>
std::string Bytes(const Record& record) {
  return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

// The low width bytes of value, least significant first, as files store integers.
inline std::string LittleEndian(std::int64_t value, std::size_t width) {
  std::string out;
  for (std::size_t i = 0; i < width; ++i)
    out += static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFFu);
  return out;
}

// int16 values one after the other.
inline std::string Int16Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += LittleEndian(v, 2);
  return out;
}

// Puts value at offset as width little-endian bytes.
inline void PutInt(std::string& bytes, std::size_t offset, std::int64_t value, std::size_t width) {
  bytes.replace(offset, width, LittleEndian(value, width));
}

// Puts a NUL-terminated text at offset; the bytes after its NUL stay.
inline void PutText(std::string& bytes, std::size_t offset, std::string_view text) {
  bytes.replace(offset, text.size() + 1, std::string(text) + '\0');
}

// Every byte different from its neighbours and none zero, so a shifted, dropped or cleared byte shows.
inline std::string PatternBytes(std::size_t size, int seed) {
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(seed)) % 251 + 1);
  return bytes;
}

// A record whose every byte, the uninterpreted ones included, is PatternBytes of the seed.
template <typename Record>
Record PatternRecord(int seed) {
  Record record;
  std::memcpy(static_cast<void*>(&record), PatternBytes(sizeof record, seed).data(), sizeof record);
  return record;
}

// Records equal byte for byte (gtest shows the differing bytes).
#define EXPECT_SAME_RECORDS(a, b)                                                             \
  do {                                                                                        \
    ASSERT_EQ((a).size(), (b).size());                                                        \
    for (std::size_t i_ = 0; i_ < (a).size(); ++i_)                                           \
      EXPECT_EQ(::wex::test::Bytes((a)[i_]), ::wex::test::Bytes((b)[i_])) << "record " << i_; \
  } while (0)

}  // namespace wex::test
