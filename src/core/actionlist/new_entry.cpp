// A fresh list entry with its defaults, and the header texts built from its targets and classes.
#include "core/actionlist/new_entry.hpp"

#include <cstring>
#include <string>

#include "core/competition/fixed_text.hpp"
#include "core/format.hpp"
#include "core/platform/files.hpp"

namespace wex {
namespace {

// A target counts as named when its bezeichnung field holds text.
bool Named(const scheibe& target) { return !FieldText(target.bezeichnung).empty(); }

// Names joined in index order; "+ " goes before every further name that is not empty
// ("Luftgewehr+ Luftpistole": no blank before the plus sign).
class NameList {
 public:
  // count_ grows on every call, empty names included, so count() can be compared with a count of
  // slots. Adding "Luftgewehr", "" and "Luftpistole" gives "Luftgewehr+ Luftpistole" with a count
  // of 3.
  void Add(std::string_view name) {
    if (count_ > 0 && !name.empty()) text_ += "+ ";
    text_ += name;
    ++count_;
  }
  int count() const { return count_; }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
  int count_ = 0;
};

// A single blank stands for "nothing selected"; BuildAutomaticTexts tests for exactly " ".
std::string BlankWhenEmpty(std::string text) { return text.empty() ? " " : text; }

// dividers picks the targets whose IsDividerTarget equals it, so the two calls split the selected
// targets into ring and divider targets.
std::string TargetsText(const std::int8_t (&selected)[kTargetCount], const _wettbewerbskonfig& config,
                        bool dividers) {
  NameList names;
  for (int t = 0; t < kTargetCount; ++t)
    if (selected[t] > 0 && IsDividerTarget(config.scheiben[t]) == dividers)
      names.Add(FieldText(config.scheiben[t].bezeichnung));
  return BlankWhenEmpty(names.text());
}

// Uses scheibenliste_auswahl, not scheibe_gewaehlt, and compares how many were selected with how
// many slots are named. With 3 named and 3 selected the text is "aller Scheiben", and so is 0
// named with 0 selected.
std::string UnsortedTargetsText(const _listdat& entry, const _wettbewerbskonfig& config) {
  NameList names;
  int named = 0;
  for (int t = 0; t < kTargetCount; ++t) {
    if (Named(config.scheiben[t])) ++named;
    if (entry.scheibenliste_auswahl[t] > 0) names.Add(FieldText(config.scheiben[t].bezeichnung));
  }
  if (names.count() == named) return "aller Scheiben";
  return BlankWhenEmpty(names.text());
}

// Changes the entry as well as naming it. No selected class selects class 0, and more selected
// classes than named ones resets the selection to exactly the named classes. Named 4 with selected
// 6 becomes those 4, giving "alle Klassen".
std::string ClassesText(_listdat& entry, const _wettbewerbskonfig& config) {
  int named = 0;
  int selected = 0;
  for (int k = 0; k < kClassCount; ++k) {
    if (!FieldText(config.klassen[k]).empty()) ++named;
    if (entry.klasse_gewaehlt[k] > 0) ++selected;
  }
  if (selected == 0) {
    entry.klasse_gewaehlt[0] = 1;
    selected = 1;
  }
  if (selected > named)
    for (int k = 0; k < kClassCount; ++k)
      entry.klasse_gewaehlt[k] = FieldText(config.klassen[k]).empty() ? 0 : 1;

  NameList names;
  for (int k = 0; k < kClassCount; ++k)
    if (entry.klasse_gewaehlt[k] > 0) names.Add(FieldText(config.klassen[k]));
  if (names.count() == named) return "alle Klassen";
  // Unlike the target texts, an empty result is returned as it is, not as " ".
  return names.text();
}

}  // namespace

void BuildAutomaticTexts(_listdat& entry, const _wettbewerbskonfig& config) {
  const int kind = entry.art < 0 ? 0 : entry.art;  // a negative kind counts as 0
  const std::string classes = ClassesText(entry, config);
  const std::string rings = TargetsText(entry.scheibe_gewaehlt, config, false);
  const std::string dividers = TargetsText(entry.scheibe_gewaehlt, config, true);
  // Uses the ring targets unless none are selected; in that case it uses the divider targets,
  // which may themselves be " ".
  const std::string& ringsOrDividers = rings == " " ? dividers : rings;

  std::string text1;
  // A view of classes, which lives until the function returns, after SetFieldText has copied it.
  std::string_view text2 = classes;
  switch (kind) {
    case kKindUnsorted:
      text1 = Sprintf("%s %s, ", "Ergebnisse", UnsortedTargetsText(entry, config).c_str());
      break;
    case kKindParticipation:
      text1 = "Beteiligungen";
      text2 = " ";
      break;
    case kKindStandard:
      text1 = Sprintf("%s %s, ", "Einzelwertung", ringsOrDividers.c_str());
      break;
    case kKindAlternating: {
      const bool dividersFirst = entry.ezw_alt_beginn > 0;
      text1 = Sprintf("%s %s / %s, ", "Einzelwertung alternierend",
                      (dividersFirst ? dividers : rings).c_str(), (dividersFirst ? rings : dividers).c_str());
      break;
    }
    case kKindDsb:
      text1 = Sprintf("%s %s / %s, ", "Einzelwertung DSB", rings.c_str(), dividers.c_str());
      break;
    case kKindTeam:
      text1 = Sprintf("%s %s, ", "Mannschaftswertung", ringsOrDividers.c_str());
      break;
    default:
      // ClassesText has already run, so the class selection may have been adjusted even here.
      return;  // a kind beyond the known ones produces nothing, texts included
  }
  SetFieldText(entry.text1, text1);
  SetFieldText(entry.text2, text2);
}

// Only builds the entry; the caller appends it. With 2 entries already in the list, the file is
// WexErg3.html in the output folder, the kind is 2, and only class 0 is selected.
_listdat MakeNewEntry(const ActionList& actions, const _wettbewerbskonfig& config, const _cnfdat& cnf) {
  _listdat entry;
  // Zeroing first leaves every field and reserved byte not set below, and the rest of each text
  // field, as zeros in the record image.
  std::memset(&entry, 0, sizeof entry);
  const std::size_t entries = actions.entries.size();

  SetFieldText(entry.dateiname, platform::JoinPath(FieldText(cnf.ausgabepfad),
                                                   Sprintf("WexErg%d.html", static_cast<int>(entries) + 1)));
  entry.format = 0;
  entry.tln_ohne_ergebnis = 1;
  entry.texte_bearbeiten = 0;
  SetMarked(entry, true);

  entry.scheibe_gewaehlt[0] = 1;
  for (int t = 0; t < kTargetCount; ++t)
    entry.scheibenliste_auswahl[t] = t == 0 || Named(config.scheiben[t]) ? 1 : 0;
  entry.klasse_gewaehlt[0] = 1;
  // Only the first entry of a list starts with every named class selected.
  if (entries == 0)
    for (int k = 0; k < kClassCount; ++k)
      if (!FieldText(config.klassen[k]).empty()) entry.klasse_gewaehlt[k] = 1;
  entry.art = static_cast<std::int8_t>(entries == 0 ? 0 : entries == 1 ? 1 : 2);

  // Copied whole: the bytes the program does not interpret come along from the competition's presets.
  entry.ew_einstellungen = config.ew_vorgaben;
  entry.mw_einstellungen = config.mw_vorgaben;

  entry.reserved_15666 = 200;
  entry.btlg_klassen = 0;
  entry.btlg_mannschaften = 1;
  entry.btlg_startnr = 1;
  entry.ezw_std_bereich = 0;
  entry.ezw_std_zeilen_max = 50;
  entry.reserved_15678 = 100;
  entry.reserved_15682 = 200;
  entry.ezw_std_startnr = 1;
  entry.ezw_std_anz_erg = 20;
  entry.ezw_alt_bereich = 0;
  entry.ezw_alt_zeilen_max = 50;
  entry.ezw_alt_startnr = 1;
  entry.ezw_dsb_bereich = 0;
  entry.ezw_dsb_zeilen_max = 50;
  entry.ezw_dsb_startnr = 1;
  entry.mw_ausgabe = 0;
  entry.mw_bereich = 0;
  entry.mw_anzahl_max = 10;
  entry.mw_startnr = 1;
  entry.unsort_bereich = 0;
  entry.unsort_von_startnr = 1;
  entry.unsort_bis_startnr = 10;

  // Built last, because the texts depend on the kind, targets and classes set above, and
  // ClassesText may still adjust the classes.
  BuildAutomaticTexts(entry, config);
  return entry;
}

// Does not touch texte_bearbeiten; the caller decides whether the texts count as entered by hand.
void SetEntryTexts(_listdat& entry, std::string_view text1, std::string_view text2) {
  SetFieldText(entry.text1, text1);
  SetFieldText(entry.text2, text2);
}

void SetEntryFileName(_listdat& entry, std::string_view fileName) { SetFieldText(entry.dateiname, fileName); }

}  // namespace wex
