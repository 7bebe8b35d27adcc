// The rules of the team ranking settings dialog TWexGEinstListMwDlg, without widgets, and its choice of
// host teams read from the data folder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actionlist/listdat.hpp"
#include "core/competition/model.hpp"
#include "core/forms/ranking_settings.hpp"
#include "core/platform/help_viewer.hpp"

namespace wex::forms {

// One home team the user can choose as host team.
struct _stmschlist {
  std::int32_t nummer = 0;
  std::string name;  // Windows-1252
};

// The home teams of the data folder for the host-team choice, ordered by name ignoring case (teams of
// equal names keep their order): from the table Stmsch of tarvisco.db when the database can be opened
// (rows numbered 0 left out), otherwise from WEXSTMSC.WID (records without a name or marked deleted left
// out). Nothing in the folder is changed; a source that cannot be read gives an empty list.
std::vector<_stmschlist> ReadHostTeamChoices(const std::string& dataFolder);

// Orders the choices by name ignoring case, stably.
void SortHostTeamChoices(std::vector<_stmschlist>& teams);

struct TeamSettingsControls {
  std::string maskEdit1;  // members counted per team
  int radioGroup3 = 0;    // unmarked team results: 0 count, 1 do not
  std::vector<std::string> comboBoxMschnamen;
  int comboBoxMschnamenIndex = -1;     // selected host team, -1 none
  int hostHandling = 0;                // RadioButton1 ... 3: 0 count, 1 leave out, 2 out of competition
  std::vector<std::string> comboBox1;  // the named additional fields
  int comboBox1Index = -1;
  bool additionalFieldsEnabled = false;  // ComboBox1, RadioButton4, RadioButton5 and MaskEdit4
  bool limitActive = false;              // RadioButton5 selected (otherwise RadioButton4)
  std::string maskEdit4;                 // at most this many marked members count
  int radioGroup5 = 0;                   // "Ausgabe"
  bool checkBoxMschWtgMitStartnr = false;
};

// The start number box is of no use while only team results are listed.
inline bool StartNumbersEnabled(const TeamSettingsControls& shown) { return shown.radioGroup5 != 2; }

class TeamSettingsForm {
 public:
  static constexpr const char* kHelpTopic = "WexPlakardListeneintragMschwertungEstlg.html";

  // settings: the settings copy of the list entry dialog (governing target, or target 0 when none is
  // selected); hostTeams: the choices in the order shown.
  TeamSettingsForm(const _wettbewerbskonfig& config, std::vector<_stmschlist> hostTeams, _listdat& settings,
                   platform::HelpViewer& help);

  TeamSettingsControls Show();
  void ComboBox1Changed(TeamSettingsControls& shown);
  void Confirm(const TeamSettingsControls& shown);  // "O&K"
  void ShowHelp() const { help_.ShowTopic(kHelpTopic); }

 private:
  void LoadLimit(TeamSettingsControls& shown) const;
  void StoreLimit(const TeamSettingsControls& shown);

  _listdat& settings_;
  platform::HelpViewer& help_;
  std::vector<_stmschlist> hostTeams_;
  AdditionalFieldRows rows_;
  int target_;
  int current_ = 0;  // the additional field whose limit the controls show
};

}  // namespace wex::forms
