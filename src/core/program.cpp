// Program start and end.
#include "core/program.hpp"

#include <cstddef>
#include <cstdint>

#include "core/actionlist/action_list_file.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/competition/legacy_files.hpp"
#include "core/competition/load.hpp"
#include "core/format.hpp"
#include "core/platform/files.hpp"
#include "core/ranking/participation.hpp"

namespace wex {

StartState StartProgram(Context& ctx, const std::string& startDirectory) {
  StartState start;
  SetStartValues(ctx.intdat, startDirectory);

  const std::string& kfg = ctx.intdat.konfigurationsdatei;
  start.configurationRead = ReadConfiguration(ctx.cnf, kfg);
  if (!start.configurationRead) {
    ApplyConfigurationDefaults(ctx.cnf, ctx.intdat);
    start.configurationKeep = platform::FileExists(kfg);
  }

  // Only a complete file of ours may be replaced at the end; the whole records of a cut one are shown.
  const std::string& plk = ctx.intdat.letzte_liste;
  ActionListFileState state;
  ReadActionList(ctx.actions, ctx.intdat.listenkennung, plk, &state);
  start.actionListRead = state == ActionListFileState::Complete;
  start.actionListKeep = !start.actionListRead && platform::FileExists(plk);

  AppendProtocolLine(ctx.intdat, ctx.clock, true, 0, 0);

  start.actionsAtStart = ctx.actions.entries;
  start.configurationAtStart = ctx.cnf;

  start.competitionValid = TestCompetitionConfig(
      ctx.competition, platform::JoinPath(FieldText(ctx.cnf.datenpfad), "WEXCONFG.WID"));
  return start;
}

namespace {

// The record's bytes without the bytes of one field.
template <typename Record>
std::string BytesWithout(const Record& record, std::size_t offset, std::size_t width) {
  std::string bytes(reinterpret_cast<const char*>(&record), sizeof record);
  bytes.replace(offset, width, width, '\0');
  return bytes;
}

std::string UserBytes(const _listdat& entry) {
  return BytesWithout(entry, offsetof(_listdat, folgeseite), sizeof entry.folgeseite);
}

std::string UserBytes(const _cnfdat& cnf) {
  return BytesWithout(cnf, offsetof(_cnfdat, datenzeit_low), 2 * sizeof(std::uint32_t));
}

// True when the user changed the action list since the start; the next pages a run sets are no change.
bool ActionListChanged(const StartState& start, const ActionList& actions) {
  if (actions.entries.size() != start.actionsAtStart.size()) return true;
  for (std::size_t i = 0; i < actions.entries.size(); ++i)
    if (UserBytes(actions.entries[i]) != UserBytes(start.actionsAtStart[i])) return true;
  return false;
}

// True when the user changed the configuration since the start; the data time a timed run stores is none.
bool ConfigurationChanged(const StartState& start, const _cnfdat& cnf) {
  return UserBytes(cnf) != UserBytes(start.configurationAtStart);
}

// Whether the end may write a working file that existed at start but could not be taken over: only when
// the user changed what it would hold and the old file could first be kept as "<name>.bak".
bool MayReplaceUnread(const std::string& file, bool changed, UnreadFiles unreadFiles) {
  if (unreadFiles == UnreadFiles::Keep || !changed) return false;
  // A file that is gone meanwhile needs no keeping; one that cannot be kept is not replaced.
  return !platform::FileExists(file) || platform::RenameFile(file, file + ".bak");
}

}  // namespace

void EndProgram(const Context& ctx, const StartState& start, UnreadFiles unreadFiles) {
  const std::string& plk = ctx.intdat.letzte_liste;
  if (!start.actionListKeep || MayReplaceUnread(plk, ActionListChanged(start, ctx.actions), unreadFiles))
    WriteActionList(ctx.actions, ctx.intdat.listenkennung, plk);
  const std::string& kfg = ctx.intdat.konfigurationsdatei;
  if (!start.configurationKeep || MayReplaceUnread(kfg, ConfigurationChanged(start, ctx.cnf), unreadFiles))
    WriteConfiguration(ctx.cnf, kfg);
}

bool LoadCompetition(Context& ctx) {
  return LoadCompetitionData(ctx.competition, ctx.ui, FieldString(ctx.cnf.datenpfad),
                             ctx.cnf.vorname_vor_nachname != 0, ctx.waits);
}

std::string WindowCaption(const Context& ctx, bool competitionValid) {
  const std::string title(FieldText(ctx.cnf.programmtitel));
  if (!competitionValid) return title;
  return Sprintf("%s - %s", title.c_str(), FieldString(ctx.competition.config.veranstalter).c_str());
}

}  // namespace wex
