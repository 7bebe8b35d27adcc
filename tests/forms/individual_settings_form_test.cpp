// The individual ranking settings dialogs' rules: the governing target's settings, the mark character and
// its footnote, and the filters of the additional fields.
#include "core/forms/individual_settings_form.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "support/fakes.hpp"

namespace wex::forms {
namespace {

// Target 0 a ring target, target 1 a divider target; additional fields as the test names them.
_wettbewerbskonfig Config(const char* field1, const char* field2) {
  // Zeroing the whole struct leaves every other target and field empty, and keeps target 0's
  // divider flag at 0, so target 0 is a ring target and only target 1 is marked as a divider.
  _wettbewerbskonfig config;
  std::memset(&config, 0, sizeof config);
  SetFieldText(config.scheiben[0].bezeichnung, "Luftgewehr");
  SetFieldText(config.scheiben[1].bezeichnung, "Teiler");
  config.scheiben[1].teiler = 1;
  SetFieldText(config.zusatzfeld[0], field1);
  SetFieldText(config.zusatzfeld[1], field2);
  return config;
}

// A negative target selects no target at all, which gives the case where the form has to fall back
// to a target on its own.
_listdat Entry(int target) {
  _listdat e;
  std::memset(&e, 0, sizeof e);
  if (target >= 0) e.scheibe_gewaehlt[target] = 1;
  return e;
}

// Reads only the first slot of the innermost dimension, the one every check here compares against.
std::int8_t Filter(const _listdat& e, int field, int target) {
  return e.ew_einstellungen.ew_zusatzfilter[field][target][0];
}

// Both targets are selected; the form takes the lower one, target 0, so every shown value comes
// from the index-0 slots of the settings.
TEST(standard_settings, show_and_confirm_the_governing_targets_settings) {
  const _wettbewerbskonfig config = Config("Senioren", "Auflage");
  test::RecordingHelpViewer help;
  _listdat e = Entry(0);
  e.scheibe_gewaehlt[1] = 1;  // target 0 governs
  _ew_einstellungen& ew = e.ew_einstellungen;
  ew.ew_sortierung[0] = 1;
  ew.ew_anzahl[0] = 3;
  ew.ew_unmarkiert[0] = 2;
  ew.ew_zeichen[0] = '#';
  SetFieldText(ew.ew_fussnote[0], "# außer Konkurrenz"_w);
  ew.ew_zusatzfilter[0][0][0] = 2;
  ew.ew_zusatzfilter[1][0][0] = 1;
  SetFieldText(e.text1, "Einzelwertung Luftgewehr, ");

  StandardSettingsForm form(config, e, help);
  StandardSettingsControls shown = form.Show();
  EXPECT_EQ(form.target(), 0);
  EXPECT_EQ(shown.radioGroup1, 1);
  EXPECT_EQ(shown.maskEdit3, "3");
  EXPECT_TRUE(shown.radioGroup1Enabled);
  EXPECT_TRUE(shown.maskEdit3Enabled);
  EXPECT_EQ(shown.radioGroup3Caption, "Nicht markierte Ringergebnisse");
  EXPECT_EQ(shown.radioGroup3, 2);
  EXPECT_EQ(shown.edit1, "#");
  EXPECT_EQ(shown.edit2, "# außer Konkurrenz"_w);
  // The combo box lists the named additional fields in field order and starts on the first, so the
  // radio button shows field 0's stored filter, 2.
  EXPECT_EQ(shown.fields.comboBox1, (std::vector<std::string>{"Senioren", "Auflage"}));
  EXPECT_EQ(shown.fields.comboBox1Index, 0);
  EXPECT_TRUE(shown.fields.enabled);
  EXPECT_EQ(shown.fields.radioButton, 2);

  // Choosing the first sort option disables the count edit, and clicking the count edit switches
  // the sort back to 1, so the confirmed sort stays 1.
  shown.radioGroup1 = 0;
  form.RadioGroup1Clicked(shown);
  EXPECT_FALSE(shown.maskEdit3Enabled);
  form.MaskEdit3Clicked(shown);
  EXPECT_EQ(shown.radioGroup1, 1);
  shown.radioGroup3 = 1;
  shown.edit1 = "*";
  shown.edit2 = std::string(60, 'x');
  shown.fields.radioButton = 0;
  // The 60 typed characters are cut to 49 on confirm; field 0's filter takes the shown button 0,
  // while field 1 keeps the 1 it already had.
  form.Confirm(shown);
  EXPECT_EQ(ew.ew_sortierung[0], 1);
  EXPECT_EQ(ew.ew_unmarkiert[0], 1);
  EXPECT_EQ(ew.ew_zeichen[0], '*');
  EXPECT_EQ(FieldText(ew.ew_fussnote[0]), std::string(49, 'x'));
  EXPECT_EQ(Filter(e, 0, 0), 0);
  EXPECT_EQ(Filter(e, 1, 0), 1);
  // Set because text1 holds text; with both texts empty it stays 0.
  EXPECT_EQ(e.texte_bearbeiten, 1);  // the entry has a text
  // Target 1's settings are not touched.
  EXPECT_EQ(ew.ew_unmarkiert[1], 0);

  form.ShowHelp();
  EXPECT_EQ(help.topics, std::vector<std::string>{"WexPlakardListeneintragEinzelwertungStdEstlg.html"});
}

TEST(standard_settings, a_divider_target_has_no_sort_choice) {
  const _wettbewerbskonfig config = Config("", "");
  test::RecordingHelpViewer help;
  _listdat e = Entry(1);
  StandardSettingsForm form(config, e, help);
  const StandardSettingsControls shown = form.Show();
  EXPECT_EQ(form.target(), 1);
  EXPECT_FALSE(shown.radioGroup1Enabled);
  EXPECT_FALSE(shown.staticText1Enabled);
  EXPECT_FALSE(shown.maskEdit3Enabled);
  EXPECT_EQ(shown.radioGroup3Caption, "Nicht markierte Teilerergebnisse");
  EXPECT_EQ(shown.edit1, "");  // no mark character

  // Without a selected target the dialog works on target 0.
  _listdat none = Entry(-1);
  StandardSettingsForm noTarget(config, none, help);
  noTarget.Show();
  EXPECT_EQ(noTarget.target(), 0);
}

TEST(standard_settings, the_number_of_results_is_at_least_one) {
  struct Case {
    const char* typed;
    int stored;
  };
  const _wettbewerbskonfig config = Config("", "");
  test::RecordingHelpViewer help;
  // Zero, empty, blank and non-numeric input are all stored as 1; a leading space still parses, so
  // " 12" becomes 12.
  for (const Case& c : {Case{"0", 1}, Case{"", 1}, Case{"  ", 1}, Case{"x", 1}, Case{"7", 7}, Case{" 12", 12},
                        Case{"99", 99}}) {
    _listdat e = Entry(0);
    StandardSettingsForm form(config, e, help);
    StandardSettingsControls shown = form.Show();
    shown.maskEdit3 = c.typed;
    form.Confirm(shown);
    EXPECT_EQ(e.ew_einstellungen.ew_anzahl[0], c.stored) << '"' << c.typed << '"';
    EXPECT_EQ(e.texte_bearbeiten, 0);  // neither text holds anything
  }
}

TEST(standard_settings, the_footnote_starts_with_the_mark_character) {
  struct Case {
    const char* mark;
    const char* footnoteBefore;
    const char* footnoteAfter;
  };
  const _wettbewerbskonfig config = Config("", "");
  test::RecordingHelpViewer help;
  // A mark replaces the footnote's first character, so "#…" becomes "*…"; an empty footnote
  // becomes the mark alone; an empty mark leaves the footnote unchanged.
  for (const Case& c : {Case{"*", "# außer Konkurrenz", "* außer Konkurrenz"}, Case{"*", "", "*"},
                        Case{"", "# außer Konkurrenz", "# außer Konkurrenz"}}) {
    _listdat e = Entry(0);
    StandardSettingsForm form(config, e, help);
    StandardSettingsControls shown = form.Show();
    shown.edit1 = c.mark;
    shown.edit2 = c.footnoteBefore;
    form.Edit1Left(shown);
    EXPECT_EQ(shown.edit2, c.footnoteAfter) << c.mark << " / " << c.footnoteBefore;
  }
}

// ComboBox1Changed first saves the shown button for the field being left and then loads the newly
// chosen field's stored value. Here field 0 takes 1 and field 1 shows its stored 0; field 1 then
// takes 2, and switching back shows field 0's 1.
TEST(additional_field_filters, each_row_stands_for_the_field_it_names_and_keeps_its_choice) {
  test::RecordingHelpViewer help;
  {
    // Two named fields: switching keeps each field's choice.
    const _wettbewerbskonfig config = Config("Senioren", "Auflage");
    _listdat e = Entry(0);
    StandardSettingsForm form(config, e, help);
    StandardSettingsControls shown = form.Show();
    EXPECT_EQ(shown.fields.radioButton, 0);
    shown.fields.radioButton = 1;
    shown.fields.comboBox1Index = 1;
    form.ComboBox1Changed(shown);
    EXPECT_EQ(shown.fields.radioButton, 0);  // the second field's own value
    shown.fields.radioButton = 2;
    shown.fields.comboBox1Index = 0;
    form.ComboBox1Changed(shown);
    EXPECT_EQ(shown.fields.radioButton, 1);
    // Confirm saves the button shown for the current field, which is field 0 again, so field 0
    // holds 1 and field 1 keeps the 2 saved on the switch.
    form.Confirm(shown);
    EXPECT_EQ(Filter(e, 0, 0), 1);
    EXPECT_EQ(Filter(e, 1, 0), 2);
  }
  {
    // Only the second field named: its one row edits the second field's filter.
    const _wettbewerbskonfig config = Config("", "Auflage");
    _listdat e = Entry(0);
    // The stored 2 belongs to the unnamed first field; it has no row, so it survives the confirm
    // untouched.
    e.ew_einstellungen.ew_zusatzfilter[0][0][0] = 2;
    StandardSettingsForm form(config, e, help);
    StandardSettingsControls shown = form.Show();
    EXPECT_EQ(shown.fields.comboBox1, std::vector<std::string>{"Auflage"});
    EXPECT_EQ(shown.fields.radioButton, 0);
    shown.fields.radioButton = 1;
    form.Confirm(shown);
    EXPECT_EQ(Filter(e, 0, 0), 2);
    EXPECT_EQ(Filter(e, 1, 0), 1);
  }
  {
    // No named field: the box is disabled and the filters stay as stored, even values no button shows.
    const _wettbewerbskonfig config = Config("", "");
    _listdat e = Entry(0);
    // Neither -3 nor 5 matches a radio button, but with the box disabled Confirm writes nothing
    // back.
    e.ew_einstellungen.ew_zusatzfilter[0][0][0] = -3;
    e.ew_einstellungen.ew_zusatzfilter[1][0][0] = 5;
    StandardSettingsForm form(config, e, help);
    StandardSettingsControls shown = form.Show();
    EXPECT_FALSE(shown.fields.enabled);
    EXPECT_TRUE(shown.fields.comboBox1.empty());
    form.Confirm(shown);
    EXPECT_EQ(Filter(e, 0, 0), -3);
    EXPECT_EQ(Filter(e, 1, 0), 5);
  }
  {
    // A value no button stands for selects none, and is not overwritten by the other field's choice.
    const _wettbewerbskonfig config = Config("Senioren", "Auflage");
    _listdat e = Entry(0);
    // After the switch field 0 has saved 2 and field 1 shows -1 for its stored 9; confirming with
    // -1 shown keeps 9.
    e.ew_einstellungen.ew_zusatzfilter[1][0][0] = 9;
    StandardSettingsForm form(config, e, help);
    StandardSettingsControls shown = form.Show();
    shown.fields.radioButton = 2;
    shown.fields.comboBox1Index = 1;
    form.ComboBox1Changed(shown);
    EXPECT_EQ(shown.fields.radioButton, -1);
    form.Confirm(shown);
    EXPECT_EQ(Filter(e, 0, 0), 2);
    EXPECT_EQ(Filter(e, 1, 0), 9);
  }
}

// Both dialogs edit the same entry but different fields: alternating uses the ezw_alt_ fields and
// DSB the ezw_dsb_ fields, and a change to one never reaches the other.
TEST(alternating_and_dsb_settings, show_and_confirm_their_fields) {
  const _wettbewerbskonfig config = Config("Senioren", "Auflage");
  test::RecordingHelpViewer help;
  _listdat e = Entry(0);
  e.ezw_alt_beginn = 1;
  e.ezw_alt_teiler_unmarkiert = 1;
  e.ezw_alt_zusatz2 = 2;
  e.ezw_dsb_ring_unmarkiert = 1;
  e.ezw_dsb_zusatz1 = 1;

  RingAndDividerSettingsForm alternating = RingAndDividerSettingsForm::Alternating(config, e, help);
  RingAndDividerSettingsControls alt = alternating.Show();
  // The alternating dialog maps radioGroup4 to the start choice, radioGroup1 and radioGroup2 to
  // the unmarked ring and divider choices, and the field row to zusatz1 or zusatz2.
  EXPECT_EQ(alt.label2.rfind("Einzelwertung alternierend: In der Rangliste steht abwechselnd", 0), 0u);
  EXPECT_EQ(alt.radioGroup4, 1);
  EXPECT_EQ(alt.radioGroup1, 0);
  EXPECT_EQ(alt.radioGroup2, 1);
  EXPECT_EQ(alt.fields.radioButton, 0);
  alt.radioGroup4 = 0;
  alt.radioGroup1 = 1;
  alt.fields.radioButton = 1;
  alt.fields.comboBox1Index = 1;
  // Leaving field 0 saves its button 1 into zusatz1 and shows zusatz2's stored 2, which the
  // confirm then writes back unchanged.
  alternating.ComboBox1Changed(alt);
  EXPECT_EQ(alt.fields.radioButton, 2);
  alternating.Confirm(alt);
  EXPECT_EQ(e.ezw_alt_beginn, 0);
  EXPECT_EQ(e.ezw_alt_ring_unmarkiert, 1);
  EXPECT_EQ(e.ezw_alt_teiler_unmarkiert, 1);
  EXPECT_EQ(e.ezw_alt_zusatz1, 1);
  EXPECT_EQ(e.ezw_alt_zusatz2, 2);

  RingAndDividerSettingsForm dsb = RingAndDividerSettingsForm::Dsb(config, e, help);
  RingAndDividerSettingsControls d = dsb.Show();
  EXPECT_EQ(d.label2.rfind("DSB-Einzelwertung: Die Summe der markierten Ringscheibe(n)", 0), 0u);
  EXPECT_EQ(d.radioGroup1, 1);
  EXPECT_EQ(d.radioGroup2, 0);
  EXPECT_EQ(d.fields.radioButton, 1);
  d.radioGroup2 = 1;
  // Switching saves the shown 1 into zusatz1, and the 2 set afterwards goes to zusatz2 on confirm.
  d.fields.comboBox1Index = 1;
  dsb.ComboBox1Changed(d);
  d.fields.radioButton = 2;
  dsb.Confirm(d);
  EXPECT_EQ(e.ezw_dsb_ring_unmarkiert, 1);
  EXPECT_EQ(e.ezw_dsb_teiler_unmarkiert, 1);
  EXPECT_EQ(e.ezw_dsb_zusatz1, 1);
  EXPECT_EQ(e.ezw_dsb_zusatz2, 2);

  // The help viewer records topics in call order, one per dialog kind.
  alternating.ShowHelp();
  dsb.ShowHelp();
  EXPECT_EQ(help.topics, (std::vector<std::string>{"WexPlakardListeneintragEinzelwertungAltEstlg.html",
                                                   "WexPlakardListeneintragEinzelwertungDSBEstlg.html"}));
}

}  // namespace
}  // namespace wex::forms
