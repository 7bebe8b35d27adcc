// Tarvisco's database tarvisco.db: opening it read-only and reading the competition from it.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/competition/model.hpp"
#include "core/platform/wait_clock.hpp"

struct sqlite3;

namespace wex {

inline constexpr char kDatabaseFileName[] = "tarvisco.db";

// How long one read waits in all for Tarvisco to finish writing the database before it gives up.
inline constexpr int kDatabaseWaitMilliseconds = 5000;

// True when tarvisco.db in dataFolder can be opened for reading (it is closed again at once).
bool DatabaseExists(const std::string& dataFolder);

// C-style decimal conversion of a database text: leading blanks, an optional sign, then digits; anything
// else gives 0. Numbers beyond the int range saturate at its ends instead of overflowing.
int DecimalValue(std::string_view text);

// A whole statement result as texts, the way sqlite3_get_table delivers it (column names left out).
// Reading past the last column, or a NULL, gives empty text and 0.
class TextTable {
 public:
  TextTable(int rows, int columns, std::vector<std::optional<std::string>> cells)
      : rows_(rows), columns_(columns), cells_(std::move(cells)) {}
  int rows() const { return rows_; }
  int columns() const { return columns_; }
  std::string_view Text(int row, int column) const;
  int Int(int row, int column) const { return DecimalValue(Text(row, column)); }

 private:
  int rows_;
  int columns_;
  std::vector<std::optional<std::string>> cells_;  // data rows only, row by row
};

// One read-only connection to tarvisco.db; closed when it goes out of scope (or by Close()). While
// Tarvisco writes, a read waits for it through the wait clock, up to kDatabaseWaitMilliseconds in all.
class TarviscoDatabase {
 public:
  // Nothing at once when the file does not exist (nothing is ever created); otherwise up to 3 attempts,
  // pausing 200 ms after each failed one (after the third too).
  static std::optional<TarviscoDatabase> OpenDatabase(
      const std::string& dataFolder, platform::WaitClock& waits = platform::SystemWaitClock());

  // The attempts of OpenDatabase without the existence test, for the file named by field text: a file
  // that vanished meanwhile is not created, since the connection is read-only.
  static std::optional<TarviscoDatabase> OpenWithRetries(
      const std::string& file, platform::WaitClock& waits = platform::SystemWaitClock());

  TarviscoDatabase(TarviscoDatabase&& other) noexcept;
  TarviscoDatabase& operator=(TarviscoDatabase&& other) noexcept;
  TarviscoDatabase(const TarviscoDatabase&) = delete;
  TarviscoDatabase& operator=(const TarviscoDatabase&) = delete;
  ~TarviscoDatabase();

  // Runs one statement; nothing when it fails, when the database stays busy beyond the wait, or when the
  // connection is closed.
  std::optional<TextTable> Query(const std::string& statement);

  void Close();
  bool IsOpen() const { return handle_ != nullptr; }

 private:
  struct BusyWait;
  TarviscoDatabase(sqlite3* handle, platform::WaitClock& waits);
  // A new budget for the waits of the next read.
  void StartRead();

  sqlite3* handle_;
  std::unique_ptr<BusyWait> busy_;  // the busy handler's state; its address stays when the object moves

  friend bool ReadDatabase(Competition& competition, TarviscoDatabase& database, bool firstNameFirst);
};

// Reads the participants (ascending number) with their results and the home teams in one read
// transaction, so that every table shows the same state of the database, and closes the connection.
// Each table is read in one pass; result rows reach their participants in the table's own order, the
// last row of a series or target winning. True only when everything was read: then the participant and
// home-team lists are replaced. False when the database stayed busy beyond the wait or a table cannot be
// read; the lists are then left as they were, since a load never takes part of the data. Rows naming a
// target outside 0 ... 49 or a series outside 0 ... 19 are skipped; klasse and disziplin are kept as they
// come (see ClassSlot, DisciplineSlot).
bool ReadDatabase(Competition& competition, TarviscoDatabase& database, bool firstNameFirst);

}  // namespace wex
