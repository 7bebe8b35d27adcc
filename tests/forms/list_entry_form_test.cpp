// The list entry dialog's rules: new entries, the lists per kind, automatic texts, file names, settings and
// the confirmation.
#include "core/forms/list_entry_form.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/actionlist/new_entry.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"

namespace wex::forms {
namespace {

using platform::MessageResult;

// Answers the settings dialogs with the test's choice, after letting the test change the copy.
class FakeRankingSettingsDialogs : public RankingSettingsDialogs {
 public:
  // Records which ranking kind was asked for, lets the test alter the copy it was handed, then
  // answers with the test's choice. The form must take the copy back only on true, as the settings
  // test checks.
  bool EditRankingSettings(int kind, _listdat& settingsCopy) override {
    kinds.push_back(kind);
    if (change) change(settingsCopy);
    return confirm;
  }
  // Each call's kind, in call order; the settings test expects {2, 2, 3} after two calls on tab 2
  // and one on tab 3.
  std::vector<int> kinds;
  // Optional; when empty the copy comes back untouched.
  std::function<void(_listdat&)> change;
  bool confirm = true;
};

// Targets: 0 "Luftgewehr" and 2 "Luftpistole" ring targets, 1 unnamed, 3 "Teiler LG" and 5 "Teiler LP"
// divider targets. Classes 0 "Schüler", 1 "Jugend" and 3 "Damen".
class ListEntryFormTest : public ::testing::Test, public test::ContextFixture<> {
 protected:
  // The whole config is zeroed first, so only the targets and classes named below exist. Targets 1
  // and 4 keep empty names, and the lists leave them out: the first test shows rows 0, 2, 3 and 5.
  // teiler = 1 makes 3 and 5 the divider targets that ranking kinds show in their own list.
  ListEntryFormTest() {
    _wettbewerbskonfig& config = ctx.competition.config;
    std::memset(&config, 0, sizeof config);
    SetFieldText(config.scheiben[0].bezeichnung, "Luftgewehr");
    SetFieldText(config.scheiben[2].bezeichnung, "Luftpistole");
    SetFieldText(config.scheiben[3].bezeichnung, "Teiler LG");
    config.scheiben[3].teiler = 1;
    SetFieldText(config.scheiben[5].bezeichnung, "Teiler LP");
    config.scheiben[5].teiler = 1;
    // Texts with umlauts go through the _w literal here and in every expectation that compares
    // against them.
    SetFieldText(config.klassen[0], "Schüler"_w);
    SetFieldText(config.klassen[1], "Jugend");
    SetFieldText(config.klassen[3], "Damen");
    // New entries' file names are joined to this directory, giving for example
    // /srv/aushang/WexErg1.html.
    SetFieldText(ctx.cnf.ausgabepfad, "/srv/aushang");
    // The first test expects upload_aktiv_kopie = 1 in the stored entry, which depends on this
    // setting.
    ctx.cnf.upload_aktiv = 1;
  }

  // With newEntry true, confirming appends an entry; with false, it writes back over
  // ctx.actions.current, as the editing tests show.
  ListEntryForm Form(bool newEntry) { return ListEntryForm(ctx, files, help, settings, newEntry); }

  // Appends entries as the dialog makes them, each with its own file name.
  void AddEntries(int count) {
    for (int i = 0; i < count; ++i) {
      // MakeNewEntry sees the entries added so far, so the names count up: with one entry present
      // the next one is WexErg2.html.
      _listdat e = MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf);
      ctx.actions.entries.push_back(e);
    }
  }

  test::FakeFileDialogs files;
  test::RecordingHelpViewer help;
  FakeRankingSettingsDialogs settings;
};

// Yields the target or class indexes of the rows shown selected, in row order, not row positions.
std::vector<int> Selected(const std::vector<ListRow>& rows) {
  std::vector<int> out;
  for (const ListRow& r : rows)
    if (r.selected) out.push_back(r.index);
  return out;
}

// Yields the index each row stands for. Because unnamed targets are skipped, row 1 can stand for
// target 2.
std::vector<int> Indexes(const std::vector<ListRow>& rows) {
  std::vector<int> out;
  for (const ListRow& r : rows) out.push_back(r.index);
  return out;
}

// Turns a flag array into the positions holding a positive value; for example {1, 0, 1} gives {0,
// 2}.
template <std::size_t N>
std::vector<int> Flags(const std::int8_t (&flags)[N]) {
  std::vector<int> out;
  for (std::size_t i = 0; i < N; ++i)
    if (flags[i] > 0) out.push_back(static_cast<int>(i));
  return out;
}

// Selects exactly the rows whose index is listed and clears every other row; an empty list clears
// all of them.
void Select(std::vector<ListRow>& rows, std::initializer_list<int> indexes) {
  for (ListRow& r : rows) r.selected = std::find(indexes.begin(), indexes.end(), r.index) != indexes.end();
}

// Copies the raw bytes of an entry, so that a comparison covers every byte, reserved fields
// included.
std::string Bytes(const _listdat& e) { return std::string(reinterpret_cast<const char*>(&e), sizeof e); }

// A first new entry opens on tab 0. Tab 0 shows ring and divider targets in one list, so the
// divider list is hidden and the lists keep full height.
TEST_F(ListEntryFormTest, a_first_new_entry_lists_all_results_of_every_named_target_and_class) {
  ListEntryForm form = Form(true);
  ListEntryControls shown = form.Open();

  EXPECT_EQ(shown.pageControl1, 0);
  EXPECT_EQ(Indexes(shown.listBoxRingscheiben), (std::vector<int>{0, 2, 3, 5}));
  EXPECT_EQ(Selected(shown.listBoxRingscheiben), (std::vector<int>{0, 2, 3, 5}));
  EXPECT_FALSE(shown.teilerscheibenVisible);
  EXPECT_FALSE(shown.halfHeightTargetLists);
  EXPECT_EQ(Selected(shown.listBoxKlassen), (std::vector<int>{0, 1, 3}));
  EXPECT_EQ(shown.editText1, "Ergebnisse aller Scheiben, ");
  EXPECT_EQ(shown.editText2, "alle Klassen");
  EXPECT_FALSE(shown.texteBearbeiten);
  EXPECT_EQ(shown.editDateiName, platform::JoinPath("/srv/aushang", "WexErg1.html"));
  EXPECT_EQ(shown.groupBoxListKopfTexte, "Linktext + Listenkopftext (1+2 werden aneinandergefügt)"_w);
  EXPECT_EQ(shown.maskEditPlakardVonStartNr, "1");
  EXPECT_EQ(shown.maskEditPlakardBisStartNr, "10");
  EXPECT_FALSE(StartNumberRangeEnabled(shown));

  // Confirming a new entry appends it, makes it current and raises no message.
  ASSERT_TRUE(form.Confirm(shown));
  ASSERT_EQ(ctx.actions.entries.size(), 1u);
  EXPECT_EQ(ctx.actions.current, 0);
  EXPECT_TRUE(ui.messages.empty());

  // The stored entry is the new entry with what the confirmation takes from the controls.
  _listdat expected = MakeNewEntry(ActionList{}, ctx.competition.config, ctx.cnf);
  for (int t : {2, 3, 5}) expected.scheibe_gewaehlt[t] = 1;  // the kind-0 list's selection
  // Taken over from ctx.cnf.upload_aktiv, which the fixture set to 1.
  expected.upload_aktiv_kopie = 1;
  EXPECT_EQ(Bytes(ctx.actions.entries[0]), Bytes(expected));
}

// The default kind follows the number of entries already present: 0 for the first entry, 1 for the
// second and 2 for the third.
TEST_F(ListEntryFormTest, the_second_new_entry_counts_participation_and_the_third_ranks) {
  AddEntries(1);
  ListEntryForm second = Form(true);
  ListEntryControls shown = second.Open();
  EXPECT_EQ(shown.pageControl1, 1);
  EXPECT_EQ(shown.editText1, "Beteiligungen");
  EXPECT_EQ(shown.editText2, " ");
  // Participation lists take no target or class choice, so both lists are disabled and nothing in
  // them is selected.
  EXPECT_FALSE(shown.ringscheibenEnabled);
  EXPECT_FALSE(shown.klassenEnabled);
  EXPECT_TRUE(Selected(shown.listBoxRingscheiben).empty());
  EXPECT_TRUE(Selected(shown.listBoxKlassen).empty());
  EXPECT_EQ(shown.radioGroup1TlnOhneErg, 1);
  EXPECT_EQ(shown.radioGroupBeteiligungenMannschaften, 1);
  EXPECT_TRUE(shown.checkBoxBeteiligungenStartnr);
  ASSERT_TRUE(second.Confirm(shown));
  // The second entry's name ends in 2, counted from the one entry added before it.
  EXPECT_EQ(FieldText(ctx.actions.entries[1].dateiname), platform::JoinPath("/srv/aushang", "WexErg2.html"));

  ListEntryForm third = Form(true);
  shown = third.Open();
  EXPECT_EQ(shown.pageControl1, 2);
  // Ranking kinds split the targets: rings 0 and 2 in one list, dividers 3 and 5 in the other,
  // each list at half height.
  EXPECT_EQ(Indexes(shown.listBoxRingscheiben), (std::vector<int>{0, 2}));
  EXPECT_EQ(Indexes(shown.listBoxTeilerscheiben), (std::vector<int>{3, 5}));
  EXPECT_TRUE(shown.teilerscheibenVisible);
  EXPECT_TRUE(shown.halfHeightTargetLists);
  EXPECT_EQ(Selected(shown.listBoxRingscheiben), std::vector<int>{0});
  // Unlike the first entry, which selects all results, a ranking entry starts with only target 0
  // and class 0.
  EXPECT_EQ(Selected(shown.listBoxKlassen), std::vector<int>{0});  // no longer the first entry
  EXPECT_EQ(shown.editText1, "Einzelwertung Luftgewehr, ");
  EXPECT_EQ(shown.editText2, "Schüler"_w);
}

TEST_F(ListEntryFormTest, choosing_the_participation_teams_without_members_clears_start_numbers) {
  AddEntries(1);
  ListEntryForm form = Form(true);
  ListEntryControls shown = form.Open();
  // The start-number box is enabled while a team option other than 0 is chosen.
  EXPECT_TRUE(ParticipationStartNumbersEnabled(shown));
  // Choice 0 of the team group both clears the start-number box and disables it.
  shown.radioGroupBeteiligungenMannschaften = 0;
  form.ParticipationTeamsClicked(shown);
  EXPECT_FALSE(shown.checkBoxBeteiligungenStartnr);
  EXPECT_FALSE(ParticipationStartNumbersEnabled(shown));
}

// A click in one target list, in each ranking kind: which rows stay selected and which targets the entry
// ranks.
TEST_F(ListEntryFormTest, ranking_kinds_take_one_sort_of_target_or_one_of_each) {
  // Kinds 2 and 5 keep one sort of target: a click in one list clears the other list. Kinds 3 and
  // 4 keep one of each sort: an empty list falls back to its first row, 0 for rings and 3 for
  // dividers.
  struct Case {
    int kind;
    bool clickDividers;                            // the click is in the divider list
    std::vector<int> ringsBefore, dividersBefore;  // selections after the click, before the rule
    std::vector<int> rings, dividers;              // after the rule
    const char* text1;
  };
  const Case cases[] = {
      {2, true, {0}, {3}, {}, {3}, "Einzelwertung Teiler LG, "},
      {2, false, {0, 2}, {3}, {0, 2}, {}, "Einzelwertung Luftgewehr+ Luftpistole, "},
      {5, true, {2}, {3, 5}, {}, {3, 5}, "Mannschaftswertung Teiler LG+ Teiler LP, "},
      {5, false, {2}, {5}, {2}, {}, "Mannschaftswertung Luftpistole, "},
      {3, false, {2}, {}, {2}, {3}, "Einzelwertung alternierend Luftpistole / Teiler LG, "},
      {3, true, {}, {5}, {0}, {5}, "Einzelwertung alternierend Luftgewehr / Teiler LP, "},
      {4, true, {2}, {5}, {2}, {5}, "Einzelwertung DSB Luftpistole / Teiler LP, "},
      {4, false, {0}, {}, {0}, {3}, "Einzelwertung DSB Luftgewehr / Teiler LG, "},
  };
  for (const Case& c : cases) {
    // Two entries already present make the new entry the third one. The list is cleared at the end
    // of each case, so every case starts from the same state.
    AddEntries(2);
    ListEntryForm form = Form(true);
    ListEntryControls shown = form.Open();
    // The tab is switched before the selections are set, because a new entry's tab change adds
    // targets of its own. The rows are then overwritten with the case's state.
    form.TabChanged(shown, c.kind);
    for (ListRow& r : shown.listBoxRingscheiben)
      r.selected = std::count(c.ringsBefore.begin(), c.ringsBefore.end(), r.index) > 0;
    for (ListRow& r : shown.listBoxTeilerscheiben)
      r.selected = std::count(c.dividersBefore.begin(), c.dividersBefore.end(), r.index) > 0;
    // The clickDividers flag tells the form which list the click came from; this decides which
    // sort survives for kinds 2 and 5.
    form.TargetListClicked(shown, c.clickDividers);

    const std::string label = "kind " + std::to_string(c.kind) + (c.clickDividers ? " dividers" : " rings");
    EXPECT_EQ(Selected(shown.listBoxRingscheiben), c.rings) << label;
    EXPECT_EQ(Selected(shown.listBoxTeilerscheiben), c.dividers) << label;
    std::vector<int> targets = c.rings;
    targets.insert(targets.end(), c.dividers.begin(), c.dividers.end());
    std::sort(targets.begin(), targets.end());
    // The entry ranks the union of both lists' selections, compared here in ascending order.
    EXPECT_EQ(Flags(form.workingCopy().scheibe_gewaehlt), targets) << label;
    // Several ring names are joined with "+ ", and kinds 3 and 4 separate the ring part from the
    // divider part with " / ".
    EXPECT_EQ(shown.editText1, c.text1) << label;
    ctx.actions.entries.clear();
  }
}

TEST_F(ListEntryFormTest, showing_a_ranking_entry_keeps_one_sort_or_one_of_each_selected) {
  struct Case {
    int kind;
    std::vector<int> rings, dividers;  // rows shown selected for scheibe_gewaehlt {2, 5}
  };
  // Every case stores targets 2 (ring) and 5 (divider). Kinds 2 and 5 show the ring only, while
  // kinds 3 and 4 show both.
  for (const Case& c : {Case{2, {2}, {}}, Case{5, {2}, {}}, Case{3, {2}, {5}}, Case{4, {2}, {5}}}) {
    _listdat e = MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf);
    e.art = static_cast<std::int8_t>(c.kind);
    // Clearing the flags first leaves only the two targets set below.
    std::memset(e.scheibe_gewaehlt, 0, sizeof e.scheibe_gewaehlt);
    e.scheibe_gewaehlt[2] = 1;
    e.scheibe_gewaehlt[5] = 1;
    ctx.actions.entries = {e};
    ctx.actions.current = 0;
    ListEntryControls shown = Form(false).Open();
    EXPECT_EQ(Selected(shown.listBoxRingscheiben), c.rings) << c.kind;
    EXPECT_EQ(Selected(shown.listBoxTeilerscheiben), c.dividers) << c.kind;
  }
  // Kinds 3 and 4 without a divider target selected show the first one.
  _listdat e = ctx.actions.entries[0];
  e.art = kKindAlternating;
  // With target 5 cleared, only ring target 2 stays flagged.
  e.scheibe_gewaehlt[5] = 0;
  ctx.actions.entries = {e};
  ListEntryControls shown = Form(false).Open();
  // Divider row 3 is the first row of the divider list, so it is the one shown.
  EXPECT_EQ(Selected(shown.listBoxTeilerscheiben), std::vector<int>{3});
}

TEST_F(ListEntryFormTest, each_row_stands_for_the_target_it_shows_across_gaps) {
  ListEntryForm form = Form(true);
  ListEntryControls shown = form.Open();
  // Rows: Luftgewehr (0), Luftpistole (2), Teiler LG (3), Teiler LP (5).
  ASSERT_EQ(shown.listBoxRingscheiben[1].text, "Luftpistole");
  // Selecting target 2 (row 1) must store flag 2, not flag 1, even though row and index differ.
  Select(shown.listBoxRingscheiben, {2});
  form.TargetListClicked(shown, false);
  // scheibenliste_auswahl keeps tab 0's list selection apart from scheibe_gewaehlt, the targets
  // the entry ranks.
  EXPECT_EQ(Flags(form.workingCopy().scheibenliste_auswahl), std::vector<int>{2});
  EXPECT_EQ(Flags(form.workingCopy().scheibe_gewaehlt), std::vector<int>{2});
  EXPECT_EQ(shown.editText1, "Ergebnisse Luftpistole, ");

  // Tab 0's single list also holds dividers, so divider 5 can be chosen next to ring 0.
  Select(shown.listBoxRingscheiben, {0, 5});
  form.TargetListClicked(shown, false);
  EXPECT_EQ(Flags(form.workingCopy().scheibenliste_auswahl), (std::vector<int>{0, 5}));
  EXPECT_EQ(shown.editText1, "Ergebnisse Luftgewehr+ Teiler LP, ");

  // No target at all: the entry falls back to target 0, the kind-0 text to a blank.
  Select(shown.listBoxRingscheiben, {});
  form.TargetListClicked(shown, false);
  EXPECT_TRUE(Flags(form.workingCopy().scheibenliste_auswahl).empty());
  EXPECT_EQ(Flags(form.workingCopy().scheibe_gewaehlt), std::vector<int>{0});
  // The blank that stands in for the missing target names still sits between the fixed parts of
  // the text.
  EXPECT_EQ(shown.editText1, "Ergebnisse  , ");
}

TEST_F(ListEntryFormTest, class_clicks_rebuild_the_class_text) {
  ListEntryForm form = Form(true);
  ListEntryControls shown = form.Open();
  Select(shown.listBoxKlassen, {1, 3});
  form.ClassListClicked(shown);
  // Class flags follow the rows' indexes; class 2 is unnamed and has no row.
  EXPECT_EQ(Flags(form.workingCopy().klasse_gewaehlt), (std::vector<int>{1, 3}));
  // Class names are joined with "+ ", as target names are.
  EXPECT_EQ(shown.editText2, "Jugend+ Damen");
  // An empty selection counts as class 0.
  Select(shown.listBoxKlassen, {});
  form.ClassListClicked(shown);
  EXPECT_EQ(shown.editText2, "Schüler"_w);
}

TEST_F(ListEntryFormTest, hand_written_texts_stay_through_clicks_and_tab_changes) {
  ListEntryForm form = Form(true);
  ListEntryControls shown = form.Open();
  // Choosing hand-written mode shows the text edits for editing; from then on, clicks and tab
  // changes leave their contents alone.
  form.TextModeChosen(shown, true);
  EXPECT_TRUE(shown.texteBearbeiten);
  shown.editText1 = "Königsschießen, "_w;
  shown.editText2 = "Endstand";
  Select(shown.listBoxRingscheiben, {2});
  form.TargetListClicked(shown, false);
  Select(shown.listBoxKlassen, {1});
  form.ClassListClicked(shown);
  // The visit to tab 2 does not change the kind-0 choice, so the rebuilt text further down names
  // Luftpistole alone.
  form.TabChanged(shown, 2);
  form.TabChanged(shown, 0);
  EXPECT_EQ(shown.editText1, "Königsschießen, "_w);
  EXPECT_EQ(shown.editText2, "Endstand");

  // Back to automatic texts: built from the current choice at once.
  form.TextModeChosen(shown, false);
  EXPECT_FALSE(shown.texteBearbeiten);
  EXPECT_EQ(shown.editText1, "Ergebnisse Luftpistole, ");
  EXPECT_EQ(shown.editText2, "Jugend");
  ASSERT_TRUE(form.Confirm(shown));
  // The stored mode follows the last choice, not the earlier hand-written one.
  EXPECT_EQ(ctx.actions.entries[0].texte_bearbeiten, 0);
}

TEST_F(ListEntryFormTest, a_tab_change_of_a_new_entry_adds_the_first_ring_and_divider_target) {
  ListEntryForm form = Form(true);
  ListEntryControls shown = form.Open();
  Select(shown.listBoxRingscheiben, {2});
  form.TargetListClicked(shown, false);
  // A name typed by hand must survive the tab change that follows, and it counts as a changed
  // name.
  shown.editDateiName = "/srv/aushang/dsb.html";
  // For a new entry, switching to tab 4 adds ring target 0 and divider target 3 to the chosen
  // target 2, giving {0, 2, 3}.
  form.TabChanged(shown, 4);
  EXPECT_EQ(Flags(form.workingCopy().scheibe_gewaehlt), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Selected(shown.listBoxRingscheiben), (std::vector<int>{0, 2}));
  EXPECT_EQ(Selected(shown.listBoxTeilerscheiben), std::vector<int>{3});
  EXPECT_EQ(shown.editText1, "Einzelwertung DSB Luftgewehr+ Luftpistole / Teiler LG, ");
  EXPECT_EQ(shown.editDateiName, "/srv/aushang/dsb.html");  // what the user typed stays
  EXPECT_TRUE(form.fileNameChanged());

  // An entry being edited keeps its targets.
  ASSERT_TRUE(form.Confirm(shown));
  // When an edited entry changes tab, nothing is added. Kind 2 shows one sort, so the stored
  // divider 3 stays flagged but is not shown selected.
  ListEntryForm edit = Form(false);
  shown = edit.Open();
  edit.TabChanged(shown, 2);
  EXPECT_EQ(Flags(edit.workingCopy().scheibe_gewaehlt), (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(Selected(shown.listBoxRingscheiben), (std::vector<int>{0, 2}));
  EXPECT_TRUE(Selected(shown.listBoxTeilerscheiben).empty());
}

TEST_F(ListEntryFormTest, confirming_takes_the_active_tab_and_falls_back_where_an_edit_holds_no_number) {
  struct Case {
    int kind;
    std::function<void(ListEntryControls&)> type;
    std::function<void(const _listdat&)> check;
  };
  // Each case types into the controls of one tab. An edit that is empty or holds no number is
  // stored as 1, except for the result count shown below.
  const Case cases[] = {
      {0,
       [](ListEntryControls& c) {
         c.radioGroupAusgabePlakard = 1;
         // A leading blank still reads as 12.
         c.maskEditPlakardVonStartNr = " 12";
         c.maskEditPlakardBisStartNr = "";
       },
       [](const _listdat& e) {
         EXPECT_EQ(e.unsort_bereich, 1);
         // The unary plus promotes the std::int8_t field to int, so that a failure prints a number
         // rather than a character.
         EXPECT_EQ(+e.unsort_von_startnr, 12);
         EXPECT_EQ(+e.unsort_bis_startnr, 1);
       }},
      {1,
       [](ListEntryControls& c) {
         c.radioGroup1TlnOhneErg = 0;
         c.radioGroupBeteiligungenKlassen = 1;
         c.checkBoxBeteiligungenStartnr = false;
       },
       [](const _listdat& e) {
         EXPECT_EQ(e.tln_ohne_ergebnis, 0);
         EXPECT_EQ(e.btlg_klassen, 1);
         // Not touched on the tab, so the new entry's value of 1 is kept.
         EXPECT_EQ(e.btlg_mannschaften, 1);
         EXPECT_EQ(e.btlg_startnr, 0);
       }},
      {2,
       [](ListEntryControls& c) {
         c.radioGroupAusgabeEzwStd = 1;
         c.maskEditEzwStdZeilenMax = "";
         c.checkBoxEzwStdMitStartnr = false;
         c.maskEditEwAnzErg = "35";
       },
       [](const _listdat& e) {
         EXPECT_EQ(e.ezw_std_bereich, 1);
         EXPECT_EQ(+e.ezw_std_zeilen_max, 1);
         EXPECT_EQ(e.ezw_std_startnr, 0);
         // Both "35" and an empty edit end as 20, while "0" ends as 1 in a later case.
         EXPECT_EQ(+e.ezw_std_anz_erg, 20);
       }},
      {2, [](ListEntryControls& c) { c.maskEditEwAnzErg = ""; },
       [](const _listdat& e) { EXPECT_EQ(+e.ezw_std_anz_erg, 20); }},
      {2, [](ListEntryControls& c) { c.maskEditEwAnzErg = "0"; },
       [](const _listdat& e) { EXPECT_EQ(+e.ezw_std_anz_erg, 1); }},
      {3,
       [](ListEntryControls& c) {
         c.radioGroupAusgabeEzwAlt = 1;
         c.maskEditEzwAltZeilenMax = "7";
         c.checkBoxEzwAltMitStartnr = false;
       },
       [](const _listdat& e) {
         EXPECT_EQ(e.ezw_alt_bereich, 1);
         EXPECT_EQ(+e.ezw_alt_zeilen_max, 7);
         EXPECT_EQ(e.ezw_alt_startnr, 0);
       }},
      {4, [](ListEntryControls& c) { c.maskEditEzwDsbZeilenMax = "x"; },
       [](const _listdat& e) { EXPECT_EQ(+e.ezw_dsb_zeilen_max, 1); }},
      {5,
       [](ListEntryControls& c) {
         c.radioGroupAusgabeMschwtg = 1;
         c.maskEditMschWtgZeilenMax = "";
         // Other tabs' controls are not taken.
         c.maskEditEzwStdZeilenMax = "3";
       },
       [](const _listdat& e) {
         EXPECT_EQ(e.mw_bereich, 1);
         EXPECT_EQ(+e.mw_anzahl_max, 1);
         // 50 is the new entry's value; the "3" typed on tab 2 is ignored because tab 5 is the one
         // confirmed.
         EXPECT_EQ(+e.ezw_std_zeilen_max, 50);
       }},
  };
  for (const Case& c : cases) {
    // Clearing the entries makes every case a first entry with the same defaults.
    ctx.actions.entries.clear();
    ListEntryForm form = Form(true);
    ListEntryControls shown = form.Open();
    form.TabChanged(shown, c.kind);
    c.type(shown);
    ASSERT_TRUE(form.Confirm(shown));
    SCOPED_TRACE("kind " + std::to_string(c.kind));
    // The stored kind is the active tab.
    EXPECT_EQ(ctx.actions.entries[0].art, c.kind);
    c.check(ctx.actions.entries[0]);
  }
}

TEST_F(ListEntryFormTest, empty_texts_are_stored_as_a_blank) {
  ListEntryForm form = Form(true);
  ListEntryControls shown = form.Open();
  form.TextModeChosen(shown, true);
  // With hand-written texts, the edits are stored as typed, except that empty ones become a blank.
  shown.editText1.clear();
  shown.editText2.clear();
  ASSERT_TRUE(form.Confirm(shown));
  EXPECT_EQ(FieldText(ctx.actions.entries[0].text1), " ");
  EXPECT_EQ(FieldText(ctx.actions.entries[0].text2), " ");
  EXPECT_EQ(ctx.actions.entries[0].texte_bearbeiten, 1);
}

TEST_F(ListEntryFormTest, the_output_form_follows_a_lower_case_html_ending) {
  struct Case {
    const char* name;
    int format;
  };
  // Only a lower-case html ending gives format 0, even without a dot, as the bare "html" case
  // shows. ".HTML", ".htm" and other endings give 1. The name itself is stored unchanged.
  for (const Case& c : {Case{"/srv/aushang/Liste.html", 0}, Case{"/srv/aushang/Liste.HTML", 1},
                        Case{"/srv/aushang/Liste.htm", 1}, Case{"/srv/aushang/Liste.txt", 1}, Case{"htm", 1},
                        Case{"html", 0}}) {
    ctx.actions.entries.clear();
    ListEntryForm form = Form(true);
    ListEntryControls shown = form.Open();
    shown.editDateiName = c.name;
    ASSERT_TRUE(form.Confirm(shown));
    EXPECT_EQ(ctx.actions.entries[0].format, c.format) << c.name;
    EXPECT_EQ(FieldText(ctx.actions.entries[0].dateiname), c.name);
  }
}

TEST_F(ListEntryFormTest, an_empty_file_name_of_the_third_entry_becomes_erg3) {
  AddEntries(3);
  // The third entry is edited in place, so the entry count stays at 3.
  ctx.actions.current = 2;
  ListEntryForm form = Form(false);
  ListEntryControls shown = form.Open();
  shown.editDateiName.clear();
  ASSERT_TRUE(form.Confirm(shown));
  EXPECT_EQ(ctx.actions.entries.size(), 3u);
  // An empty name falls back to "Erg" plus the entry's position counted from 1, with no directory
  // and no ending. That name gets format 1.
  EXPECT_EQ(FieldText(ctx.actions.entries[2].dateiname), "Erg3");
  EXPECT_EQ(ctx.actions.entries[2].format, 1);
}

TEST_F(ListEntryFormTest, browsing_replaces_only_the_extension_of_the_file_name) {
  struct Case {
    const char* chosen;
    int filterIndex;
    const char* stored;
    int format;
  };
  // Filter 1 sets the ending .html and filter 2 sets .txt. Only the part after the last dot of the
  // file part is replaced, so a dot in a directory name stays. A name without an ending gets one
  // appended, and ".HTML" becomes ".html".
  const Case cases[] = {
      {"/srv/aus.hang/liste.html", 2, "/srv/aus.hang/liste.txt", 1},
      {"/srv/aus.hang/liste.txt", 1, "/srv/aus.hang/liste.html", 0},
      {"/srv/aus.hang/liste", 2, "/srv/aus.hang/liste.txt", 1},
      {"C:\\Aus.hang\\Liste.HTML", 1, "C:\\Aus.hang\\Liste.html", 0},
  };
  for (const Case& c : cases) {
    ctx.actions.entries.clear();
    files.requests.clear();
    ListEntryForm form = Form(true);
    ListEntryControls shown = form.Open();
    // The fake hands out queued answers; with none queued, the dialog counts as cancelled.
    files.fileAnswers.push_back(platform::FileChoice{c.chosen, c.filterIndex});
    form.Browse(shown);
    EXPECT_EQ(shown.editDateiName, c.stored) << c.chosen;
    EXPECT_EQ(form.workingCopy().format, c.format) << c.chosen;
    EXPECT_TRUE(form.fileNameChanged());
  }

  // The dialog starts on the current name and the filter of its form.
  ctx.actions.entries.clear();
  files.requests.clear();
  ListEntryForm form = Form(true);
  ListEntryControls shown = form.Open();
  shown.editDateiName = "/srv/aushang/liste.txt";
  // Cancelling keeps the typed name, and the name typed before still counts as a changed name.
  form.Browse(shown);                   // cancelled
  EXPECT_TRUE(form.fileNameChanged());  // the name typed before counts as changed
  ASSERT_EQ(files.requests.size(), 1u);
  const platform::FileDialogRequest& r = files.requests[0].request;
  EXPECT_EQ(files.requests[0].kind, test::FakeFileDialogs::Kind::Save);
  EXPECT_EQ(r.fileName, "/srv/aushang/liste.txt");
  // Filter 2 is offered because the current name ends in .txt.
  EXPECT_EQ(r.filterIndex, 2);
  EXPECT_EQ(r.defaultExtension, "html");
  ASSERT_EQ(r.filters.size(), 2u);
  EXPECT_EQ(r.filters[0].pattern, "*.html");
  EXPECT_EQ(r.filters[1].pattern, "*.txt");
  EXPECT_EQ(shown.editDateiName, "/srv/aushang/liste.txt");
  EXPECT_EQ(FieldText(form.workingCopy().dateiname), "/srv/aushang/liste.txt");
}

TEST_F(ListEntryFormTest, a_chosen_file_name_longer_than_its_field_is_refused) {
  ListEntryForm form = Form(true);
  ListEntryControls shown = form.Open();
  const std::string before = shown.editDateiName;
  // The name is 5 + 493 + 5 = 503 characters long. It is refused with an error message, and the
  // shown name stays as it was.
  files.fileAnswers.push_back(platform::FileChoice{"/srv/" + std::string(493, 'a') + ".html", 1});
  form.Browse(shown);
  EXPECT_EQ(shown.editDateiName, before);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Fehler");

  // Here 5 + 487 + 5 = 497 characters are accepted, so kMaxFileName must equal 497.
  files.fileAnswers.push_back(platform::FileChoice{"/srv/" + std::string(487, 'a') + ".html", 1});
  form.Browse(shown);
  EXPECT_EQ(shown.editDateiName.size(), ListEntryForm::kMaxFileName);
}

TEST_F(ListEntryFormTest, a_file_name_in_use_is_warned_about_once_per_entry_and_cancel_stores_nothing) {
  AddEntries(3);
  // Entries 0 and 2 share the name, so a duplicate check for entry 1 warns twice, once per other
  // entry using it.
  SetEntryFileName(ctx.actions.entries[0], "/srv/aushang/gleich.html");
  SetEntryFileName(ctx.actions.entries[2], "/srv/aushang/gleich.html");
  const std::string before = Bytes(ctx.actions.entries[1]);
  ctx.actions.current = 1;

  ListEntryForm form = Form(false);
  ListEntryControls shown = form.Open();
  shown.editDateiName = "/srv/aushang/gleich.html";
  // Leaving the edit with a new name marks it as changed, which is what makes the confirmation
  // check it.
  form.FileNameLeft(shown);
  // The first warning is answered OK and the second Cancel. The confirmation then fails and leaves
  // every byte of entry 1 as it was.
  ui.answers = {MessageResult::Ok, MessageResult::Cancel};
  EXPECT_FALSE(form.Confirm(shown));
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "Dateiname\n/srv/aushang/gleich.html\nschon vorhanden!");
  EXPECT_EQ(ui.messages[0].caption, "Warnung");
  EXPECT_EQ(ui.messages[0].icon, platform::MessageIcon::Warning);
  EXPECT_EQ(ui.messages[0].buttons, platform::MessageButtons::OkCancel);
  EXPECT_EQ(Bytes(ctx.actions.entries[1]), before);

  // The dialog stays open; OK at both warnings keeps the name.
  ui.messages.clear();
  // With no answers queued, the fake's replies let both warnings pass, and the name is written
  // into entry 1 in place.
  EXPECT_TRUE(form.Confirm(shown));
  EXPECT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(FieldText(ctx.actions.entries[1].dateiname), "/srv/aushang/gleich.html");
  EXPECT_EQ(ctx.actions.entries.size(), 3u);
}

TEST_F(ListEntryFormTest, only_a_new_entry_or_a_changed_name_is_checked_and_never_against_itself) {
  AddEntries(2);
  ctx.actions.current = 1;
  {
    // An edit whose name stays as opened is not checked at all.
    ListEntryForm form = Form(false);  // unchanged name
    ListEntryControls shown = form.Open();
    EXPECT_TRUE(form.Confirm(shown));
  }
  {
    // Changed and changed back: the entry's own old name is no duplicate.
    ListEntryForm form = Form(false);
    ListEntryControls shown = form.Open();
    const std::string own = shown.editDateiName;
    shown.editDateiName = "/srv/aushang/anders.html";
    // The name counts as changed once the edit is left with another name, even though it is set
    // back afterwards; the duplicate check then skips the entry being edited.
    form.FileNameLeft(shown);
    shown.editDateiName = own;
    EXPECT_TRUE(form.Confirm(shown));
    EXPECT_TRUE(form.fileNameChanged());
  }
  EXPECT_TRUE(ui.messages.empty());
  {
    // A new entry with the name of the first one.
    ListEntryForm form = Form(true);
    ListEntryControls shown = form.Open();
    shown.editDateiName = FieldText(ctx.actions.entries[0].dateiname);
    // Only the first entry holds this name, so there is one warning. After OK, the new entry is
    // appended at position 2 and made current.
    ui.answers = {MessageResult::Ok};
    EXPECT_TRUE(form.Confirm(shown));
    EXPECT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ctx.actions.entries.size(), 3u);
    EXPECT_EQ(ctx.actions.current, 2);
  }
}

TEST_F(ListEntryFormTest, settings_dialogs_work_on_a_copy_taken_back_only_on_ok) {
  AddEntries(2);
  ListEntryForm form = Form(true);
  ListEntryControls shown = form.Open();
  ASSERT_EQ(shown.pageControl1, 2);

  // A refused dialog discards whatever changes it made to the copy.
  settings.confirm = false;
  settings.change = [](_listdat& copy) { copy.ew_einstellungen.ew_anzahl[0] = 7; };
  form.OpenRankingSettings(shown);
  EXPECT_NE(form.workingCopy().ew_einstellungen.ew_anzahl[0], 7);

  // The standard dialog marks texts as hand-written on OK; the radio buttons still decide.
  settings.confirm = true;
  // On OK the copy is taken back, including its texte_bearbeiten flag. The text mode shown on the
  // controls still decides, so the text stays automatic.
  settings.change = [](_listdat& copy) {
    copy.ew_einstellungen.ew_anzahl[0] = 7;
    copy.texte_bearbeiten = 1;
  };
  form.OpenRankingSettings(shown);
  EXPECT_EQ(form.workingCopy().ew_einstellungen.ew_anzahl[0], 7);
  Select(shown.listBoxRingscheiben, {2});
  form.TargetListClicked(shown, false);
  EXPECT_EQ(shown.editText1, "Einzelwertung Luftpistole, ");

  // The alternating list begins with dividers: the automatic text names them first at once.
  form.TabChanged(shown, 3);
  settings.change = [](_listdat& copy) { copy.ezw_alt_beginn = 1; };
  form.OpenRankingSettings(shown);
  EXPECT_EQ(shown.editText1, "Einzelwertung alternierend Teiler LG / Luftgewehr+ Luftpistole, ");
  EXPECT_EQ(settings.kinds, (std::vector<int>{2, 2, 3}));

  ASSERT_TRUE(form.Confirm(shown));
  EXPECT_EQ(ctx.actions.entries[2].ezw_alt_beginn, 1);
  EXPECT_EQ(ctx.actions.entries[2].ew_einstellungen.ew_anzahl[0], 7);
  // The flag set by the dialog is overwritten by the automatic mode the controls show.
  EXPECT_EQ(ctx.actions.entries[2].texte_bearbeiten, 0);
}

TEST_F(ListEntryFormTest, the_settings_dialog_sees_the_targets_the_lists_show) {
  // Kind 2 stored with a divider target before a ring target: the lists show the ring target only, and
  // its settings are the ones edited.
  ctx.competition.config.scheiben[5].teiler = 0;
  _listdat e = MakeNewEntry(ctx.actions, ctx.competition.config, ctx.cnf);
  e.art = kKindStandard;
  std::memset(e.scheibe_gewaehlt, 0, sizeof e.scheibe_gewaehlt);
  e.scheibe_gewaehlt[3] = 1;
  e.scheibe_gewaehlt[5] = 1;
  ctx.actions.entries = {e};
  ctx.actions.current = 0;
  ListEntryForm form = Form(false);
  ListEntryControls shown = form.Open();
  int governing = -1;
  // GoverningTarget is read from the copy the dialog receives, which shows which target's settings
  // are being edited.
  settings.change = [&](_listdat& copy) { governing = GoverningTarget(copy); };
  EXPECT_EQ(Selected(shown.listBoxRingscheiben), std::vector<int>{5});
  form.OpenRankingSettings(shown);
  // The copy governs by ring target 5, the one the list shows, even though divider target 3 is
  // stored first.
  EXPECT_EQ(governing, 5);
}

TEST_F(ListEntryFormTest, help_shows_the_topic_of_the_active_tab) {
  ListEntryForm form = Form(true);
  // Tabs 0 to 5 each open their own topic, in tab order.
  for (int tab = 0; tab < 6; ++tab) form.ShowHelp(tab);
  EXPECT_EQ(
      help.topics,
      (std::vector<std::string>{
          "WexPlakardListeneintragErgebnisseUnsortiert.html", "WexPlakardListeneintragBeteiligungen.html",
          "WexPlakardListeneintragEinzelwertungStd.html", "WexPlakardListeneintragEinzelwertungAlt.html",
          "WexPlakardListeneintragEinzelwertungDSB.html", "WexPlakardListeneintragMschwertung.html"}));
}

TEST_F(ListEntryFormTest, editing_shows_the_stored_entry_and_writes_it_back_in_place) {
  AddEntries(3);
  _listdat& stored = ctx.actions.entries[1];
  stored.art = kKindTeam;
  stored.texte_bearbeiten = 1;
  SetEntryTexts(stored, "Mannschaften ", "Endstand");
  stored.mw_bereich = 1;
  stored.mw_anzahl_max = 4;
  // A marker in a reserved field must survive opening and confirming unchanged.
  stored.reserved_15696[3] = 0x5A;  // bytes the program does not interpret come back unchanged
  ctx.actions.current = 1;

  ListEntryForm form = Form(false);
  ListEntryControls shown = form.Open();
  // The tab opened is the stored kind, and the edits show the stored texts and team settings.
  EXPECT_EQ(shown.pageControl1, 5);
  EXPECT_TRUE(shown.texteBearbeiten);
  EXPECT_EQ(shown.editText1, "Mannschaften ");
  EXPECT_EQ(shown.radioGroupAusgabeMschwtg, 1);
  EXPECT_EQ(shown.maskEditMschWtgZeilenMax, "4");
  EXPECT_TRUE(TeamLimitEnabled(shown));
  ASSERT_TRUE(form.Confirm(shown));
  // Editing writes back over entry 1; the count and the current position stay the same.
  EXPECT_EQ(ctx.actions.entries.size(), 3u);
  EXPECT_EQ(ctx.actions.current, 1);
  EXPECT_EQ(ctx.actions.entries[1].reserved_15696[3], 0x5A);
  EXPECT_EQ(FieldText(ctx.actions.entries[1].text2), "Endstand");
}

}  // namespace
}  // namespace wex::forms
