// Reading a real tarvisco.db: values, odd rows, tables that cannot be read, a busy database, read-only
// opening, and the one-pass reading against the per-participant statements on random databases.
#include "core/competition/database.hpp"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <random>

#include "core/competition/display_name.hpp"
#include "core/format.hpp"
#include "sample/tarvisco_writer.hpp"
#include "support/bytes.hpp"
#include "support/fakes.hpp"
#include "support/sample_competition.hpp"

namespace wex {
namespace {

// Runs SQL on a database file with a writing connection of the test's own.
void ExecSql(const std::filesystem::path& file, const std::string& sql) {
  // Opens the database with a read-write connection of the test's own, so it can create or change
  // the file.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  char* error = nullptr;
  // Wrapping the statements in BEGIN and COMMIT applies a multi-statement script as one
  // transaction.
  const int rc = sqlite3_exec(db, ("BEGIN;" + sql + "COMMIT;").c_str(), nullptr, nullptr, &error);
  // The message is copied before sqlite3_free releases it. The connection is closed before the
  // ASSERT, because a failing ASSERT returns from this function at once.
  const std::string message = error ? error : "";
  sqlite3_free(error);
  sqlite3_close(db);
  ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Returns an empty Competition when the folder's database cannot be opened. The EXPECT still fails
// the test in that case.
Competition ReadFolder(const test::TempDir& dir, bool firstNameFirst = false) {
  Competition c;
  auto db = TarviscoDatabase::OpenDatabase(dir.str());
  EXPECT_TRUE(db.has_value());
  if (db) ReadDatabase(c, *db, firstNameFirst);
  return c;
}

// The reading as it was before the one-pass reading: the participant table, then for every participant
// its own series and team-result statements, then the home teams; each statement as a whole text table.
// Kept here only, to show that the one pass gives the same participants.
Competition ReadPerParticipant(const std::filesystem::path& file, bool firstNameFirst) {
  sqlite3* db = nullptr;
  // Opened read-only, so this reference reading cannot change the random database before the
  // one-pass reading sees it.
  EXPECT_EQ(sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
  // sqlite3_get_table returns (rows+1)*columns pointers, with the column names in the first row.
  // The loop starts at index columns to skip that header. For 2 rows of 3 columns it takes
  // pointers 3 through 8. SQL NULL cells become nullopt.
  const auto query = [db](const std::string& sql) {
    char** result = nullptr;
    int rows = 0, columns = 0;
    EXPECT_EQ(sqlite3_get_table(db, sql.c_str(), &result, &rows, &columns, nullptr), SQLITE_OK) << sql;
    std::vector<std::optional<std::string>> cells;
    for (int i = columns; i < (rows + 1) * columns; ++i)
      cells.push_back(result[i] ? std::optional<std::string>(result[i]) : std::nullopt);
    sqlite3_free_table(result);
    return TextTable(rows, columns, std::move(cells));
  };
  Competition c;
  const TextTable tln = query("SELECT * FROM Tln ORDER BY Tlnr ASC;");
  for (int row = 0; row < tln.rows(); ++row) {
    // The number is checked both as an int and after the cut to 16 bits. So 40000, which is
    // negative in 16 bits, is skipped, and 65537 is kept as participant 1.
    const int number = tln.Int(row, 0);
    _ergdateilist p{};
    p.tlnr = static_cast<std::int16_t>(number);
    if (number <= 0 || p.tlnr <= 0) continue;
    SetFieldText(p.name, FormatDisplayName(firstNameFirst, tln.Text(row, 2)));
    p.stammmannschaft = static_cast<std::int16_t>(tln.Int(row, 3));
    p.disziplin = static_cast<std::uint8_t>(tln.Int(row, 4));
    p.klasse = static_cast<std::int16_t>(tln.Int(row, 5));
    p.zusatz1 = static_cast<std::uint8_t>(tln.Int(row, 13));
    p.zusatz2 = static_cast<std::uint8_t>(tln.Int(row, 14));
    // One statement per participant, with the number written inside quotes.
    const TextTable series = query(Sprintf("SELECT * FROM TlnEergSerie WHERE Tlnr= \"%d\";", number));
    for (int r = 0; r < series.rows(); ++r) {
      const int t = series.Int(r, 1), s = series.Int(r, 2);
      // Rows whose target or series lies outside the arrays are skipped, so no write goes past
      // ergebnisse or serie.
      if (t < 0 || t >= kTargetCount || s < 0 || s >= kSeriesCount) continue;
      const int value = series.Int(r, 3);
      // A value is split into whole units and hundredths: 9850 gives 98 and 50, and 10001 gives
      // 100 and 1.
      p.ergebnisse[t].serie[s].ganz = static_cast<std::int16_t>(value / 100);
      p.ergebnisse[t].serie[s].hundertstel = static_cast<std::int8_t>(value % 100);
      // markiert is overwritten for every row of a target, so the last row read for that target
      // decides it.
      p.ergebnisse[t].markiert = static_cast<std::uint8_t>(series.Int(r, 4));
    }
    const TextTable team = query(Sprintf("SELECT * FROM TlnMerg WHERE Tlnr= \"%d\";", number));
    for (int r = 0; r < team.rows(); ++r) {
      const int t = team.Int(r, 1);
      if (t < 0 || t >= kTargetCount) continue;
      // Team results are stored as read, with no split into whole and hundredths.
      p.ergebnisse[t].mannschaftsergebnis = static_cast<std::int16_t>(team.Int(r, 2));
      p.ergebnisse[t].mannschaftsergebnis_markiert = static_cast<std::uint8_t>(team.Int(r, 3));
    }
    c.participants.push_back(p);
  }
  // Home teams are read in stored order. Numbers that are 0 or negative, as an int or after the
  // cut to 16 bits, are skipped.
  const TextTable teams = query("SELECT * FROM Stmsch;");
  for (int row = 0; row < teams.rows(); ++row) {
    const int number = teams.Int(row, 0);
    _stammmannschaften home{};
    home.nummer = static_cast<std::int16_t>(number);
    if (number <= 0 || home.nummer <= 0) continue;
    SetFieldText(home.name, teams.Text(row, 1));
    c.homeTeams.push_back(home);
  }
  sqlite3_close(db);
  return c;
}

// A participant number as Tarvisco writes it, or now and then one that it should not: unknown, doubled,
// 0 or negative, beyond 16 bits, a real, a text, NULL.
std::string RandomNumber(std::mt19937& rng, int known) {
  // Nine cases of 20 produce odd values, each with chance 1/20. The default, 11/20, yields 1 to
  // known+3, so numbers above the known participants also occur.
  switch (std::uniform_int_distribution<int>(0, 19)(rng)) {
    case 0:
      return "NULL";
    case 1:
      return "'007'";
    case 2:
      return "' 8'";
    case 3:
      return "'9abc'";
    case 4:
      return "7.0";
    case 5:
      return "7.5";
    case 6:
      return std::to_string(65536 + std::uniform_int_distribution<int>(1, 3)(rng));
    case 7:
      return "-" + std::to_string(std::uniform_int_distribution<int>(0, 3)(rng));
    case 8:
      return "x'37'";  // a blob holding the text 7
    default:
      return std::to_string(std::uniform_int_distribution<int>(1, known + 3)(rng));
  }
}

// A random tarvisco.db in Tarvisco's layout; the Tlnr columns of the result tables take the given type.
void WriteRandomDatabase(const std::filesystem::path& file, std::uint32_t seed,
                         const std::string& numberType) {
  // A fixed seed makes each database reproducible, and the test's SCOPED_TRACE reports the seed on
  // failure.
  std::mt19937 rng(seed);
  const auto pick = [&rng](int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng); };
  const int known = pick(0, 12);
  std::string sql =
      "CREATE TABLE Tln (Tlnr INTEGER, Startnummer INTEGER, Name TEXT, Stammmannschaft INTEGER,"
      " Disziplin INTEGER, Klasse INTEGER, Geburtsjahr INTEGER, Geschlecht TEXT, Strasse TEXT, Ort TEXT,"
      " Telefon TEXT, Bemerkung TEXT, Status INTEGER, Zusatz1 INTEGER, Zusatz2 INTEGER);"
      "CREATE TABLE TlnEergSerie (Tlnr " +
      numberType +
      ", Scheibe INTEGER, Serie INTEGER, Wert INTEGER,"
      " Markiert INTEGER);"
      "CREATE TABLE TlnMerg (Tlnr " +
      numberType +
      ", Scheibe INTEGER, Ergebnis INTEGER, Markiert INTEGER);"
      "CREATE TABLE Stmsch (Nummer INTEGER, Name TEXT);";
  // The "NULL" entry is inserted unquoted as SQL NULL, and "" gives an empty name.
  const char* names[] = {"Huber, Josef", "Müller, Anna", "Dr., Schmid Eva", "Maier¹, Hans jun.", "", "NULL"};
  // Between 0 and known+4 participant rows, each with a random number, name, home team,
  // discipline, class and extras.
  for (int i = 0, n = pick(0, known + 4); i < n; ++i) {
    const std::string name = names[pick(0, 5)];
    sql += Sprintf("INSERT INTO Tln VALUES (%s, 0, %s, %d, %d, %d, 0, '', '', '', '', '', 0, %d, %d);",
                   RandomNumber(rng, known).c_str(), name == "NULL" ? "NULL" : ("'" + name + "'").c_str(),
                   pick(-1, 6), pick(0, 11), pick(-1, 16), pick(0, 2), pick(0, 1));
  }
  // The target is usually 0 to 2, but with chance 1/5 it is 45 to 51, crossing the upper end. The
  // series runs from -1 to 21 and the value from -50 to 11000, so the range checks are exercised.
  for (int i = 0, n = pick(0, 60); i < n; ++i)
    sql += Sprintf("INSERT INTO TlnEergSerie VALUES (%s, %d, %d, %d, %d);", RandomNumber(rng, known).c_str(),
                   pick(-1, 3) == 3 ? pick(45, 51) : pick(0, 2), pick(-1, 21), pick(-50, 11000), pick(0, 2));
  // Team-result targets run from -1 to 51, again crossing both ends.
  for (int i = 0, n = pick(0, 20); i < n; ++i)
    sql += Sprintf("INSERT INTO TlnMerg VALUES (%s, %d, %d, %d);", RandomNumber(rng, known).c_str(),
                   pick(-1, 51), pick(0, 1000), pick(0, 1));
  // Home team numbers from -1 to 6 may repeat or be skipped by the reader.
  for (int i = 0, n = pick(0, 4); i < n; ++i)
    sql += Sprintf("INSERT INTO Stmsch VALUES (%d, 'Team %d');", pick(-1, 6), i);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
  // No waiting for the disk: the file is thrown away after the comparison.
  const std::string all =
      "PRAGMA synchronous=OFF; PRAGMA journal_mode=MEMORY; BEGIN;" + Utf8ToCp1252(sql) + "COMMIT;";
  EXPECT_EQ(sqlite3_exec(db, all.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
}

// Three hundred seeds, with the Tlnr column type cycling through eight types by seed % 8. Every
// third seed reads names first-name-first.
TEST(database, one_pass_per_table_reads_what_the_per_participant_statements_read) {
  const std::string numberTypes[] = {"INTEGER", "INT", "NUMERIC", "REAL", "TEXT", "VARCHAR(10)", "BLOB", ""};
  for (std::uint32_t seed = 1; seed <= 300; ++seed) {
    SCOPED_TRACE(seed);
    test::TempDir dir;
    const auto file = dir / "tarvisco.db";
    WriteRandomDatabase(file, seed, numberTypes[seed % std::size(numberTypes)]);
    const bool firstNameFirst = seed % 3 == 0;
    const Competition expected = ReadPerParticipant(file, firstNameFirst);
    const Competition c = ReadFolder(dir, firstNameFirst);
    // Both readings must give the same participants and home teams.
    EXPECT_SAME_RECORDS(c.participants, expected.participants);
    EXPECT_SAME_RECORDS(c.homeTeams, expected.homeTeams);
  }
}

TEST(database, values_are_split_marks_follow_the_last_row_and_team_results_stay_tenths) {
  test::TempDir dir;
  sample::CompetitionDescription d;
  sample::ParticipantDescription p;
  p.tlnr = 7;
  p.rawName = "Huber, Josef";
  p.stammmannschaft = 2;
  p.disziplin = 2;
  p.klasse = 14;
  p.zusatz1 = 1;
  // Each series entry is target, series, value, mark. For example, {2, 0, 9850, 0} becomes
  // serie[0] of target 2 as 98 and 50.
  p.series = {{2, 0, 9850, 0}, {0, 0, 100, 1}, {0, 1, 99, 0}, {1, 3, 10001, 0}, {1, 4, 50, 1}};
  // Team result 953 for target 2 stays 953.
  p.teamResults = {{2, 953, 1}};
  sample::ParticipantDescription first;
  first.tlnr = 3;
  first.rawName = "Maier, Anna";
  sample::ParticipantDescription nobody;
  // A participant numbered 0 is dropped by the reader.
  nobody.tlnr = 0;
  nobody.rawName = "Niemand, Nie";
  // Stored as 7, 0, 3, but read back as 3 then 7, so participants come out ordered by number.
  d.participants = {p, nobody, first};  // stored out of order
  // Team 0 is dropped. The others keep their stored order, 4 then 2, and are not sorted.
  d.homeTeams = {{4, "SV Tell"}, {0, "Gast"}, {2, "SG Gröbenried"_w}};
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::Database));

  // firstNameFirst is true, so "Huber, Josef" is read as "Josef Huber".
  const Competition c = ReadFolder(dir, true);

  ASSERT_EQ(c.participants.size(), 2u);
  EXPECT_EQ(+c.participants[0].tlnr, 3);
  _ergdateilist huber{};
  huber.tlnr = 7;
  SetFieldText(huber.name, "Josef Huber");
  huber.stammmannschaft = 2;
  huber.disziplin = 2;
  huber.klasse = 14;
  huber.zusatz1 = 1;
  huber.ergebnisse[2].serie[0] = {98, 50};
  huber.ergebnisse[0].serie[0] = {1, 0};
  huber.ergebnisse[0].serie[1] = {0, 99};
  huber.ergebnisse[0].markiert = 0;  // rows marked 1, then 0
  huber.ergebnisse[1].serie[3] = {100, 1};
  huber.ergebnisse[1].serie[4] = {0, 50};
  huber.ergebnisse[1].markiert = 1;  // rows marked 0, then 1
  huber.ergebnisse[2].mannschaftsergebnis = 953;
  huber.ergebnisse[2].mannschaftsergebnis_markiert = 1;
  // The comparison is byte by byte, so every field not set here must read as zero.
  EXPECT_EQ(test::Bytes(c.participants[1]), test::Bytes(huber));

  ASSERT_EQ(c.homeTeams.size(), 2u);
  EXPECT_EQ(+c.homeTeams[0].nummer, 4);
  EXPECT_EQ(+c.homeTeams[1].nummer, 2);
  EXPECT_EQ(std::string(c.homeTeams[1].name), "SG Gröbenried"_w);
}

TEST(database, odd_rows_never_reach_past_the_record) {
  test::TempDir dir;
  sample::CompetitionDescription d;
  sample::ParticipantDescription p;
  p.tlnr = 1;
  // A 60-character surname is cut to the 29 bytes kept in the name field, so the first name is
  // lost.
  p.rawName = std::string(60, 'N') + ", Vorname";
  p.klasse = 99;      // no class: kept as loaded
  p.disziplin = 300;  // stored in a byte
  // Only {49, 19, 1234, 1} lies inside the arrays and becomes 12 and 34. Targets 50 and -1 and
  // series 20 and -1 are skipped.
  p.series = {{50, 0, 100, 1}, {-1, 0, 100, 1}, {0, 20, 100, 1}, {0, -1, 100, 1}, {49, 19, 1234, 1}};
  p.teamResults = {{50, 999, 1}, {-1, 999, 1}, {49, 5, 1}};
  d.participants = {p};
  d.homeTeams = {{1, std::string(60, 'T')}};
  ASSERT_TRUE(sample::WriteTarviscoFolder(d, dir.str(), sample::DataSource::Database));
  // Adds participant 2 with NULLs and extreme 64-bit values, the numbers 65537 and 40000, and home
  // teams with a NULL number and a NULL name.
  ExecSql(dir / "tarvisco.db",
          "INSERT INTO Tln (Tlnr, Name, Stammmannschaft, Klasse) VALUES (2, NULL, NULL, NULL);"
          "INSERT INTO TlnEergSerie VALUES (2, 0, 0, NULL, NULL);"
          "INSERT INTO TlnEergSerie VALUES (2, NULL, NULL, 9223372036854775807, 1);"
          "INSERT INTO TlnMerg VALUES (2, 1, -9223372036854775808, NULL);"
          "INSERT INTO Tln (Tlnr, Name) VALUES (65537, 'Gross, Zahl');"    // 1 in 16 bits
          "INSERT INTO Tln (Tlnr, Name) VALUES (40000, 'Negativ, In16');"  // negative in 16 bits: skipped
          "INSERT INTO Stmsch VALUES (NULL, 'Ohne'), (3, NULL);");

  const Competition c = ReadFolder(dir);

  // The three participants are 1, 2, and 65537 read as 1. The one numbered 40000 is skipped.
  ASSERT_EQ(c.participants.size(), 3u);
  _ergdateilist first{};
  first.tlnr = 1;
  SetFieldText(first.name, std::string(29, 'N'));
  first.klasse = 99;
  // The class is kept as loaded, and 300 stored in a byte leaves 44. Neither matches a slot, so
  // both slot lookups return -1.
  first.disziplin = static_cast<std::uint8_t>(300);
  first.ergebnisse[49].serie[19] = {12, 34};
  first.ergebnisse[49].markiert = 1;
  first.ergebnisse[49].mannschaftsergebnis = 5;
  first.ergebnisse[49].mannschaftsergebnis_markiert = 1;
  EXPECT_EQ(test::Bytes(c.participants[0]), test::Bytes(first));
  EXPECT_EQ(ClassSlot(c.participants[0]), -1);
  EXPECT_EQ(DisciplineSlot(c.participants[0]), -1);

  // NULLs read as 0 and empty text; a huge value saturates, then is cut to the field.
  _ergdateilist second{};
  second.tlnr = 2;
  // INT64_MAX saturates to INT_MAX, 2147483647. Dividing by 100 gives 21474836, cut to 16 bits for
  // ganz, and the remainder 47 becomes the hundredths.
  second.ergebnisse[0].serie[0] = {static_cast<std::int16_t>(INT_MAX / 100), 47};
  second.ergebnisse[0].markiert = 1;
  // INT64_MIN saturates to INT_MIN, whose low 16 bits are all zero.
  second.ergebnisse[1].mannschaftsergebnis = static_cast<std::int16_t>(INT_MIN);
  EXPECT_EQ(test::Bytes(c.participants[1]), test::Bytes(second));

  EXPECT_EQ(+c.participants[2].tlnr, 1);  // 65537 in 16 bits
  EXPECT_EQ(std::string(c.participants[2].name), "Gross Zahl");

  ASSERT_EQ(c.homeTeams.size(), 2u);
  // A 60-character team name is cut to the 39 bytes of the field.
  EXPECT_EQ(std::string(c.homeTeams[0].name), std::string(39, 'T'));
  EXPECT_EQ(+c.homeTeams[1].nummer, 3);
  // The team with a NULL number is dropped, and the NULL name reads as empty.
  EXPECT_EQ(std::string(c.homeTeams[1].name), "");
}

TEST(database, missing_columns_read_as_zero_and_empty) {
  test::TempDir dir;
  const auto file = dir / "tarvisco.db";
  // Each table has only its leading columns. The reading must not fail and must fill the absent
  // fields with zero or empty text.
  ExecSql(file,
          "CREATE TABLE Tln (Tlnr INTEGER, Startnummer INTEGER, Name TEXT);"
          "CREATE TABLE TlnEergSerie (Tlnr INTEGER, Scheibe INTEGER, Serie INTEGER);"
          "CREATE TABLE TlnMerg (Tlnr INTEGER, Scheibe INTEGER);"
          "CREATE TABLE Stmsch (Nummer INTEGER);"
          "INSERT INTO Tln VALUES (5, 5, 'Kurz, Karl');"
          "INSERT INTO TlnEergSerie VALUES (5, 3, 2);"
          "INSERT INTO TlnMerg VALUES (5, 3);"
          "INSERT INTO Stmsch VALUES (9);");

  const Competition c = ReadFolder(dir);

  ASSERT_EQ(c.participants.size(), 1u);
  _ergdateilist expected{};
  expected.tlnr = 5;
  SetFieldText(expected.name, "Kurz Karl");
  EXPECT_EQ(test::Bytes(c.participants[0]), test::Bytes(expected));
  ASSERT_EQ(c.homeTeams.size(), 1u);
  EXPECT_EQ(+c.homeTeams[0].nummer, 9);
  EXPECT_EQ(std::string(c.homeTeams[0].name), "");
}

// DecimalValue skips leading spaces, takes an optional sign, then reads digits up to the first
// non-digit, clamping to the int range. So "1.5e3" gives 1, "- 5" gives 0, and "2147483648" gives
// INT_MAX.
TEST(database, decimal_conversion_takes_leading_digits_and_saturates) {
  const struct {
    const char* text;
    int value;
  } cases[] = {
      {"9850", 9850},
      {"  12abc", 12},
      {"abc", 0},
      {"", 0},
      {"-5", -5},
      {"+7", 7},
      {"1.5e3", 1},
      {"2147483647", INT_MAX},
      {"2147483648", INT_MAX},
      {"99999999999999999999999", INT_MAX},
      {"-2147483648", INT_MIN},
      {"-99999999999999999999999", INT_MIN},
      {"- 5", 0},
  };
  for (const auto& c : cases) EXPECT_EQ(DecimalValue(c.text), c.value) << c.text;
}

TEST(database, a_table_that_cannot_be_read_fails_the_whole_read_and_keeps_the_lists) {
  test::TempDir dir;
  const auto file = dir / "tarvisco.db";
  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), dir.str(), sample::DataSource::Database));
  // A successful first reading fills c. Each later failing reading must leave exactly this state.
  Competition c = ReadFolder(dir);
  ASSERT_EQ(c.participants.size(), 3u);
  const Competition before = c;

  const struct {
    const char* what;
    const char* damage;
  } cases[] = {
      // Reading participant 2's team results fails (an integer overflow inside a view).
      {"one failing row",
       "ALTER TABLE TlnMerg RENAME TO TlnMergDaten;"
       "CREATE VIEW TlnMerg AS SELECT Tlnr, Scheibe,"
       " CASE WHEN Tlnr = 2 THEN abs(-9223372036854775807 - 1) ELSE Ergebnis END, Markiert FROM "
       "TlnMergDaten;"},
      {"no series table",
       "DROP VIEW TlnMerg; ALTER TABLE TlnMergDaten RENAME TO TlnMerg; DROP TABLE TlnEergSerie;"},
      {"no team-result table either", "DROP TABLE TlnMerg;"},
      {"no home-team table either", "DROP TABLE Stmsch;"},
  };
  // The damage accumulates from case to case. The second case turns the view back into the table
  // and then drops the series table. Each later case removes one more table. Every reading must
  // return false, close the connection, and keep c's lists unchanged.
  for (const auto& k : cases) {
    ExecSql(file, k.damage);
    auto db = TarviscoDatabase::OpenDatabase(dir.str());
    ASSERT_TRUE(db.has_value()) << k.what;
    EXPECT_FALSE(ReadDatabase(c, *db, false)) << k.what;
    EXPECT_FALSE(db->IsOpen()) << k.what;
    EXPECT_SAME_RECORDS(c.participants, before.participants);
    EXPECT_SAME_RECORDS(c.homeTeams, before.homeTeams);
  }
}

// Tarvisco holding the database exclusively, as while it writes: a read waits for it on the wait clock.
class BusyDatabase : public ::testing::Test {
 protected:
  // The writer's exclusive transaction keeps the test's reads waiting until it commits.
  void SetUp() override {
    ASSERT_TRUE(
        sample::WriteTarviscoFolder(test::SampleDescription(), dir.str(), sample::DataSource::Database));
    ASSERT_EQ(sqlite3_open((dir / "tarvisco.db").string().c_str(), &writer), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  }
  // Closing the writer ends any transaction still open, so the next test starts without the lock.
  void TearDown() override { sqlite3_close(writer); }

  // Tarvisco's write ends once the wait has lasted this long.
  void ReleaseAfter(std::int64_t milliseconds) {
    // The fake clock calls onPause on every pause. Once the time since this call reaches the given
    // milliseconds, the writer commits and releases the lock.
    const std::int64_t start = waits.now;
    waits.onPause = [this, start, milliseconds](std::int64_t now) {
      if (now - start >= milliseconds && writer != nullptr)
        sqlite3_exec(writer, "COMMIT;", nullptr, nullptr, nullptr);
    };
  }

  test::TempDir dir;
  test::FakeWaitClock waits;
  sqlite3* writer = nullptr;
};

TEST_F(BusyDatabase, a_write_shorter_than_the_wait_is_waited_for) {
  ReleaseAfter(1200);
  auto db = TarviscoDatabase::OpenDatabase(dir.str(), waits);
  ASSERT_TRUE(db.has_value());
  Competition c;
  EXPECT_TRUE(ReadDatabase(c, *db, false));
  EXPECT_EQ(c.participants.size(), 3u);
  EXPECT_EQ(c.homeTeams.size(), 2u);
  // Paused at least the 1200 ms the writer held on, and less than 1400 ms. So the read resumes
  // within 200 ms of the release.
  EXPECT_GE(waits.paused, 1200);
  EXPECT_LT(waits.paused, 1400);
}

TEST_F(BusyDatabase, a_write_longer_than_the_wait_fails_the_read_after_about_five_seconds) {
  Competition c;
  // A participant set in advance shows that a failed reading keeps the list as it was.
  c.participants.resize(1);
  c.participants[0].tlnr = 9;
  auto db = TarviscoDatabase::OpenDatabase(dir.str(), waits);
  ASSERT_TRUE(db.has_value());
  EXPECT_FALSE(ReadDatabase(c, *db, false));
  // The read gives up after waiting exactly the configured limit.
  EXPECT_EQ(waits.paused, kDatabaseWaitMilliseconds);
  ASSERT_EQ(c.participants.size(), 1u);
  EXPECT_EQ(+c.participants[0].tlnr, 9);
  EXPECT_TRUE(c.homeTeams.empty());
  // Tarvisco's write is not disturbed: it still commits.
  EXPECT_EQ(sqlite3_exec(writer, "INSERT INTO Stmsch VALUES (9, 'Neu'); COMMIT;", nullptr, nullptr, nullptr),
            SQLITE_OK);

  // A single statement waits the same way.
  ASSERT_EQ(sqlite3_exec(writer, "BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
  db = TarviscoDatabase::OpenDatabase(dir.str(), waits);
  ASSERT_TRUE(db.has_value());
  // The pause total is reset so that only the single Query's wait is measured.
  waits.paused = 0;
  EXPECT_FALSE(db->Query("SELECT * FROM Stmsch;").has_value());
  EXPECT_EQ(waits.paused, kDatabaseWaitMilliseconds);
  ReleaseAfter(300);
  const auto teams = db->Query("SELECT * FROM Stmsch;");
  ASSERT_TRUE(teams.has_value());
  // Three rows: the sample's two home teams plus 'Neu', which was committed above.
  EXPECT_EQ(teams->rows(), 3);
}

TEST(database, opening_never_creates_or_writes_the_database) {
  test::TempDir dir;
  const auto file = dir / "tarvisco.db";
  test::FakeWaitClock waits;
  EXPECT_FALSE(DatabaseExists(dir.str()));
  // With no file present, opening fails at once without any pause.
  EXPECT_FALSE(TarviscoDatabase::OpenDatabase(dir.str(), waits).has_value());
  EXPECT_EQ(waits.pauses, 0);

  // A file that vanished after the existence test: three attempts, 200 ms after each, nothing created.
  EXPECT_FALSE(TarviscoDatabase::OpenWithRetries(file.string(), waits).has_value());
  EXPECT_EQ(waits.pauses, 3);
  EXPECT_EQ(waits.paused, 600);
  EXPECT_FALSE(std::filesystem::exists(file));

  ASSERT_TRUE(
      sample::WriteTarviscoFolder(test::SampleDescription(), dir.str(), sample::DataSource::Database));
  EXPECT_TRUE(DatabaseExists(dir.str()));
  const std::string before = test::ReadAll(file);
  auto db = TarviscoDatabase::OpenDatabase(dir.str());
  ASSERT_TRUE(db.has_value());
  // The connection is read-only, so the INSERT fails, and the table still holds the sample's two
  // teams.
  EXPECT_FALSE(db->Query("INSERT INTO Stmsch VALUES (99, 'Eindringling');").has_value());
  const auto teams = db->Query("SELECT * FROM Stmsch;");
  ASSERT_TRUE(teams.has_value());
  EXPECT_EQ(teams->rows(), 2);
  db->Close();
  // After Close, every query fails.
  EXPECT_FALSE(db->Query("SELECT * FROM Stmsch;").has_value());
  // The file's bytes are unchanged after opening, the refused write, and the read.
  EXPECT_EQ(test::ReadAll(file), before);
}

}  // namespace
}  // namespace wex
