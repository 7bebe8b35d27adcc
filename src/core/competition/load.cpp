// Choosing the source of the competition and reloading it completely.
#include "core/competition/load.hpp"

#include "core/competition/database.hpp"
#include "core/competition/legacy_files.hpp"
#include "core/format.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"

namespace wex {

SourceChoice ChooseCompetitionSource(const std::string& dataFolder) {
  if (DatabaseExists(dataFolder))
    return {CompetitionSource::kDatabase, platform::JoinPath(dataFolder, kDatabaseFileName)};
  return {CompetitionSource::kLegacyFiles, platform::JoinPath(dataFolder, kLegacyParticipantFileName)};
}

bool LoadCompetitionData(Competition& competition, platform::UserInterface& ui, const std::string& dataFolder,
                         bool firstNameFirst, platform::WaitClock& waits) {
  if (!TestCompetitionConfig(competition, platform::JoinPath(dataFolder, "WEXCONFG.WID"))) {
    platform::ShowError(
        ui, "Datei\nWEXCONFG.WID\nnicht gefunden!\nzuerst gültigen Pfad\nfür Ergebnisdatei einstellen!"_w);
    return false;
  }

  const SourceChoice choice = ChooseCompetitionSource(dataFolder);
  bool complete = false;
  {
    platform::BusyPhase busy(ui);
    if (choice.source == CompetitionSource::kDatabase) {
      // While the database exists the legacy files are stale: never fall back to them.
      if (auto database = TarviscoDatabase::OpenDatabase(dataFolder, waits))
        complete = ReadDatabase(competition, *database, firstNameFirst);
    } else {
      complete = ReadLegacyFiles(competition, dataFolder, firstNameFirst, waits);
      // The legacy files carry no discipline names.
      SetFieldText(competition.config.disziplinen[0], "Luftgewehr");
      SetFieldText(competition.config.disziplinen[1], "Luftpistole");
      SetFieldText(competition.config.disziplinen[2], "Zimmerstutzen");
    }
  }
  if (!complete) {
    // Part of the data would give lists with participants missing: nothing is generated from it.
    platform::ShowError(ui, Sprintf(choice.source == CompetitionSource::kDatabase
                                        ? "Datenbank\n%s\nist gesperrt oder nicht lesbar!"
                                        : "Datei\n%s\nist gesperrt oder nicht lesbar!",
                                    choice.dataFile.c_str()));
    return false;
  }
  return true;
}

}  // namespace wex
