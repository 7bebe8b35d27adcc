// The rules of the three individual ranking settings dialogs, without widgets.
#include "core/forms/individual_settings_form.hpp"

#include "core/competition/fixed_text.hpp"
#include "core/forms/number_text.hpp"
#include "core/platform/cp1252.hpp"

namespace wex::forms {

// Keeps pointers to the entry's two filter bytes rather than copies, so Store writes straight into
// the settings copy the dialog edits; current_ starts at field 0.
AdditionalFieldFilters::AdditionalFieldFilters(const _wettbewerbskonfig& config, std::int8_t* field1,
                                               std::int8_t* field2)
    : filters_{field1, field2}, rows_(config) {}

// Rebuilds the box from scratch each time: current_ is taken from row 0 before Load, so the
// buttons always show the field of the row just selected.
void AdditionalFieldFilters::Show(AdditionalFieldControls& shown) {
  shown.comboBox1 = rows_.names;
  shown.enabled = !rows_.empty();
  shown.comboBox1Index = shown.enabled ? 0 : -1;
  current_ = rows_.FieldOf(0, 0);
  Load(shown);
}

void AdditionalFieldFilters::Load(AdditionalFieldControls& shown) const {
  // Maps the stored byte to a button: 0 or less selects button 0, 1 and 2 select themselves,
  // anything above 2 selects none (for example 5 gives -1).
  const int value = *filters_[current_];
  // A value no button stands for selects none, so that switching fields never carries one field's choice
  // over to the other.
  shown.radioButton = value <= 0 ? 0 : value <= 2 ? value : -1;
}

// Store must come before current_ moves: otherwise the choice still shown would be written into
// the newly selected field's filter.
void AdditionalFieldFilters::Changed(AdditionalFieldControls& shown) {
  Store(shown);
  current_ = rows_.FieldOf(shown.comboBox1Index, current_);
  Load(shown);
}

void AdditionalFieldFilters::Store(const AdditionalFieldControls& shown) {
  // With no named field the box is disabled, so the stored filters are left untouched.
  if (rows_.empty()) return;
  // A shown -1 (no button) leaves the byte as it was rather than writing an out-of-range value.
  if (shown.radioButton < 0 || shown.radioButton > 2) return;
  *filters_[current_] = static_cast<std::int8_t>(shown.radioButton);
}

namespace {

// The filter byte for one additional field (0 or 1) and one target, inside the entry's settings.
std::int8_t* FieldFilter(_listdat& entry, int field, int target) {
  return &entry.ew_einstellungen.ew_zusatzfilter[field][target][0];
}

}  // namespace

// fields_ uses target_ in its initializer, which works only because target_ is declared before
// fields_ in the class; reordering those members would pass an unset target.
StandardSettingsForm::StandardSettingsForm(const _wettbewerbskonfig& config, _listdat& settings,
                                           platform::HelpViewer& help)
    : config_(config),
      settings_(settings),
      help_(help),
      target_(SettingsTarget(settings)),
      fields_(config, FieldFilter(settings, 0, target_), FieldFilter(settings, 1, target_)) {}

StandardSettingsControls StandardSettingsForm::Show() {
  const int t = target_;
  const _ew_einstellungen& ew = settings_.ew_einstellungen;
  StandardSettingsControls shown;
  shown.radioGroup1 = RadioIndex(ew.ew_sortierung[t], 2);
  shown.maskEdit3 = NumberText(ew.ew_anzahl[t]);
  shown.radioGroup3 = RadioIndex(ew.ew_unmarkiert[t], 3);
  // A stored mark character of 0 shows as an empty edit field; Confirm turns an empty field back
  // into 0.
  shown.edit1 = ew.ew_zeichen[t] == 0 ? std::string() : std::string(1, ew.ew_zeichen[t]);
  shown.edit2 = FieldText(ew.ew_fussnote[t]);

  // A divider target has no sum of results: only the best divider counts.
  const bool divider = IsDividerTarget(config_.scheiben[t]);
  // On a divider target the sorting choice and N are disabled, and the unmarked-results group is
  // captioned for divider results.
  shown.radioGroup1Enabled = !divider;
  shown.staticText1Enabled = !divider;
  shown.maskEdit3Enabled = !divider;
  shown.radioGroup3Caption = divider ? "Nicht markierte Teilerergebnisse" : "Nicht markierte Ringergebnisse";

  fields_.Show(shown.fields);
  return shown;
}

void StandardSettingsForm::RadioGroup1Clicked(StandardSettingsControls& shown) const {
  // N is editable only while sorting by the sum of the first N (button 1).
  shown.maskEdit3Enabled = shown.radioGroup1 != 0;
}

void StandardSettingsForm::MaskEdit3Clicked(StandardSettingsControls& shown) const {
  shown.radioGroup1 = 1;  // clicking the number chooses "der Summe der ersten"
}

void StandardSettingsForm::Edit1Left(StandardSettingsControls& shown) const {
  // The footnote starts with the mark character it explains. Without a mark character the footnote is
  // left as the user wrote it.
  if (shown.edit1.empty()) return;
  // Only the first character is replaced: mark "*" turns footnote "a note" into "* note", and an
  // empty footnote into "*".
  if (shown.edit2.empty())
    shown.edit2 = shown.edit1.substr(0, 1);
  else
    shown.edit2[0] = shown.edit1[0];
}

void StandardSettingsForm::Confirm(const StandardSettingsControls& shown) {
  const int t = target_;
  _ew_einstellungen& ew = settings_.ew_einstellungen;
  // The text-editing flag is recomputed from text1 and text2 on every confirm: 1 when either holds
  // text, else 0.
  settings_.texte_bearbeiten =
      !FieldText(settings_.text1).empty() || !FieldText(settings_.text2).empty() ? 1 : 0;
  ew.ew_unmarkiert[t] = static_cast<std::int8_t>(RadioIndex(shown.radioGroup3, 3));
  ew.ew_zeichen[t] = shown.edit1.empty() ? '\0' : shown.edit1[0];
  SetFieldText(ew.ew_fussnote[t], shown.edit2);
  ew.ew_sortierung[t] = static_cast<std::int8_t>(RadioIndex(shown.radioGroup1, 2));
  ew.ew_anzahl[t] = static_cast<std::int8_t>(NumberOr(shown.maskEdit3, 1, 1, 99));
  // The additional-field choice still on screen goes to the current field; the other field's
  // choice was already stored by Changed.
  fields_.Store(shown.fields);
}

RingAndDividerSettingsForm::RingAndDividerSettingsForm(const _wettbewerbskonfig& config,
                                                       const StoredFields& stored, const char* explanation,
                                                       const char* helpTopic, platform::HelpViewer& help)
    : stored_(stored),
      explanation_(explanation),
      helpTopic_(helpTopic),
      help_(help),
      fields_(config, stored.field1Filter, stored.field2Filter) {}

RingAndDividerSettingsForm RingAndDividerSettingsForm::Alternating(const _wettbewerbskonfig& config,
                                                                   _listdat& settings,
                                                                   platform::HelpViewer& help) {
  // The alternating ranking stores a "Beginnend mit" byte, so its dialog offers RadioGroup4.
  return RingAndDividerSettingsForm(
      config,
      {&settings.ezw_alt_beginn, &settings.ezw_alt_ring_unmarkiert, &settings.ezw_alt_teiler_unmarkiert,
       &settings.ezw_alt_zusatz1, &settings.ezw_alt_zusatz2},
      "Einzelwertung alternierend: In der Rangliste steht abwechselnd ein Ring- und ein Teilerergebnis der "
      "gewählten Scheiben, wobei jeder Teilnehmer nur einmal erscheint."_w,
      "WexPlakardListeneintragEinzelwertungAltEstlg.html", help);
}

RingAndDividerSettingsForm RingAndDividerSettingsForm::Dsb(const _wettbewerbskonfig& config,
                                                           _listdat& settings, platform::HelpViewer& help) {
  // No "Beginnend mit" byte here: beginning is nullptr, and Show and Confirm skip RadioGroup4.
  return RingAndDividerSettingsForm(
      config,
      {nullptr, &settings.ezw_dsb_ring_unmarkiert, &settings.ezw_dsb_teiler_unmarkiert,
       &settings.ezw_dsb_zusatz1, &settings.ezw_dsb_zusatz2},
      "DSB-Einzelwertung: Die Summe der markierten Ringscheibe(n) wird von der maximal möglichen Ringsumme "
      "abgezogen und diese Differenz zum besten Teilerergebnis der markierten Teilerscheibe(n) addiert. "
      "Diese Summe wird dann nach dem kleinsten Wert sortiert."_w,
      "WexPlakardListeneintragEinzelwertungDSBEstlg.html", help);
}

RingAndDividerSettingsControls RingAndDividerSettingsForm::Show() {
  RingAndDividerSettingsControls shown;
  shown.label2 = explanation_;
  // For the DSB form radioGroup4 keeps its default 0 and is not shown.
  if (stored_.beginning) shown.radioGroup4 = RadioIndex(*stored_.beginning, 2);
  shown.radioGroup1 = RadioIndex(*stored_.ringUnmarked, 2);
  shown.radioGroup2 = RadioIndex(*stored_.dividerUnmarked, 2);
  fields_.Show(shown.fields);
  return shown;
}

void RingAndDividerSettingsForm::Confirm(const RingAndDividerSettingsControls& shown) {
  // Written only when the form has a "Beginnend mit" byte, mirroring Show.
  if (stored_.beginning) *stored_.beginning = static_cast<std::int8_t>(RadioIndex(shown.radioGroup4, 2));
  *stored_.ringUnmarked = static_cast<std::int8_t>(RadioIndex(shown.radioGroup1, 2));
  *stored_.dividerUnmarked = static_cast<std::int8_t>(RadioIndex(shown.radioGroup2, 2));
  fields_.Store(shown.fields);
}

}  // namespace wex::forms
