// A new list entry's defaults and the automatic header texts.
#include "core/actionlist/new_entry.hpp"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/actionlist/action_list_file.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"
#include "support/bytes.hpp"

namespace wex {
namespace {

// Targets 0 and 2 are ring targets, 3 a divider target, 1 unnamed; classes 0, 1 and 3 are named.
_wettbewerbskonfig SampleConfig() {
  _wettbewerbskonfig config;
  // The config is zeroed, so unnamed targets and classes have empty names and teiler is 0 except
  // where it is set.
  std::memset(&config, 0, sizeof config);
  SetFieldText(config.scheiben[0].bezeichnung, "Luftgewehr");
  SetFieldText(config.scheiben[2].bezeichnung, "Luftpistole");
  SetFieldText(config.scheiben[3].bezeichnung, "Teiler LG");
  config.scheiben[3].teiler = 1;
  SetFieldText(config.klassen[0], "Schüler"_w);
  SetFieldText(config.klassen[1], "Jugend");
  SetFieldText(config.klassen[3], "Damen");
  auto* ew = reinterpret_cast<unsigned char*>(&config.ew_vorgaben);
  // The defaults are filled with values from 1 to 199 and from 3 to 199, never 0, so an entry that
  // fails to copy them cannot pass by matching zero bytes.
  for (std::size_t i = 0; i < sizeof config.ew_vorgaben; ++i) ew[i] = static_cast<unsigned char>(i % 199 + 1);
  auto* mw = reinterpret_cast<unsigned char*>(&config.mw_vorgaben);
  for (std::size_t i = 0; i < sizeof config.mw_vorgaben; ++i) mw[i] = static_cast<unsigned char>(i % 197 + 3);
  return config;
}

// Of the settings, only the output folder affects a new entry, through its file name.
_cnfdat SampleCnf() {
  _cnfdat cnf{};
  SetFieldText(cnf.ausgabepfad, "/srv/aushang");
  return cnf;
}

// The whole record of a first entry, laid out by file offsets.
std::string ExpectedFirstEntry(const _wettbewerbskonfig& config) {
  // A record is 15743 bytes, and every offset not set below must be zero.
  std::string b(15743, '\0');
  // text1 ends before offset 350, where text2 begins. A first entry selects every named target and
  // every named class, so its texts read "aller Scheiben" and "alle Klassen".
  test::PutText(b, 0, "Ergebnisse aller Scheiben, ");
  test::PutText(b, 350, "alle Klassen");
  // dateiname starts at offset 900: the output folder joined with WexErg followed by the list
  // length plus one.
  test::PutText(b, 900, platform::JoinPath("/srv/aushang", "WexErg1.html"));
  b[1398] = 1;  // tln_ohne_ergebnis
  b[1401] = 1;  // scheibe_gewaehlt: target 0 only
  b[1451] = 1;  // scheibenliste_auswahl: target 0 and the named targets
  b[1451 + 2] = 1;
  b[1451 + 3] = 1;
  b[1501] = 1;  // klasse_gewaehlt: the named classes
  b[1501 + 1] = 1;
  b[1501 + 3] = 1;
  b[1516] = 0;  // art
  b[1518] = 1;  // markiert
  // The single and team defaults are byte copies from the competition configuration: 7900 bytes at
  // offset 1519 and 6240 bytes at offset 9419.
  b.replace(1519, 7900, reinterpret_cast<const char*>(&config.ew_vorgaben), 7900);
  b.replace(9419, 6240, reinterpret_cast<const char*>(&config.mw_vorgaben), 6240);
  // Fixed values for the fields from offset 15666 on, written as two- or four-byte integers and
  // single flag bytes.
  test::PutInt(b, 15666, 200, 2);
  b[15671] = 1;  // btlg_mannschaften
  b[15672] = 1;  // btlg_startnr
  test::PutInt(b, 15674, 50, 4);
  test::PutInt(b, 15678, 100, 4);
  test::PutInt(b, 15682, 200, 4);
  b[15686] = 1;
  test::PutInt(b, 15687, 20, 4);
  test::PutInt(b, 15692, 50, 4);
  b[15704] = 1;
  test::PutInt(b, 15710, 50, 4);
  b[15722] = 1;
  test::PutInt(b, 15729, 10, 4);
  b[15733] = 1;
  test::PutInt(b, 15735, 1, 4);
  test::PutInt(b, 15739, 10, 4);
  return b;
}

TEST(new_entry, first_entry_of_an_empty_list_is_byte_exact) {
  const auto config = SampleConfig();
  // An empty list gives kind 0 and file number 1.
  EXPECT_EQ(test::Bytes(MakeNewEntry(ActionList{}, config, SampleCnf())), ExpectedFirstEntry(config));
}

TEST(new_entry, kind_class_selection_file_name_and_texts_follow_the_list_length) {
  const auto config = SampleConfig();
  const auto cnf = SampleCnf();
  ActionList list;
  // Each new entry is made from the list as it stands before being appended, so the second entry
  // sees one entry and the third sees two.
  AppendEntry(list, MakeNewEntry(list, config, cnf));
  const _listdat second = MakeNewEntry(list, config, cnf);
  AppendEntry(list, second);
  const _listdat third = MakeNewEntry(list, config, cnf);

  // The kind equals the number of entries already in the list: 1 for the second entry and 2 for
  // the third.
  EXPECT_EQ(second.art, 1);
  EXPECT_EQ(std::string(second.text1), "Beteiligungen");
  EXPECT_EQ(std::string(second.text2), " ");
  EXPECT_EQ(std::string(second.dateiname), platform::JoinPath("/srv/aushang", "WexErg2.html"));
  EXPECT_EQ(third.art, 2);
  // Kind 2 joins the names chosen in scheibe_gewaehlt, and a new entry selects only target 0,
  // hence Luftgewehr alone.
  EXPECT_EQ(std::string(third.text1), "Einzelwertung Luftgewehr, ");
  EXPECT_EQ(std::string(third.text2), "Schüler"_w);
  EXPECT_EQ(std::string(third.dateiname), platform::JoinPath("/srv/aushang", "WexErg3.html"));
  for (const _listdat* e : {&second, &third}) {
    EXPECT_EQ(e->klasse_gewaehlt[0], 1);  // only class 0 once the list holds entries
    for (int k = 1; k < kClassCount; ++k) EXPECT_EQ(e->klasse_gewaehlt[k], 0) << k;
    // Packed fields are read by value: a reference to them would be misaligned.
    EXPECT_EQ(int{e->reserved_15666}, 200);
    EXPECT_EQ(int{e->reserved_15678}, 100);
    EXPECT_EQ(int{e->reserved_15682}, 200);
  }
}

TEST(automatic_texts, by_kind_and_selection) {
  const auto config = SampleConfig();
  struct Case {
    int art;
    std::initializer_list<int> targets;  // scheibe_gewaehlt, or scheibenliste_auswahl for kind 0
    std::initializer_list<int> classes;
    int beginn;  // ezw_alt_beginn
    std::string text1;
    std::string text2;
  };
  // Names are joined by "+ ", and text1 ends with ", ". Unnamed targets drop out, as target 1 does
  // in the first kind 2 row. An empty selection leaves an empty name. Selecting as many targets or
  // classes as are named gives the "aller" and "alle" texts, even when one selected target is
  // unnamed. Kind 3 orders its two targets by ezw_alt_beginn.
  const Case cases[] = {
      {0, {0, 3}, {1, 3}, 0, "Ergebnisse Luftgewehr+ Teiler LG, ", "Jugend+ Damen"},
      {0, {}, {0}, 0, "Ergebnisse  , ", "Schüler"_w},
      {0, {1, 2, 3}, {0, 1, 3}, 0, "Ergebnisse aller Scheiben, ", "alle Klassen"},  // counts match
      {1, {0}, {0}, 0, "Beteiligungen", " "},
      {2, {0, 1, 2}, {3}, 0, "Einzelwertung Luftgewehr+ Luftpistole, ", "Damen"},
      {2, {3}, {1}, 0, "Einzelwertung Teiler LG, ", "Jugend"},
      {3, {2, 3}, {0}, 0, "Einzelwertung alternierend Luftpistole / Teiler LG, ", "Schüler"_w},
      {3, {2, 3}, {0}, 1, "Einzelwertung alternierend Teiler LG / Luftpistole, ", "Schüler"_w},
      {4, {0}, {0}, 0, "Einzelwertung DSB Luftgewehr /  , ", "Schüler"_w},
      {5, {3}, {0}, 0, "Mannschaftswertung Teiler LG, ", "Schüler"_w},
      {-1, {0}, {0}, 0, "Ergebnisse Luftgewehr, ", "Schüler"_w},  // a negative kind counts as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text1);
    _listdat entry;
    std::memset(&entry, 0, sizeof entry);
    entry.art = static_cast<std::int8_t>(c.art);
    entry.ezw_alt_beginn = static_cast<std::int8_t>(c.beginn);
    // Kind 0 and negative kinds take their targets from scheibenliste_auswahl; all other kinds
    // take them from scheibe_gewaehlt.
    for (int t : c.targets) (c.art <= 0 ? entry.scheibenliste_auswahl : entry.scheibe_gewaehlt)[t] = 1;
    for (int k : c.classes) entry.klasse_gewaehlt[k] = 1;
    BuildAutomaticTexts(entry, config);
    EXPECT_EQ(std::string(entry.text1), c.text1);
    EXPECT_EQ(std::string(entry.text2), c.text2);
  }
}

// Before the names are joined, a class selection with none set becomes class 0 alone, and one with
// more classes set than are named becomes exactly the named ones.
TEST(automatic_texts, class_selection_is_repaired_before_the_names_are_joined) {
  const auto config = SampleConfig();
  _listdat entry;
  std::memset(&entry, 0, sizeof entry);
  entry.art = 2;
  entry.scheibe_gewaehlt[0] = 1;

  BuildAutomaticTexts(entry, config);  // nothing selected: class 0
  EXPECT_EQ(std::string(entry.text2), "Schüler"_w);
  EXPECT_EQ(entry.klasse_gewaehlt[0], 1);

  for (auto& k : entry.klasse_gewaehlt) k = 1;  // more than are named: exactly the named ones
  BuildAutomaticTexts(entry, config);
  EXPECT_EQ(std::string(entry.text2), "alle Klassen");
  // Classes 0, 1 and 3 are the named ones; all other flags must be cleared.
  const std::int8_t named[kClassCount] = {1, 1, 0, 1};
  EXPECT_EQ(0, std::memcmp(entry.klasse_gewaehlt, named, sizeof named));
}

TEST(automatic_texts, long_texts_are_cut_with_the_nul_inside_the_field) {
  auto config = SampleConfig();
  _listdat entry;
  // Every byte starts as 0x55, so a NUL written outside the field would leave text1 running on
  // into text2.
  std::memset(&entry, 0x55, sizeof entry);
  entry.art = 2;
  std::memset(entry.scheibe_gewaehlt, 0, sizeof entry.scheibe_gewaehlt);
  std::memset(entry.klasse_gewaehlt, 0, sizeof entry.klasse_gewaehlt);
  // Twenty names of 49 letters joined by "+ " give over 1000 characters, far more than the
  // 350-byte text1 holds.
  for (int t = 0; t < 20; ++t) {
    SetFieldText(config.scheiben[t].bezeichnung, std::string(49, static_cast<char>('a' + t)));
    config.scheiben[t].teiler = 0;
    entry.scheibe_gewaehlt[t] = 1;
  }
  BuildAutomaticTexts(entry, config);
  // The text is cut to 349 characters, with the NUL in the field's last byte.
  EXPECT_EQ(FieldText(entry.text1).size(), 349u);
  EXPECT_EQ(std::string(entry.text1, 14), "Einzelwertung ");
  EXPECT_EQ(entry.text2[0], 'S');  // the next field starts with its own text

  _cnfdat cnf{};
  SetFieldText(cnf.ausgabepfad, std::string(499, 'o'));
  const _listdat fresh = MakeNewEntry(ActionList{}, config, cnf);
  // A 499-character output folder plus the file name is cut to 497 characters, with the NUL in the
  // last byte of the 498-byte field from offset 900 to 1397.
  EXPECT_EQ(FieldText(fresh.dateiname).size(), 497u);
  EXPECT_EQ(fresh.tln_ohne_ergebnis, 1);  // the byte after the file name is untouched
}

}  // namespace
}  // namespace wex
