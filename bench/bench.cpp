// Benchmark of one generation run on large synthetic competitions, from the database and from the legacy
// files, against the floor of reading the data and writing as many bytes as the run writes.
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "sample/tarvisco_writer.hpp"
#include "core/actionlist/action_list_file.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/actionlist/new_entry.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"

namespace {

namespace fs = std::filesystem;
using namespace wex;
using Seconds = std::chrono::duration<double>;

// A small deterministic generator: every machine benchmarks the same competitions.
class Dice {
 public:
  // Every value follows only from the seed, so two Dice with the same seed give the same sequence
  // of draws.
  explicit Dice(std::uint64_t seed) : state_(seed) {}
  int Between(int low, int high) {  // inclusive
    // Advances a 64-bit linear congruential state, with unsigned overflow wrapping modulo 2^64.
    // The draw uses the upper bits (shift by 33) because the low bits of such a generator repeat
    // with short periods. The modulo maps it into the inclusive range: Between(0, 15) takes the
    // value modulo 16 and adds 0.
    state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return low + static_cast<int>((state_ >> 33) % static_cast<std::uint64_t>(high - low + 1));
  }

 private:
  // Each draw changes this state, so adding, removing or reordering a draw shifts every later
  // value of the competition.
  std::uint64_t state_;
};

constexpr int kTargets = 10;  // 8 ring targets, then 2 divider targets
constexpr int kRingTargets = 8;
constexpr int kSeries = 4;  // series per target
constexpr int kClasses = 8;
constexpr int kTeamSize = 5;  // about five members per team

// Targets 2 and 5 are the ring targets with tenth scoring; BenchConfig and the result generator
// must agree on this choice.
bool IsTenthTarget(int t) { return t == 2 || t == 5; }

// Builds the fixed competition settings. The first eight targets are ring targets and the last two
// are divider targets (teiler 1, ew_sortierung 0). Every target gets kSeries series, the same
// footnote sign and 3 in mw_schuetzen.
_wettbewerbskonfig BenchConfig() {
  _wettbewerbskonfig k{};
  SetFieldText(k.veranstalter, "Bezirksschützenbund Oberland"_w);
  SetFieldText(k.wettbewerb1, "Bezirksmeisterschaft 2026");
  SetFieldText(k.wettbewerb2, "Luftdruckwaffen und Zimmerstutzen");
  SetFieldText(k.wettbewerb3, "Landesleistungszentrum, 9. bis 13. Dezember 2026");
  SetFieldText(k.zusatzfeld[0], "Jugend");
  SetFieldText(k.zusatzfeld[1], "Gastschütze"_w);
  const char* classes[kClasses] = {"Schützenklasse"_w, "Damenklasse",    "Jugendklasse",    "Juniorenklasse",
                                   "Altersklasse",     "Seniorenklasse", "Schülerklasse"_w, "Auflageklasse"};
  for (int i = 0; i < kClasses; ++i) SetFieldText(k.klassen[i], classes[i]);
  for (int t = 0; t < kTargets; ++t) {
    const bool divider = t >= kRingTargets;
    SetFieldText(k.scheiben[t].bezeichnung,
                 divider ? "Teiler " + std::to_string(t - kRingTargets + 1)
                         : "Ringscheibe " + std::to_string(t + 1) + (IsTenthTarget(t) ? " Zehntel" : ""));
    k.scheiben[t].teiler = divider ? 1 : 0;
    k.scheiben[t].zehntel = IsTenthTarget(t) ? 1 : 0;
    k.ew_vorgaben.ew_sortierung[t] = divider ? 0 : 1;
    k.ew_vorgaben.ew_anzahl[t] = kSeries;
    k.ew_vorgaben.ew_unmarkiert[t] = 2;
    k.ew_vorgaben.ew_zeichen[t] = '*';
    SetFieldText(k.ew_vorgaben.ew_fussnote[t], "* = außer Konkurrenz"_w);
    k.mw_vorgaben.mw_schuetzen[t] = 3;
  }
  SetFieldText(k.hinweistext, "Ergebnisse ohne Gewähr."_w);
  const char* disciplines[] = {"Luftgewehr", "Luftpistole", "Zimmerstutzen", "Lichtgewehr"};
  for (int i = 0; i < 4; ++i) SetFieldText(k.disziplinen[i], disciplines[i]);
  return k;
}

// Builds "Surname, First name" with the shared Dice: one in ten names gets a second surname joined
// by a hyphen, and one in twenty gets " jun.". A result may look like "Huber-Wagner, Lena jun.";
// the second surname can equal the first.
std::string RawName(Dice& dice) {
  static const std::array<const char*, 16> surnames = {
      "Huber",    "Müller"_w, "Schäfer"_w, "Wagner",  "Bauer",   "Maier",  "Gruber",    "Weiß"_w,
      "Köhler"_w, "Brandl",   "Zöllner"_w, "Fischer", "Steiner", "Wimmer", "Häusler"_w, "Lechner"};
  static const std::array<const char*, 16> firstNames = {
      "Josef",    "Anna",    "Lukas",   "Thomas", "Maria", "Andreas", "Sophie",   "Franz",
      "Jürgen"_w, "Theresa", "Michael", "Stefan", "Lena",  "Georg",   "Bärbel"_w, "Korbinian"};
  std::string name = surnames[static_cast<std::size_t>(dice.Between(0, 15))];
  if (dice.Between(0, 9) == 0)
    name += "-" + std::string(surnames[static_cast<std::size_t>(dice.Between(0, 15))]);
  name += ", ";
  name += firstNames[static_cast<std::size_t>(dice.Between(0, 15))];
  if (dice.Between(0, 19) == 0) name += " jun.";
  return name;
}

// Builds a repeatable competition of the given size. There are participants / 5 home teams, at
// least one: 500 gives 100 teams, 3 gives 1. The seed depends only on the size, so each size
// always yields the same data.
sample::CompetitionDescription BenchCompetition(int participants) {
  sample::CompetitionDescription d;
  d.config = BenchConfig();
  const int teams = std::max(1, participants / kTeamSize);
  for (int i = 1; i <= teams; ++i) d.homeTeams.push_back({i, "SG Oberland " + std::to_string(i)});
  // For 500 participants the seed is 500 * 7919 + 11 = 3959511.
  Dice dice(static_cast<std::uint64_t>(participants) * 7919u + 11u);
  for (int i = 0; i < participants; ++i) {
    sample::ParticipantDescription p;
    p.tlnr = i + 1;
    p.rawName = RawName(dice);
    // One in twenty participants has home team 0; the others get a team from 1 to teams.
    p.stammmannschaft = dice.Between(0, 19) == 0 ? 0 : dice.Between(1, teams);
    p.klasse = dice.Between(0, kClasses - 1);
    p.disziplin = dice.Between(0, 3);
    p.zusatz1 = dice.Between(0, 4) == 0 ? 1 : 0;
    p.zusatz2 = dice.Between(0, 9) == 0 ? 1 : 0;
    // About one in fifty participants keeps no series and no team results at all.
    if (dice.Between(0, 49) == 0) {  // registered, not yet shot
      d.participants.push_back(p);
      continue;
    }
    const int skill = dice.Between(0, 8);
    for (int t = 0; t < kTargets; ++t) {
      // One target in twenty-five per participant gets mark 0; the same mark goes on all four
      // series and on the team result of that target.
      const int mark = dice.Between(0, 24) == 0 ? 0 : 1;
      int sum = 0;
      for (int s = 0; s < kSeries; ++s) {
        int value = 0;
        // A higher skill (0 to 8) raises the ceiling of the random bonus on ring and tenth
        // targets. Caps keep a ring series at most 10000 and a tenth series at most 10900.
        if (t >= kRingTargets)
          value = dice.Between(50, 25000) * 10;  // divider 5.0 ... 2500.0
        else if (IsTenthTarget(t))
          value = std::min(1090, dice.Between(940, 1010) + dice.Between(0, skill * 8)) * 10;
        else
          value = std::min(100, dice.Between(85, 92) + dice.Between(0, skill)) * 100;
        sum += value;
        p.series.push_back({t, s, value, mark});
      }
      // Only ring targets get a team result: the sum loses its last two digits and is scaled by
      // 10. For series 9200, 9500, 9100 and 10000 the sum is 37800, then 378, then 3780.
      if (t < kRingTargets) p.teamResults.push_back({t, sum / 10 / 10 * 10, mark});
    }
    d.participants.push_back(p);
  }
  return d;
}

// Twenty HTML lists of every kind.
ActionList BenchActionList(const _wettbewerbskonfig& k, const _cnfdat& cnf) {
  ActionList list;
  int fileNumber = 0;
  // Creates one entry of the given kind that selects exactly the listed targets, in both selection
  // arrays, and all eight classes. Each adjust callback may be a different lambda, hence the
  // generic parameter.
  const auto add = [&](int art, std::initializer_list<int> targets, auto&& adjust) {
    _listdat e = MakeNewEntry(list, k, cnf);
    e.art = static_cast<std::int8_t>(art);
    for (auto& flag : e.scheibe_gewaehlt) flag = 0;
    for (auto& flag : e.scheibenliste_auswahl) flag = 0;  // a new entry lists every named target
    for (int t : targets) {
      e.scheibe_gewaehlt[t] = 1;
      e.scheibenliste_auswahl[t] = 1;
    }
    for (int c = 0; c < kClasses; ++c) e.klasse_gewaehlt[c] = 1;
    e.markiert = 1;
    e.format = 0;
    // The adjustments run before BuildAutomaticTexts, so the automatic texts are built from the
    // final settings of the entry.
    adjust(e);
    BuildAutomaticTexts(e, k);
    SetEntryFileName(
        e, platform::JoinPath(FieldText(cnf.ausgabepfad), "Liste" + std::to_string(++fileNumber) + ".html"));
    AppendEntry(list, e);
  };
  const auto none = [](_listdat&) {};
  // Kinds 0 to 5 each appear at least once; kinds 2 to 5 also combine ring, tenth and divider
  // targets.
  add(0, {0, 1, 8}, none);
  add(0, {2, 5, 9}, none);
  add(0, {3}, [](_listdat& e) {
    e.unsort_bereich = 1;
    e.unsort_von_startnr = 100;
    e.unsort_bis_startnr = 900;
  });
  add(1, {0}, [](_listdat& e) {
    e.btlg_mannschaften = 1;
    e.btlg_startnr = 1;
  });
  add(1, {0}, [](_listdat& e) { e.btlg_klassen = 1; });
  add(2, {0}, none);                                                          // ring sum of the four series
  add(2, {1}, [](_listdat& e) { e.ew_einstellungen.ew_sortierung[1] = 0; });  // best series
  add(2, {2}, [](_listdat& e) { e.ezw_std_startnr = 1; });                    // tenth scoring
  add(2, {8}, none);                                                          // divider
  add(2, {3, 4}, [](_listdat& e) {
    e.ezw_std_bereich = 1;
    e.ezw_std_zeilen_max = 100;
  });
  add(3, {0, 8}, none);
  add(3, {1, 9}, [](_listdat& e) {
    e.ew_einstellungen.ew_sortierung[1] = 0;
    e.ezw_alt_beginn = 1;
  });
  add(3, {2, 5, 8, 9}, [](_listdat& e) { e.ezw_alt_startnr = 1; });
  add(4, {0, 8}, none);
  add(4, {1, 2, 9}, [](_listdat& e) { e.ezw_dsb_startnr = 1; });
  add(4, {3, 8, 9}, [](_listdat& e) {
    e.ezw_dsb_bereich = 1;
    e.ezw_dsb_zeilen_max = 50;
  });
  add(5, {0}, [](_listdat& e) { e.mw_ausgabe = 0; });
  add(5, {1}, [](_listdat& e) { e.mw_ausgabe = 1; });
  add(5, {8}, [](_listdat& e) { e.mw_ausgabe = 2; });
  add(5, {2, 5}, [](_listdat& e) {
    e.mw_ausgabe = 1;
    e.mw_startnr = 1;
    e.mw_einstellungen.mw_zusatz[2][0].aktiv = 1;
    e.mw_einstellungen.mw_zusatz[2][0].max = 1;
  });
  return list;
}

// One prepared competition: start directory with settings and action list, data folder, output folder.
struct Setup {
  fs::path start;
  fs::path data;
  fs::path output;
  sample::DataSource source;
  int participants;
};

// Deletes the start directory first, so no output or settings from an earlier bench remain. Folder
// errors are only collected in ec; a folder that is missing shows up as a failed write later.
bool Prepare(Setup& s, const sample::CompetitionDescription& competition) {
  std::error_code ec;
  fs::remove_all(s.start, ec);
  fs::create_directories(s.data, ec);
  fs::create_directories(s.output, ec);
  if (!sample::WriteTarviscoFolder(competition, s.data.string(), s.source)) return false;
  _intdat intdat;
  // SetStartValues supplies the file names in intdat to which the action list and the
  // configuration are written below.
  SetStartValues(intdat, s.start.string());
  _cnfdat cnf{};
  ApplyConfigurationDefaults(cnf, intdat);
  SetDataFolder(cnf, s.data.string());
  SetOutputFolder(cnf, s.output.string());
  cnf.seitenkette = 1;
  cnf.auto_scroll = 1;
  cnf.auto_seitenwechsel = 1;
  const ActionList list = BenchActionList(competition.config, cnf);
  // The configuration is written only after the action list has been written, because && stops at
  // the first failure; the result is true only if both succeed.
  return WriteActionList(list, intdat.listenkennung, intdat.letzte_liste) &&
         WriteConfiguration(cnf, intdat.konfigurationsdatei);
}

struct RunResult {
  bool ok = false;
  double seconds = 0;
  double cpuSeconds = 0;  // user and system time
  long peakKilobytes = 0;
};

// Adds the user and system seconds and the microseconds separately. User 1 s 600000 µs plus system
// 0 s 500000 µs gives 1 + 1.1 = 2.1 s.
double CpuSeconds(const rusage& usage) {
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// This process's user and system time so far.
double OwnCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return CpuSeconds(usage);
}

// Runs "wexplakard-cli generate" in the start directory; wall time and the child's peak resident memory.
RunResult RunGenerate(const fs::path& cli, const fs::path& start) {
  RunResult result;
  const auto begin = std::chrono::steady_clock::now();
  // If fork fails, the result keeps ok false and zero times. The measured wall time includes fork,
  // exec and the wait.
  const pid_t pid = fork();
  if (pid < 0) return result;
  if (pid == 0) {
    // The child reports setup failures with 126 and a failed exec with 127, so both count as a
    // failed run. Its standard error goes to bench.err, which main prints when the warm-up run
    // fails.
    if (chdir(start.c_str()) != 0) _exit(126);
    if (!std::freopen("/dev/null", "w", stdout) || !std::freopen((start / "bench.err").c_str(), "w", stderr))
      _exit(126);
    // Each run gets the same fixed SOURCE_DATE_EPOCH in its environment.
    setenv("SOURCE_DATE_EPOCH", "1796799909", 1);
    execl(cli.c_str(), "wexplakard-cli", "generate", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  // wait4 returns the resource usage of this one child, so the CPU time and peak memory belong to
  // the generator and not to the bench.
  if (wait4(pid, &status, 0, &usage) != pid) return result;
  result.seconds = Seconds(std::chrono::steady_clock::now() - begin).count();
  result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  result.cpuSeconds = CpuSeconds(usage);
  result.peakKilobytes = usage.ru_maxrss;  // kilobytes on Linux
  return result;
}

struct FloorResult {
  double seconds = 0;
  double cpuSeconds = 0;
};

// The physical cost of a run: reading the competition once and writing as many bytes as the run wrote.
FloorResult Floor(const Setup& s, const fs::path& scratch) {
  const auto begin = std::chrono::steady_clock::now();
  const double cpuBegin = OwnCpuSeconds();
  std::size_t touched = 0;
  if (s.source == sample::DataSource::Database) {
    sqlite3* db = nullptr;
    sqlite3_open_v2((s.data / "tarvisco.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    for (const char* sql : {"SELECT * FROM Tln;", "SELECT * FROM TlnEergSerie;", "SELECT * FROM TlnMerg;",
                            "SELECT * FROM Stmsch;"}) {
      sqlite3_stmt* stmt = nullptr;
      sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
      while (sqlite3_step(stmt) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(stmt); ++c) {
          sqlite3_column_text(stmt, c);
          touched += static_cast<std::size_t>(sqlite3_column_bytes(stmt, c));
        }
      sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
  } else {
    for (const char* name : {"WEXINDEX.WID", "WEXTLERG.WID", "WEXSTMSC.WID"})
      touched += platform::ReadFileBytes((s.data / name).string()).value_or("").size();
  }
  touched += platform::ReadFileBytes((s.data / "WEXCONFG.WID").string()).value_or("").size();

  std::error_code ec;
  fs::create_directories(scratch, ec);
  int n = 0;
  for (const auto& e : fs::directory_iterator(s.output)) {
    const std::string bytes(static_cast<std::size_t>(e.file_size()), 'x');
    std::ofstream(scratch / ("f" + std::to_string(n++)), std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  // The time is taken before the scratch files are removed, so the removal is not part of the
  // floor.
  FloorResult result{Seconds(std::chrono::steady_clock::now() - begin).count(), OwnCpuSeconds() - cpuBegin};
  fs::remove_all(scratch, ec);
  // A negative floor then prints a ratio of 0.0, because the table computes a ratio only for a
  // positive floor.
  if (touched == 0) result.seconds = -result.seconds;  // the bytes read are used, so the reads stay
  return result;
}

// Sums only the top-level entries of the output folder, after the last measured run.
std::uintmax_t OutputBytes(const fs::path& output) {
  std::uintmax_t total = 0;
  for (const auto& e : fs::directory_iterator(output)) total += e.file_size();
  return total;
}

// The vector is taken by value, so sorting leaves the caller's data alone. {3, 1, 2} gives 2, {4,
// 1, 3, 2} gives (2 + 3) / 2 = 2.5, and an empty vector gives 0.
double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

struct Row {
  const char* source;
  int participants;
  double generate;
  double floor;
  double generateCpu;
  double floorCpu;
  long peakKilobytes;
  std::uintmax_t written;
};

// Keeps only sizes from 1 to 32767. "500,abc,0,40000,2000" becomes 500 and 2000, because atoi
// turns "abc" into 0.
std::vector<int> ParseSizes(const std::string& text) {
  std::vector<int> sizes;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ','))
    if (const int n = std::atoi(item.c_str()); n > 0 && n < 32768) sizes.push_back(n);
  return sizes;
}

int Usage() {
  std::cerr
      << "Usage: wexplakard-bench [--sizes 500,2000,8000] [--runs N] [--sources database,legacy]\n"
         "                        [--cli PATH] [--dir DIR]\n"
         "Generates synthetic competitions from the database and from the legacy files, runs\n"
         "'wexplakard-cli generate' on each N times (default 5) and prints the median time, the floor\n"
         "(reading the data once plus writing the bytes of the run), their ratio, the same in processor\n"
         "time (steadier on a busy machine) and the peak memory. --dir keeps the competitions there.\n";
  // Exit code 2 marks a usage error; main returns it for an unknown option, an option without a
  // value, or empty sizes or sources.
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes = {500, 2000, 8000};
  int runs = 5;
  fs::path cli = WEX_CLI_PATH;
  // The process id in the folder name keeps two benches from sharing a directory.
  fs::path dir = fs::temp_directory_path() / ("wexplakard-bench-" + std::to_string(getpid()));
  bool keep = false;
  std::vector<sample::DataSource> sources = {sample::DataSource::Database, sample::DataSource::LegacyFiles};
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // An option given as the last argument has no value and falls through to Usage.
    const bool hasValue = i + 1 < argc;
    if (a == "--sizes" && hasValue)
      sizes = ParseSizes(argv[++i]);
    else if (a == "--runs" && hasValue)
      runs = std::max(1, std::atoi(argv[++i]));
    else if (a == "--sources" && hasValue) {
      const std::string list = argv[++i];
      sources.clear();
      // Matching is by substring, so the order the user gives does not matter; database always
      // runs before legacy.
      if (list.find("database") != std::string::npos) sources.push_back(sample::DataSource::Database);
      if (list.find("legacy") != std::string::npos) sources.push_back(sample::DataSource::LegacyFiles);
    } else if (a == "--cli" && hasValue)
      cli = argv[++i];
    else if (a == "--dir" && hasValue) {
      dir = argv[++i];
      // A directory given by the user is kept after the bench.
      keep = true;
    } else
      return Usage();
  }
  if (sizes.empty() || sources.empty()) return Usage();

  std::vector<Row> rows;
  bool failed = false;
  for (const auto source : sources) {
    const char* sourceName = source == sample::DataSource::Database ? "database" : "legacy files";
    for (const int n : sizes) {
      Setup s;
      // Each source and size gets its own start directory, such as db-500 or legacy-8000.
      s.start = dir / ((source == sample::DataSource::Database ? "db-" : "legacy-") + std::to_string(n));
      s.data = s.start / "daten";
      s.output = s.start / "ausgabe";
      s.source = source;
      s.participants = n;
      // A failed preparation ends the whole bench with 1, while a failed generation only skips
      // that size.
      if (!Prepare(s, BenchCompetition(n))) {
        std::cerr << "cannot prepare " << s.start << '\n';
        return 1;
      }
      std::vector<double> times, floors, cpuTimes, floorCpuTimes;
      long peak = 0;
      // One run first, so that every measured run finds the same output folder and a warm file cache.
      const RunResult warm = RunGenerate(cli, s.start);
      if (!warm.ok) {
        std::cerr << sourceName << " " << n << ": generate failed: "
                  << platform::ReadFileBytes((s.start / "bench.err").string()).value_or("") << '\n';
        failed = true;
        // A skipped size leaves no row, so the growth table compares the sizes on either side of
        // it.
        continue;
      }
      for (int r = 0; r < runs; ++r) {
        const RunResult run = RunGenerate(cli, s.start);
        // A failed measured run still enters the medians but makes the exit code 1.
        if (!run.ok) failed = true;
        times.push_back(run.seconds);
        cpuTimes.push_back(run.cpuSeconds);
        peak = std::max(peak, run.peakKilobytes);
        // The floor is measured after each run, against the output that run just left; its scratch
        // folder lies inside the start directory.
        const FloorResult floor = Floor(s, s.start / "floor");
        floors.push_back(floor.seconds);
        floorCpuTimes.push_back(floor.cpuSeconds);
      }
      // The peak memory is the maximum over the measured runs, and the warm-up run is not
      // included.
      rows.push_back({sourceName, n, Median(times), Median(floors), Median(cpuTimes), Median(floorCpuTimes),
                      peak, OutputBytes(s.output)});
      std::fprintf(stderr, "%s %d: %.3f s\n", sourceName, n, rows.back().generate);
    }
  }
  if (!keep) {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }

  std::printf(
      "| source | participants | generate | floor | ratio | generate cpu | floor cpu | cpu ratio | written | "
      "peak memory |\n");
  std::printf("|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  // Written bytes are shown in units of 1e6; peak memory is the kilobytes divided by 1024.
  for (const Row& r : rows)
    std::printf("| %s | %d | %.3f s | %.3f s | %.1fx | %.3f s | %.3f s | %.1fx | %.1f MB | %.1f MB |\n",
                r.source, r.participants, r.generate, r.floor, r.floor > 0 ? r.generate / r.floor : 0.0,
                r.generateCpu, r.floorCpu, r.floorCpu > 0 ? r.generateCpu / r.floorCpu : 0.0,
                static_cast<double>(r.written) / 1e6, static_cast<double>(r.peakKilobytes) / 1024.0);
  // Growth between consecutive sizes of one source: time and memory per factor of participants.
  bool growthShown = false;
  // Rows are ordered by source, then by sizes as given, so only neighbours of the same source are
  // compared. With sizes given as "8000,500", the factor is 0.1x.
  for (std::size_t i = 1; i < rows.size(); ++i) {
    if (std::string(rows[i].source) != rows[i - 1].source) continue;
    if (!growthShown)
      std::printf(
          "\n| source | participants | factor | time factor | memory factor |\n|---|---|---:|---:|---:|\n");
    growthShown = true;
    std::printf("| %s | %d -> %d | %.1fx | %.2fx | %.2fx |\n", rows[i].source, rows[i - 1].participants,
                rows[i].participants, static_cast<double>(rows[i].participants) / rows[i - 1].participants,
                rows[i].generate / rows[i - 1].generate,
                static_cast<double>(rows[i].peakKilobytes) / static_cast<double>(rows[i - 1].peakKilobytes));
  }
  // Returns 1 if any warm-up or measured run failed, even though the table is still printed.
  return failed ? 1 : 0;
}
