// The rules of the team ranking settings dialog, and the host-team choice read from the data folder.
#include "core/forms/team_settings_form.hpp"

#include <algorithm>
#include <utility>

#include "core/competition/database.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/competition/legacy_files.hpp"
#include "core/forms/number_text.hpp"
#include "core/platform/files.hpp"

namespace wex::forms {
namespace {

// Windows-1252 lower case: A-Z, the accented capitals and the four capitals of the 0x80 row.
char LowerCp1252(char c) {
  // Capitals move up by 0x20, as 'A' 0x41 to 'a' 0x61 or 0xC0 to 0xE0. 0xD7 is skipped inside that
  // range and 0xDF lies above it, so both stay as they are. The 0x80-row capitals take a 0x10 step
  // instead, as Š 0x8A to 0x9A.
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) return static_cast<char>(b + 0x20);
  switch (b) {
    case 0x8A:  // Š
    case 0x8C:  // Œ
    case 0x8E:  // Ž
      return static_cast<char>(b + 0x10);
    case 0x9F:  // Ÿ
      return static_cast<char>(0xFF);
    default:
      return c;
  }
}

// Gives a lowered copy that serves only as a sort key, so the names shown keep their own case.
std::string Lower(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(), LowerCp1252);
  return out;
}

// Column 0 of each row is taken as the team number and column 1 as its name. Rows numbered 0 are
// skipped, and a failed query leaves the list empty.
std::vector<_stmschlist> FromDatabase(TarviscoDatabase& database) {
  std::vector<_stmschlist> teams;
  if (const auto table = database.Query("SELECT * FROM Stmsch;")) {
    for (int row = 0; row < table->rows(); ++row) {
      const int number = table->Int(row, 0);
      if (number != 0) teams.push_back(_stmschlist{number, std::string(table->Text(row, 1))});
    }
  }
  // The database is closed whether or not the query gave a table.
  database.Close();
  return teams;
}

// WEXSTMSC.WID: every named team that Tarvisco has not marked deleted.
std::vector<_stmschlist> FromLegacyFile(const std::string& dataFolder) {
  std::vector<_stmschlist> teams;
  // Records are kept in file order here and are sorted afterwards by the caller.
  ForEachLegacyHomeTeamRecord(platform::JoinPath(dataFolder, kLegacyHomeTeamFileName),
                              [&](const LegacyHomeTeamRecord& record) {
                                if (record.name.empty() || record.deleted) return;
                                teams.push_back(_stmschlist{record.number, std::string(record.name)});
                              });
  return teams;
}

}  // namespace

void SortHostTeamChoices(std::vector<_stmschlist>& teams) {
  // Each comparison lowers both names afresh. Because the sort is stable, "Adler" and "ADLER" keep
  // the order in which they were read.
  std::stable_sort(teams.begin(), teams.end(),
                   [](const _stmschlist& a, const _stmschlist& b) { return Lower(a.name) < Lower(b.name); });
}

std::vector<_stmschlist> ReadHostTeamChoices(const std::string& dataFolder) {
  auto database = TarviscoDatabase::OpenDatabase(dataFolder);
  // Once the database opens, only it is read, even when its table yields no teams. The legacy file
  // is used only for a database that cannot be opened.
  std::vector<_stmschlist> teams = database ? FromDatabase(*database) : FromLegacyFile(dataFolder);
  SortHostTeamChoices(teams);
  return teams;
}

// target_ is fixed here from the settings, and every later read and write indexes the per-target
// arrays with it.
TeamSettingsForm::TeamSettingsForm(const _wettbewerbskonfig& config, std::vector<_stmschlist> hostTeams,
                                   _listdat& settings, platform::HelpViewer& help)
    : settings_(settings),
      help_(help),
      hostTeams_(std::move(hostTeams)),
      rows_(config),
      target_(SettingsTarget(settings)) {}

TeamSettingsControls TeamSettingsForm::Show() {
  const int t = target_;
  const _mw_einstellungen& mw = settings_.mw_einstellungen;
  TeamSettingsControls shown;
  shown.maskEdit1 = NumberText(mw.mw_schuetzen[t]);
  shown.radioGroup3 = RadioIndex(mw.mw_unmarkiert[t], 2);

  // The first team whose number matches the stored host number is selected, so with duplicate
  // numbers the earlier one in sorted order wins. With no match the index stays -1.
  for (std::size_t i = 0; i < hostTeams_.size(); ++i) {
    shown.comboBoxMschnamen.push_back(hostTeams_[i].name);
    if (shown.comboBoxMschnamenIndex < 0 && hostTeams_[i].nummer == mw.mw_heim_nummer[t])
      shown.comboBoxMschnamenIndex = static_cast<int>(i);
  }
  const int handling = mw.mw_heim_wertung[t];
  shown.hostHandling = RadioIndex(handling, 3);

  shown.comboBox1 = rows_.names;
  shown.additionalFieldsEnabled = !rows_.empty();
  // With no named fields the combo box selects nothing (-1), in step with the disabled area.
  shown.comboBox1Index = shown.additionalFieldsEnabled ? 0 : -1;
  // current_ is reset on each Show, so the limit controls start on the field of the first row.
  current_ = rows_.FieldOf(0, 0);
  LoadLimit(shown);

  shown.radioGroup5 = RadioIndex(settings_.mw_ausgabe, 3);
  shown.checkBoxMschWtgMitStartnr = settings_.mw_startnr > 0;
  return shown;
}

void TeamSettingsForm::LoadLimit(TeamSettingsControls& shown) const {
  const _mw_zusatz_grenze& limit = settings_.mw_einstellungen.mw_zusatz[target_][current_];
  shown.limitActive = limit.aktiv > 0;
  shown.maskEdit4 = NumberText(limit.max);
}

void TeamSettingsForm::StoreLimit(const TeamSettingsControls& shown) {
  // Without a named field the area is disabled and the stored limits stay exactly as they are.
  if (rows_.empty()) return;
  _mw_zusatz_grenze& limit = settings_.mw_einstellungen.mw_zusatz[target_][current_];
  limit.aktiv = shown.limitActive ? 1 : 0;
  // The arguments bound the limit to 0..32767, the range of the int16_t it is stored in, with 0 as
  // the fallback.
  limit.max = static_cast<std::int16_t>(NumberOr(shown.maskEdit4, 0, 0, 32767));
}

void TeamSettingsForm::ComboBox1Changed(TeamSettingsControls& shown) {
  // The limit edits belong to the field shown until now. They are stored before current_ moves to
  // the newly selected field, and then that field's limit is loaded.
  StoreLimit(shown);
  current_ = rows_.FieldOf(shown.comboBox1Index, current_);
  LoadLimit(shown);
}

void TeamSettingsForm::Confirm(const TeamSettingsControls& shown) {
  const int t = target_;
  _mw_einstellungen& mw = settings_.mw_einstellungen;
  // The member count is read with 1 as the fallback and held to 0..999.
  mw.mw_schuetzen[t] = static_cast<std::int16_t>(NumberOr(shown.maskEdit1, 1, 0, 999));
  mw.mw_unmarkiert[t] = static_cast<std::int8_t>(RadioIndex(shown.radioGroup3, 2));
  const int row = shown.comboBoxMschnamenIndex;
  // A selection of -1 or one out of range leaves the stored host team number unchanged.
  if (row >= 0 && row < static_cast<int>(hostTeams_.size()))
    mw.mw_heim_nummer[t] = static_cast<std::int16_t>(hostTeams_[static_cast<std::size_t>(row)].nummer);
  mw.mw_heim_wertung[t] = static_cast<std::int8_t>(RadioIndex(shown.hostHandling, 3));
  // Only the limit of the field now shown is written here; the limits of earlier fields were
  // stored at each ComboBox1Changed.
  StoreLimit(shown);
  settings_.mw_ausgabe = static_cast<std::int8_t>(RadioIndex(shown.radioGroup5, 3));
  settings_.mw_startnr = shown.checkBoxMschWtgMitStartnr ? 1 : 0;
}

}  // namespace wex::forms
