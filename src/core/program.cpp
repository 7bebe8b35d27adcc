// Program start and end.
#include "core/program.hpp"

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

  start.competitionValid = TestCompetitionConfig(
      ctx.competition, platform::JoinPath(FieldText(ctx.cnf.datenpfad), "WEXCONFG.WID"));
  return start;
}

void EndProgram(const Context& ctx, const StartState& start) {
  if (!start.actionListKeep) WriteActionList(ctx.actions, ctx.intdat.listenkennung, ctx.intdat.letzte_liste);
  if (!start.configurationKeep) WriteConfiguration(ctx.cnf, ctx.intdat.konfigurationsdatei);
}

bool LoadCompetition(Context& ctx) {
  return LoadCompetitionData(ctx.competition, ctx.ui, FieldString(ctx.cnf.datenpfad),
                             ctx.cnf.vorname_vor_nachname != 0);
}

std::string WindowCaption(const Context& ctx, bool competitionValid) {
  const std::string title(FieldText(ctx.cnf.programmtitel));
  if (!competitionValid) return title;
  return Sprintf("%s - %s", title.c_str(), FieldString(ctx.competition.config.veranstalter).c_str());
}

}  // namespace wex
