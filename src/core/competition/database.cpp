// Reading tarvisco.db in one read transaction, one pass per table; the database is never written or created.
#include "core/competition/database.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>

#include "core/competition/display_name.hpp"
#include "core/competition/lookup.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"

namespace wex {
namespace {

constexpr int kOpenAttempts = 3;
constexpr int kOpenRetryPause = 200;  // milliseconds

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

template <typename T>
T Truncated(int value) {
  return static_cast<T>(value);  // keeps the low bytes, as storing into a narrower field does
}

// One statement stepped row by row. Texts are read the way sqlite3_get_table hands them out: the value's
// text up to its first NUL; a NULL or a column past the last one is empty text.
class Statement {
 public:
  Statement(sqlite3* db, const char* sql) {
    ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK && stmt_ != nullptr;
    if (ok_) columns_ = sqlite3_column_count(stmt_);
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  // The next row; false at the end and on failure (then Succeeded() is false).
  bool Next() {
    if (!ok_) return false;
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) ok_ = false;
    return false;
  }
  bool Succeeded() const { return ok_; }

  int Type(int column) const {
    return column >= 0 && column < columns_ ? sqlite3_column_type(stmt_, column) : SQLITE_NULL;
  }

  std::string_view Text(int column) const {
    if (column < 0 || column >= columns_) return "";
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string_view(text) : std::string_view("");
  }

  // DecimalValue of the text; an integer is taken directly, with the same saturation.
  int Int(int column) const {
    if (Type(column) == SQLITE_INTEGER)
      return static_cast<int>(
          std::clamp<sqlite3_int64>(sqlite3_column_int64(stmt_, column), INT_MIN, INT_MAX));
    return DecimalValue(Text(column));
  }

  // The column's declared type, empty for an expression.
  std::string_view DeclaredType(int column) const {
    const char* type = column >= 0 && column < columns_ ? sqlite3_column_decltype(stmt_, column) : nullptr;
    return type ? std::string_view(type) : std::string_view();
  }

  sqlite3_int64 Int64(int column) const { return sqlite3_column_int64(stmt_, column); }
  double Real(int column) const { return sqlite3_column_double(stmt_, column); }

 private:
  sqlite3_stmt* stmt_ = nullptr;
  int columns_ = 0;
  bool ok_ = false;
};

bool ContainsNoCase(std::string_view text, std::string_view part) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::search(text.begin(), text.end(), part.begin(), part.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

// Which participant number a result row's Tlnr value equals, by the rules the per-participant statements
// "... WHERE Tlnr= \"n\"" compared with: a column of numeric affinity compares numerically with n, a
// text column compares the text "n", a column without affinity equals only the text "n".
class ParticipantKey {
 public:
  explicit ParticipantKey(std::string_view declaredType) {
    if (ContainsNoCase(declaredType, "int")) {
      numeric_ = true;
    } else if (ContainsNoCase(declaredType, "char") || ContainsNoCase(declaredType, "clob") ||
               ContainsNoCase(declaredType, "text")) {
      numeric_ = false;
    } else if (declaredType.empty() || ContainsNoCase(declaredType, "blob")) {
      numeric_ = false;
    } else {
      numeric_ = true;  // real or numeric affinity
    }
  }

  // The number, when the row's value equals one.
  std::optional<int> Of(const Statement& row, int column) const {
    const int type = row.Type(column);
    if (numeric_) {
      if (type == SQLITE_INTEGER) {
        const sqlite3_int64 v = row.Int64(column);
        if (v < INT_MIN || v > INT_MAX) return std::nullopt;
        return static_cast<int>(v);
      }
      if (type == SQLITE_FLOAT) {
        const double d = row.Real(column);
        if (!(d >= INT_MIN && d <= INT_MAX) || std::trunc(d) != d) return std::nullopt;
        return static_cast<int>(d);
      }
      return std::nullopt;  // text and blobs never equal a number
    }
    if (type != SQLITE_TEXT) return std::nullopt;
    return CanonicalNumber(row.Text(column));
  }

 private:
  // The number whose decimal text ("%d") is exactly text.
  static std::optional<int> CanonicalNumber(std::string_view text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    char canonical[16];
    const auto printed = std::to_chars(canonical, canonical + sizeof canonical, value);
    if (std::string_view(canonical, static_cast<std::size_t>(printed.ptr - canonical)) != text)
      return std::nullopt;
    return value;
  }

  bool numeric_ = true;
};

// The participants of each number, in list order; several participants may share one number.
class ParticipantsByNumber {
 public:
  explicit ParticipantsByNumber(std::size_t count)
      : first_(count), next_(count, kNone), last_(count, kNone) {}

  // Positions must come in ascending order.
  void Add(int number, std::uint32_t position) {
    std::uint32_t head = first_.Find(number);
    if (head == kNone) {
      first_.Add(number, position);
      head = position;
    } else {
      next_[last_[head]] = position;
    }
    last_[head] = position;
  }

  template <typename Visit>
  void ForEach(int number, Visit&& visit) const {
    for (std::uint32_t at = first_.Find(number); at != kNone; at = next_[at]) visit(at);
  }

 private:
  static constexpr std::uint32_t kNone = FirstByNumber::kNone;

  FirstByNumber first_;              // the first position of each number
  std::vector<std::uint32_t> next_;  // the next position of the same number
  std::vector<std::uint32_t> last_;  // for a first position: the last position of its number
};

// A read transaction that ends however the read ends.
class ReadTransaction {
 public:
  explicit ReadTransaction(sqlite3* db) : db_(db) {
    open_ = sqlite3_exec(db_, "BEGIN;", nullptr, nullptr, nullptr) == SQLITE_OK;
  }
  ~ReadTransaction() {
    if (open_) sqlite3_exec(db_, "ROLLBACK;", nullptr, nullptr, nullptr);
  }
  ReadTransaction(const ReadTransaction&) = delete;
  ReadTransaction& operator=(const ReadTransaction&) = delete;
  bool Open() const { return open_; }

 private:
  sqlite3* db_;
  bool open_ = false;
};

// A busy database is waited for with growing pauses, as SQLite's own busy timeout does.
constexpr int kBusyPauses[] = {1, 2, 5, 10, 15, 20, 25, 25, 25, 50, 50, 100};

}  // namespace

struct TarviscoDatabase::BusyWait {
  explicit BusyWait(platform::WaitClock& clock) : waits(clock) {}
  platform::WaitClock& waits;
  std::int64_t start = 0;

  static int OnBusy(void* self, int count) {
    auto& w = *static_cast<BusyWait*>(self);
    const std::int64_t waited = w.waits.ElapsedMilliseconds() - w.start;
    if (waited >= kDatabaseWaitMilliseconds) return 0;  // give up: the read fails as busy
    constexpr int kLast = static_cast<int>(std::size(kBusyPauses)) - 1;
    const int pause = kBusyPauses[std::clamp(count, 0, kLast)];
    w.waits.Pause(static_cast<int>(std::min<std::int64_t>(pause, kDatabaseWaitMilliseconds - waited)));
    return 1;
  }
};

bool DatabaseExists(const std::string& dataFolder) {
  return platform::CanOpenForReading(platform::JoinPath(dataFolder, kDatabaseFileName));
}

int DecimalValue(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > static_cast<long long>(INT_MAX) + 1) value = static_cast<long long>(INT_MAX) + 1;
  }
  if (negative) value = -value;
  if (value > INT_MAX) value = INT_MAX;
  return static_cast<int>(value);
}

std::string_view TextTable::Text(int row, int column) const {
  // An empty literal rather than a default view: its data pointer is never null.
  if (row < 0 || row >= rows_ || column < 0 || column >= columns_) return "";
  const auto& cell = cells_[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
                            static_cast<std::size_t>(column)];
  return cell ? std::string_view(*cell) : std::string_view("");
}

TarviscoDatabase::TarviscoDatabase(sqlite3* handle, platform::WaitClock& waits)
    : handle_(handle), busy_(std::make_unique<BusyWait>(waits)) {
  sqlite3_busy_handler(handle_, &BusyWait::OnBusy, busy_.get());
}

std::optional<TarviscoDatabase> TarviscoDatabase::OpenDatabase(const std::string& dataFolder,
                                                               platform::WaitClock& waits) {
  const std::string file = platform::JoinPath(dataFolder, kDatabaseFileName);
  if (!platform::FileExists(file)) return std::nullopt;
  return OpenWithRetries(file, waits);
}

std::optional<TarviscoDatabase> TarviscoDatabase::OpenWithRetries(const std::string& file,
                                                                  platform::WaitClock& waits) {
  // SQLite names files in UTF-8 on every system.
  const std::string name = Cp1252ToUtf8(file);
  for (int attempt = 0; attempt < kOpenAttempts; ++attempt) {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(name.c_str(), &handle, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK)
      return TarviscoDatabase(handle, waits);
    // A failed open still hands out a handle that must be released.
    sqlite3_close(handle);
    waits.Pause(kOpenRetryPause);
  }
  return std::nullopt;
}

TarviscoDatabase::TarviscoDatabase(TarviscoDatabase&& other) noexcept
    : handle_(other.handle_), busy_(std::move(other.busy_)) {
  other.handle_ = nullptr;
}

TarviscoDatabase& TarviscoDatabase::operator=(TarviscoDatabase&& other) noexcept {
  if (this != &other) {
    Close();
    handle_ = other.handle_;
    busy_ = std::move(other.busy_);
    other.handle_ = nullptr;
  }
  return *this;
}

TarviscoDatabase::~TarviscoDatabase() { Close(); }

void TarviscoDatabase::Close() {
  if (handle_) sqlite3_close(handle_);
  handle_ = nullptr;
}

void TarviscoDatabase::StartRead() {
  if (busy_) busy_->start = busy_->waits.ElapsedMilliseconds();
}

std::optional<TextTable> TarviscoDatabase::Query(const std::string& statement) {
  if (!handle_) return std::nullopt;
  StartRead();
  char** result = nullptr;
  int rows = 0, columns = 0;
  if (sqlite3_get_table(handle_, statement.c_str(), &result, &rows, &columns, nullptr) != SQLITE_OK) {
    sqlite3_free_table(result);
    return std::nullopt;
  }
  std::vector<std::optional<std::string>> cells;
  cells.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
  // The first row of the result holds the column names.
  for (int i = columns; i < (rows + 1) * columns; ++i) {
    if (result[i])
      cells.emplace_back(result[i]);
    else
      cells.emplace_back(std::nullopt);
  }
  sqlite3_free_table(result);
  return TextTable(rows, columns, std::move(cells));
}

bool ReadDatabase(Competition& competition, TarviscoDatabase& database, bool firstNameFirst) {
  if (!database.IsOpen()) return false;
  database.StartRead();
  sqlite3* db = database.handle_;
  std::vector<_ergdateilist> participants;
  std::vector<_stammmannschaften> homeTeams;
  bool complete = false;
  {
    // One state of the database for all four tables: Tarvisco cannot commit a write while it is open.
    ReadTransaction transaction(db);

    // The participant number each participant's result rows are selected by (before it is cut to 16 bits).
    std::vector<int> numbers;
    if (transaction.Open()) {
      Statement tln(db, "SELECT * FROM Tln ORDER BY Tlnr ASC;");
      while (tln.Next()) {
        const int number = tln.Int(0);
        _ergdateilist p{};
        p.tlnr = Truncated<std::int16_t>(number);
        // The number must stay positive in the record too, or the participant would be no participant.
        if (number <= 0 || p.tlnr <= 0) continue;
        SetFieldText(p.name, FormatDisplayName(firstNameFirst, tln.Text(2)));
        p.stammmannschaft = Truncated<std::int16_t>(tln.Int(3));
        p.disziplin = Truncated<std::uint8_t>(tln.Int(4));
        p.klasse = Truncated<std::int16_t>(tln.Int(5));
        p.zusatz1 = Truncated<std::uint8_t>(tln.Int(13));
        p.zusatz2 = Truncated<std::uint8_t>(tln.Int(14));
        participants.push_back(p);
        numbers.push_back(number);
      }
      complete = tln.Succeeded();
    }

    ParticipantsByNumber byNumber(participants.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) byNumber.Add(numbers[i], static_cast<std::uint32_t>(i));

    // Each result table in one pass, in its own order; column 0 is Tlnr, the table's columns follow.
    if (complete) {
      Statement series(db, "SELECT Tlnr, * FROM TlnEergSerie;");
      const ParticipantKey key(series.DeclaredType(0));
      while (series.Next()) {
        const auto number = key.Of(series, 0);
        if (!number) continue;
        const int t = series.Int(2), s = series.Int(3);
        if (t < 0 || t >= kTargetCount || s < 0 || s >= kSeriesCount) continue;
        const int value = series.Int(4);  // hundredths
        const auto mark = Truncated<std::uint8_t>(series.Int(5));
        byNumber.ForEach(*number, [&](std::uint32_t at) {
          auto& block = participants[at].ergebnisse[t];
          block.serie[s].ganz = Truncated<std::int16_t>(value / 100);
          block.serie[s].hundertstel = Truncated<std::int8_t>(value % 100);
          block.markiert = mark;  // the last row of a target wins
        });
      }
      complete = series.Succeeded();
    }
    if (complete) {
      Statement team(db, "SELECT Tlnr, * FROM TlnMerg;");
      const ParticipantKey key(team.DeclaredType(0));
      while (team.Next()) {
        const auto number = key.Of(team, 0);
        if (!number) continue;
        const int t = team.Int(2);
        if (t < 0 || t >= kTargetCount) continue;
        const auto tenths = Truncated<std::int16_t>(team.Int(3));  // already tenths
        const auto mark = Truncated<std::uint8_t>(team.Int(4));
        byNumber.ForEach(*number, [&](std::uint32_t at) {
          participants[at].ergebnisse[t].mannschaftsergebnis = tenths;
          participants[at].ergebnisse[t].mannschaftsergebnis_markiert = mark;
        });
      }
      complete = team.Succeeded();
    }
    if (complete) {
      Statement teams(db, "SELECT * FROM Stmsch;");
      while (teams.Next()) {
        const int number = teams.Int(0);
        _stammmannschaften home{};
        home.nummer = Truncated<std::int16_t>(number);
        if (number <= 0 || home.nummer <= 0) continue;
        SetFieldText(home.name, teams.Text(1));
        homeTeams.push_back(home);
      }
      complete = teams.Succeeded();
    }
  }
  database.Close();
  if (!complete) return false;
  competition.participants = std::move(participants);
  competition.homeTeams = std::move(homeTeams);
  return true;
}

}  // namespace wex
