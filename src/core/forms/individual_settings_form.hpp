// The rules of the three individual ranking settings dialogs (standard, alternating, DSB), without widgets.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/actionlist/listdat.hpp"
#include "core/competition/model.hpp"
#include "core/forms/ranking_settings.hpp"
#include "core/platform/help_viewer.hpp"

namespace wex::forms {

// The additional-field box the three dialogs share: ComboBox1 with the named additional fields and the
// three radio buttons of the filter ("nicht berücksichtigen", "nur markierte", "nur nicht markierte").
struct AdditionalFieldControls {
  std::vector<std::string> comboBox1;  // names of the named fields, field 1 before field 2
  int comboBox1Index = -1;             // selected row, -1 none
  bool enabled = false;                // ComboBox1 and the radio buttons
  int radioButton = -1;                // 0, 1, 2 for RadioButton1 ... 3; -1 none selected
};

// One filter value per additional field, shown for the field whose row is selected.
class AdditionalFieldFilters {
 public:
  // filters: the two filter bytes of the entry (field 1, field 2), edited in place on Store.
  AdditionalFieldFilters(const _wettbewerbskonfig& config, std::int8_t* field1, std::int8_t* field2);

  // Fills the combo box, selects its first row and shows that field's filter.
  void Show(AdditionalFieldControls& shown);
  // The user chose another row: the shown choice goes to the field it belongs to, the new field is shown.
  void Changed(AdditionalFieldControls& shown);
  // Stores the shown choice into the current field's filter; nothing when no button is selected or when no
  // field is named (the box is disabled and the filters stay as they were).
  void Store(const AdditionalFieldControls& shown);

 private:
  void Load(AdditionalFieldControls& shown) const;

  std::int8_t* filters_[2];
  AdditionalFieldRows rows_;
  int current_ = 0;  // the field whose filter the buttons show
};

// TWexGEinstListEzwDlg, "Einstellungen Einzelwertung": the settings of the governing target.
struct StandardSettingsControls {
  int radioGroup1 = 0;  // "Sortierung nach": 0 best result, 1 sum of the first N
  bool radioGroup1Enabled = true;
  std::string maskEdit3;  // N
  bool maskEdit3Enabled = true;
  bool staticText1Enabled = true;
  std::string radioGroup3Caption;
  int radioGroup3 = 0;  // handling of unmarked results
  std::string edit1;    // mark character
  std::string edit2;    // footnote
  AdditionalFieldControls fields;
};

class StandardSettingsForm {
 public:
  static constexpr const char* kHelpTopic = "WexPlakardListeneintragEinzelwertungStdEstlg.html";

  // settings: the settings copy of the list entry dialog; the governing target is read from it (target 0
  // when none is selected).
  StandardSettingsForm(const _wettbewerbskonfig& config, _listdat& settings, platform::HelpViewer& help);

  StandardSettingsControls Show();  // FormShow
  void RadioGroup1Clicked(StandardSettingsControls& shown) const;
  void MaskEdit3Clicked(StandardSettingsControls& shown) const;
  void Edit1Left(StandardSettingsControls& shown) const;
  void ComboBox1Changed(StandardSettingsControls& shown) { fields_.Changed(shown.fields); }
  void Confirm(const StandardSettingsControls& shown);  // ButtonOkClick
  void ShowHelp() const { help_.ShowTopic(kHelpTopic); }

  int target() const { return target_; }

 private:
  const _wettbewerbskonfig& config_;
  _listdat& settings_;
  platform::HelpViewer& help_;
  int target_;
  AdditionalFieldFilters fields_;
};

// TWexGListEinstEzAltDlg, "Einstellungen Einzelwertung alternierend", and TWexGEinstListEzDsbDlg,
// "Einstellungen DSB-Einzelwertung": the two rankings that combine ring and divider targets. Their dialogs
// are alike but for the alternating one's choice of the result the list begins with.
struct RingAndDividerSettingsControls {
  std::string label2;   // what the ranking does
  int radioGroup4 = 0;  // "Beginnend mit" (alternating only): 0 ring result, 1 divider result
  int radioGroup1 = 0;  // unmarked ring results
  int radioGroup2 = 0;  // unmarked divider results
  AdditionalFieldControls fields;
};

class RingAndDividerSettingsForm {
 public:
  static RingAndDividerSettingsForm Alternating(const _wettbewerbskonfig& config, _listdat& settings,
                                                platform::HelpViewer& help);
  static RingAndDividerSettingsForm Dsb(const _wettbewerbskonfig& config, _listdat& settings,
                                        platform::HelpViewer& help);

  // Whether the dialog offers "Beginnend mit" (RadioGroup4).
  bool offersBeginning() const { return stored_.beginning != nullptr; }

  RingAndDividerSettingsControls Show();
  void ComboBox1Changed(RingAndDividerSettingsControls& shown) { fields_.Changed(shown.fields); }
  void Confirm(const RingAndDividerSettingsControls& shown);
  void ShowHelp() const { help_.ShowTopic(helpTopic_); }

 private:
  // The bytes of the settings copy the dialog edits.
  struct StoredFields {
    std::int8_t* beginning;  // nullptr where the dialog has no "Beginnend mit"
    std::int8_t* ringUnmarked;
    std::int8_t* dividerUnmarked;
    std::int8_t* field1Filter;
    std::int8_t* field2Filter;
  };
  RingAndDividerSettingsForm(const _wettbewerbskonfig& config, const StoredFields& stored,
                             const char* explanation, const char* helpTopic, platform::HelpViewer& help);

  StoredFields stored_;
  const char* explanation_;
  const char* helpTopic_;
  platform::HelpViewer& help_;
  AdditionalFieldFilters fields_;
};

}  // namespace wex::forms
