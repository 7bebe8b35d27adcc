// The rules of the list entry dialog, without widgets.
#include "core/forms/list_entry_form.hpp"

#include <algorithm>

#include "core/actionlist/new_entry.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/format.hpp"
#include "core/forms/number_text.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"

namespace wex::forms {
namespace {

// The highest tab and kind index; every tab or kind number taken from outside is clamped to 0 ...
// kLastKind before it is used or stored.
constexpr int kLastKind = kKindTeam;

bool Named(const scheibe& target) { return !FieldText(target.bezeichnung).empty(); }

bool AnySelected(const std::vector<ListRow>& rows) {
  return std::any_of(rows.begin(), rows.end(), [](const ListRow& r) { return r.selected; });
}

void ClearSelection(std::vector<ListRow>& rows) {
  for (ListRow& r : rows) r.selected = false;
}

// Selects the rows whose target or class the flags select.
template <std::size_t N>
void SelectRows(std::vector<ListRow>& rows, const std::int8_t (&flags)[N]) {
  // A row ends selected only when its index lies inside the flag array and its flag is positive; a
  // flag of 0 or below, or an index past the array, leaves it unselected.
  for (ListRow& r : rows) r.selected = r.index >= 0 && r.index < static_cast<int>(N) && flags[r.index] > 0;
}

// Sets the flags of the selected rows' targets or classes, after clearing all.
template <std::size_t N>
void FlagsFromRows(std::int8_t (&flags)[N], std::initializer_list<const std::vector<ListRow>*> lists) {
  // Every flag is zeroed first, so targets or classes without a selected row in the given lists
  // end with flag 0; with two lists the result is their union.
  std::fill(std::begin(flags), std::end(flags), std::int8_t{0});
  for (const auto* rows : lists)
    for (const ListRow& r : *rows)
      if (r.selected && r.index >= 0 && r.index < static_cast<int>(N)) flags[r.index] = 1;
}

// Compares the last four characters only: "erg.html" gives true, "erg.txt" and "erg.HTML" give
// false, and a name shorter than four characters gives false.
bool EndsWithHtml(std::string_view name) {
  return name.size() >= 4 && name.substr(name.size() - 4) == "html";
}

constexpr const char* kHelpTopics[] = {
    "WexPlakardListeneintragErgebnisseUnsortiert.html", "WexPlakardListeneintragBeteiligungen.html",
    "WexPlakardListeneintragEinzelwertungStd.html",     "WexPlakardListeneintragEinzelwertungAlt.html",
    "WexPlakardListeneintragEinzelwertungDSB.html",     "WexPlakardListeneintragMschwertung.html",
};

}  // namespace

// An index outside the action list also makes a new entry, e.g. current 0 with an empty list; Open
// relies on this before it indexes entries with current.
ListEntryForm::ListEntryForm(Context& ctx, platform::FileDialogs& fileDialogs, platform::HelpViewer& help,
                             RankingSettingsDialogs& settingsDialogs, bool newEntry)
    : ctx_(ctx),
      fileDialogs_(fileDialogs),
      help_(help),
      settingsDialogs_(settingsDialogs),
      newEntry_(newEntry || ctx.actions.current < 0 ||
                ctx.actions.current >= static_cast<int>(ctx.actions.entries.size())) {}

ListEntryControls ListEntryForm::Open() {
  // Each opening starts with the file name counted as unchanged; FileNameLeft and Browse set it,
  // and Confirm reads it to decide whether duplicates are checked.
  fileNameChanged_ = false;
  if (newEntry_)
    entry_ = MakeNewEntry(ctx_.actions, ctx_.competition.config, ctx_.cnf);
  else
    entry_ = ctx_.actions.entries[static_cast<std::size_t>(ctx_.actions.current)];

  ListEntryControls shown;
  // A negative kind counts as kind 0; a kind beyond the tabs is shown on the last tab.
  shown.pageControl1 = std::clamp<int>(entry_.art, 0, kLastKind);
  // FillLists reads the tab set just above, and ShowEntry selects rows in the lists it built, so
  // these steps keep this order.
  FillLists(shown);
  ShowEntry(shown);

  // Every tab's controls get their values from the working copy, not only the active tab's, so
  // switching tabs shows the stored values without reloading them.
  shown.radioGroupAusgabePlakard = RadioIndex(entry_.unsort_bereich, 2);
  shown.maskEditPlakardVonStartNr = NumberText(entry_.unsort_von_startnr);
  shown.maskEditPlakardBisStartNr = NumberText(entry_.unsort_bis_startnr);
  shown.radioGroup1TlnOhneErg = RadioIndex(entry_.tln_ohne_ergebnis, 2);
  shown.radioGroupBeteiligungenKlassen = RadioIndex(entry_.btlg_klassen, 2);
  shown.radioGroupBeteiligungenMannschaften = RadioIndex(entry_.btlg_mannschaften, 2);
  shown.checkBoxBeteiligungenStartnr = entry_.btlg_startnr > 0;
  shown.radioGroupAusgabeEzwStd = RadioIndex(entry_.ezw_std_bereich, 2);
  shown.maskEditEzwStdZeilenMax = NumberText(entry_.ezw_std_zeilen_max);
  shown.checkBoxEzwStdMitStartnr = entry_.ezw_std_startnr > 0;
  shown.maskEditEwAnzErg = NumberText(entry_.ezw_std_anz_erg);
  shown.radioGroupAusgabeEzwAlt = RadioIndex(entry_.ezw_alt_bereich, 2);
  shown.maskEditEzwAltZeilenMax = NumberText(entry_.ezw_alt_zeilen_max);
  shown.checkBoxEzwAltMitStartnr = entry_.ezw_alt_startnr > 0;
  shown.radioGroupAusgabeEzwDsb = RadioIndex(entry_.ezw_dsb_bereich, 2);
  shown.maskEditEzwDsbZeilenMax = NumberText(entry_.ezw_dsb_zeilen_max);
  shown.checkBoxEzwDsbMitStartnr = entry_.ezw_dsb_startnr > 0;
  shown.radioGroupAusgabeMschwtg = RadioIndex(entry_.mw_bereich, 2);
  shown.maskEditMschWtgZeilenMax = NumberText(entry_.mw_anzahl_max);

  shown.editText1 = FieldText(entry_.text1);
  shown.editText2 = FieldText(entry_.text2);
  shown.texteBearbeiten = entry_.texte_bearbeiten != 0;  // the texts are rebuilt only at 0
  shown.editDateiName = FieldText(entry_.dateiname);
  return shown;
}

void ListEntryForm::FillLists(ListEntryControls& shown) const {
  const _wettbewerbskonfig& config = ctx_.competition.config;
  const int kind = shown.pageControl1;

  // The lists are rebuilt from scratch with nothing selected, and ShowEntry sets the selection
  // afterwards. Each row keeps its class or target index so that flags map back to it.
  shown.listBoxKlassen.clear();
  for (int k = 0; k < kClassCount; ++k)
    if (!FieldText(config.klassen[k]).empty())
      shown.listBoxKlassen.push_back(ListRow{std::string(FieldText(config.klassen[k])), k, false});

  // Kinds 0 and 1 take any target; the rankings take ring and divider targets apart.
  const bool split = kind >= kKindStandard;
  shown.listBoxRingscheiben.clear();
  shown.listBoxTeilerscheiben.clear();
  for (int t = 0; t < kTargetCount; ++t) {
    const scheibe& target = config.scheiben[t];
    if (!Named(target)) continue;
    ListRow row{std::string(FieldText(target.bezeichnung)), t, false};
    // In kinds 0 and 1, divider targets also go into the first list, so that list holds every
    // named target there.
    if (split && IsDividerTarget(target))
      shown.listBoxTeilerscheiben.push_back(std::move(row));
    else
      shown.listBoxRingscheiben.push_back(std::move(row));
  }
  shown.teilerscheibenVisible = split;
  shown.halfHeightTargetLists = split;
  // On the participation tab neither targets nor classes can be chosen, and ShowEntry leaves both
  // unselected for that kind.
  shown.ringscheibenEnabled = kind != kKindParticipation;
  shown.klassenEnabled = kind != kKindParticipation;
  shown.groupBoxListKopfTexte = "Linktext + Listenkopftext (1+2 werden aneinandergefügt)"_w;
}

void ListEntryForm::ShowEntry(ListEntryControls& shown) {
  const int kind = shown.pageControl1;
  ClearSelection(shown.listBoxRingscheiben);
  ClearSelection(shown.listBoxTeilerscheiben);
  ClearSelection(shown.listBoxKlassen);
  // Unsorted lists choose through scheibenliste_auswahl, so only the other kinds need a governing
  // target. When none exists, target 0 is flagged in the working copy itself, and its row shows
  // selected if target 0 is named.
  if (GoverningTarget(entry_) < 0 && kind != kKindUnsorted) entry_.scheibe_gewaehlt[0] = 1;

  if (kind == kKindUnsorted) {
    SelectRows(shown.listBoxRingscheiben, entry_.scheibenliste_auswahl);
  } else if (kind != kKindParticipation) {
    SelectRows(shown.listBoxRingscheiben, entry_.scheibe_gewaehlt);
    SelectRows(shown.listBoxTeilerscheiben, entry_.scheibe_gewaehlt);
    // An alternating or DSB entry flagged only for divider targets gets the first ring row
    // selected as well; the flags in entry_ change only when the lists are taken back.
    if (kind == kKindAlternating || kind == kKindDsb) {
      // Both rankings need a ring and a divider target.
      if (!AnySelected(shown.listBoxRingscheiben) && !shown.listBoxRingscheiben.empty())
        shown.listBoxRingscheiben.front().selected = true;
      if (!AnySelected(shown.listBoxTeilerscheiben) && !shown.listBoxTeilerscheiben.empty())
        shown.listBoxTeilerscheiben.front().selected = true;
    } else if (AnySelected(shown.listBoxRingscheiben) && AnySelected(shown.listBoxTeilerscheiben)) {
      ClearSelection(shown.listBoxTeilerscheiben);  // one sort of target only
    }
  }
  if (kind != kKindParticipation) SelectRows(shown.listBoxKlassen, entry_.klasse_gewaehlt);
}

void ListEntryForm::TabChanged(ListEntryControls& shown, int tab) {
  // The edits shared by all tabs keep what the user typed: the file name (noticed as left) and texts
  // written by hand.
  FileNameLeft(shown);
  SetEntryFileName(entry_, shown.editDateiName);
  if (entry_.texte_bearbeiten != 0) SetEntryTexts(entry_, shown.editText1, shown.editText2);

  // The tab is clamped before it becomes the kind, so e.g. tab 9 selects tab and kind 5.
  shown.pageControl1 = std::clamp(tab, 0, kLastKind);
  entry_.art = static_cast<std::int8_t>(shown.pageControl1);
  // These flags are added to those already stored, never cleared: the first target with teiler
  // below 1 and the first with teiler above 0 are flagged, e.g. teiler values 0, 0, 3 flag targets
  // 0 and 2.
  if (newEntry_) {
    // A new entry gets a ring and a divider target to start from.
    const _wettbewerbskonfig& config = ctx_.competition.config;
    for (int t = 0; t < kTargetCount; ++t)
      if (config.scheiben[t].teiler < 1) {
        entry_.scheibe_gewaehlt[t] = 1;
        break;
      }
    for (int t = 0; t < kTargetCount; ++t)
      if (config.scheiben[t].teiler > 0) {
        entry_.scheibe_gewaehlt[t] = 1;
        break;
      }
  }
  FillLists(shown);
  if (entry_.texte_bearbeiten == 0) {
    BuildAutomaticTexts(entry_, ctx_.competition.config);
    shown.editText1 = FieldText(entry_.text1);
    shown.editText2 = FieldText(entry_.text2);
  }
  ShowEntry(shown);
}

void ListEntryForm::TakeTargetLists(const ListEntryControls& shown) {
  // The unsorted selection is taken from the first list alone, while scheibe_gewaehlt takes the
  // union of both lists; both arrays are written whatever the kind.
  FlagsFromRows(entry_.scheibenliste_auswahl, {&shown.listBoxRingscheiben});
  FlagsFromRows(entry_.scheibe_gewaehlt, {&shown.listBoxRingscheiben, &shown.listBoxTeilerscheiben});
  if (GoverningTarget(entry_) < 0) entry_.scheibe_gewaehlt[0] = 1;
}

void ListEntryForm::TakeClassList(const ListEntryControls& shown) {
  FlagsFromRows(entry_.klasse_gewaehlt, {&shown.listBoxKlassen});
}

void ListEntryForm::TargetListClicked(ListEntryControls& shown, bool dividerList) {
  const int kind = shown.pageControl1;
  // The list not clicked is the one adjusted; the clicked list already holds the user's new
  // selection.
  std::vector<ListRow>& other = dividerList ? shown.listBoxRingscheiben : shown.listBoxTeilerscheiben;
  if (kind == kKindStandard || kind == kKindTeam) {
    ClearSelection(other);  // an entry ranks either ring targets or divider targets
  } else if ((kind == kKindAlternating || kind == kKindDsb) && !AnySelected(other) && !other.empty()) {
    other.front().selected = true;  // and these two kinds need one of each
  }
  // Only a click in the first list changes the unsorted selection, since that selection is taken
  // from the first list alone.
  if (!dividerList) FlagsFromRows(entry_.scheibenliste_auswahl, {&shown.listBoxRingscheiben});
  FlagsFromRows(entry_.scheibe_gewaehlt, {&shown.listBoxRingscheiben, &shown.listBoxTeilerscheiben});
  if (GoverningTarget(entry_) < 0) entry_.scheibe_gewaehlt[0] = 1;
  // A target choice refreshes only the first text edit; ClassListClicked refreshes only the
  // second.
  if (entry_.texte_bearbeiten == 0) {
    BuildAutomaticTexts(entry_, ctx_.competition.config);
    shown.editText1 = FieldText(entry_.text1);
  }
}

void ListEntryForm::ClassListClicked(ListEntryControls& shown) {
  TakeClassList(shown);
  if (entry_.texte_bearbeiten == 0) {
    BuildAutomaticTexts(entry_, ctx_.competition.config);
    shown.editText2 = FieldText(entry_.text2);
  }
}

void ListEntryForm::TextModeChosen(ListEntryControls& shown, bool byHand) {
  shown.texteBearbeiten = byHand;
  entry_.texte_bearbeiten = byHand ? 1 : 0;
  // Choosing hand mode keeps the texts as they stand, to be edited; returning to automatic mode
  // rebuilds both and drops what was typed.
  if (byHand) return;
  BuildAutomaticTexts(entry_, ctx_.competition.config);
  shown.editText1 = FieldText(entry_.text1);
  shown.editText2 = FieldText(entry_.text2);
}

void ListEntryForm::ParticipationTeamsClicked(ListEntryControls& shown) const {
  if (shown.radioGroupBeteiligungenMannschaften == 0) shown.checkBoxBeteiligungenStartnr = false;
}

void ListEntryForm::FileNameLeft(const ListEntryControls& shown) {
  // Compares with the name stored in the working copy; once set, the flag stays true until the
  // next Open, even if the user types the old name back.
  if (shown.editDateiName != FieldText(entry_.dateiname)) fileNameChanged_ = true;
}

void ListEntryForm::Browse(ListEntryControls& shown) {
  FileNameLeft(shown);  // pressing the button leaves the file name edit
  // The typed name is stored before the dialog opens, so it stays in the entry when the dialog is
  // cancelled or its result is rejected.
  const std::string before = shown.editDateiName;
  SetEntryFileName(entry_, before);
  entry_.format = EndsWithHtml(FieldText(entry_.dateiname)) ? 0 : 1;

  platform::FileDialogRequest request;
  request.filters = {{"Html", "*.html"}, {"Text", "*.txt"}};
  // Filter indices count from 1: format 0 (HTML) selects the first filter and format 1 (text) the
  // second.
  request.filterIndex = entry_.format + 1;
  request.fileName = FieldText(entry_.dateiname);
  request.defaultExtension = "html";
  const auto choice = fileDialogs_.SaveFile(request);
  if (!choice) return;

  // Any filter other than the second, the text filter, gives HTML.
  const int format = choice->filterIndex == 2 ? 1 : 0;
  const std::string name = platform::WithExtension(choice->path, format == 1 ? "txt" : "html");
  // The extension is applied before the length test, so a result that is too long is rejected
  // whole, and the entry keeps the name typed before the dialog.
  if (name.size() > kMaxFileName) {
    platform::ShowError(ctx_.ui, Sprintf("Der Dateiname ist zu lang (höchstens %d Zeichen):\n%s"_w,
                                         static_cast<int>(kMaxFileName), name.c_str()));
    return;
  }
  entry_.format = static_cast<std::int8_t>(format);
  SetEntryFileName(entry_, name);
  shown.editDateiName = name;
  // The change is measured against the typed name: e.g. typing "a.html" and choosing "a.html"
  // again leaves the flag as FileNameLeft set it.
  if (name != before) fileNameChanged_ = true;
}

void ListEntryForm::OpenRankingSettings(ListEntryControls& shown) {
  const int kind = shown.pageControl1;
  if (kind < kKindStandard || kind > kKindTeam) return;
  // The settings belong to the governing target of the targets the lists show.
  FlagsFromRows(entry_.scheibe_gewaehlt, {&shown.listBoxRingscheiben, &shown.listBoxTeilerscheiben});
  if (GoverningTarget(entry_) < 0) entry_.scheibe_gewaehlt[0] = 1;

  // The dialog works on a copy, so cancelling leaves the working copy untouched; only OK replaces
  // it.
  _listdat settingsCopy = entry_;
  if (!settingsDialogs_.EditRankingSettings(kind, settingsCopy)) return;
  // The text mode is the one the radio buttons show, whatever a settings dialog made of it; automatic
  // texts follow settings that change them (the alternating list's first sort of target).
  const std::int8_t textMode = entry_.texte_bearbeiten;
  entry_ = settingsCopy;
  entry_.texte_bearbeiten = textMode;
  if (textMode == 0) {
    BuildAutomaticTexts(entry_, ctx_.competition.config);
    shown.editText1 = FieldText(entry_.text1);
    shown.editText2 = FieldText(entry_.text2);
  }
}

bool ListEntryForm::ConfirmDuplicates() {
  const std::string_view name = FieldText(entry_.dateiname);
  for (std::size_t i = 0; i < ctx_.actions.entries.size(); ++i) {
    // The entry being edited is the one replaced, not another entry with the same file.
    if (!newEntry_ && static_cast<int>(i) == ctx_.actions.current) continue;
    if (FieldText(ctx_.actions.entries[i].dateiname) != name) continue;
    // One warning is shown per entry with the same name: OK goes on to the next match and Cancel
    // stops at once, so two matches mean two warnings before true.
    const auto answer =
        ctx_.ui.ShowMessage(Sprintf("Dateiname\n%s\nschon vorhanden!", std::string(name).c_str()), "Warnung",
                            platform::MessageIcon::Warning, platform::MessageButtons::OkCancel);
    if (answer == platform::MessageResult::Cancel) return false;
  }
  return true;
}

bool ListEntryForm::Confirm(ListEntryControls& shown) {
  FileNameLeft(shown);  // confirming leaves the file name edit

  entry_.art = static_cast<std::int8_t>(std::clamp(shown.pageControl1, 0, kLastKind));
  TakeTargetLists(shown);

  SetEntryTexts(entry_, shown.editText1.empty() ? " " : shown.editText1,
                shown.editText2.empty() ? " " : shown.editText2);
  entry_.texte_bearbeiten = shown.texteBearbeiten ? 1 : 0;

  if (shown.editDateiName.empty())
    SetEntryFileName(entry_, Sprintf("Erg%d", ctx_.actions.current + 1));
  else
    SetEntryFileName(entry_, shown.editDateiName);
  // Only a lower-case "html" ending makes an HTML page.
  entry_.format = EndsWithHtml(FieldText(entry_.dateiname)) ? 0 : 1;
  // Both are set on every confirmation: the frame flag is cleared and the upload setting is copied
  // from the configuration as it stands now.
  entry_.ohne_rahmen = 0;
  entry_.upload_aktiv_kopie = ctx_.cnf.upload_aktiv;

  constexpr long long kMaxRows = 9999;  // the four-digit number edits
  // Only the active tab's controls are read back; the other tabs' fields keep the values the
  // working copy already had.
  switch (entry_.art) {
    case kKindUnsorted:
      // The class flags are read here only for this kind; for the others they stand as loaded or
      // as the last class list click left them.
      TakeClassList(shown);
      entry_.unsort_bereich = static_cast<std::int8_t>(RadioIndex(shown.radioGroupAusgabePlakard, 2));
      entry_.unsort_von_startnr =
          static_cast<std::int32_t>(NumberOr(shown.maskEditPlakardVonStartNr, 1, 0, kMaxRows));
      entry_.unsort_bis_startnr =
          static_cast<std::int32_t>(NumberOr(shown.maskEditPlakardBisStartNr, 1, 0, kMaxRows));
      break;
    case kKindParticipation:
      entry_.tln_ohne_ergebnis = static_cast<std::int8_t>(RadioIndex(shown.radioGroup1TlnOhneErg, 2));
      entry_.btlg_klassen = static_cast<std::int8_t>(RadioIndex(shown.radioGroupBeteiligungenKlassen, 2));
      entry_.btlg_mannschaften =
          static_cast<std::int8_t>(RadioIndex(shown.radioGroupBeteiligungenMannschaften, 2));
      entry_.btlg_startnr = shown.checkBoxBeteiligungenStartnr ? 1 : 0;
      break;
    case kKindStandard:
      entry_.ezw_std_bereich = static_cast<std::int8_t>(RadioIndex(shown.radioGroupAusgabeEzwStd, 2));
      entry_.ezw_std_zeilen_max =
          static_cast<std::int32_t>(NumberOr(shown.maskEditEzwStdZeilenMax, 1, 0, kMaxRows));
      entry_.ezw_std_startnr = shown.checkBoxEzwStdMitStartnr ? 1 : 0;
      // The result count has its own bounds, 1 to 20, where the row limits allow up to kMaxRows.
      entry_.ezw_std_anz_erg = static_cast<std::int32_t>(NumberOr(shown.maskEditEwAnzErg, 20, 1, 20));
      break;
    case kKindAlternating:
      entry_.ezw_alt_bereich = static_cast<std::int8_t>(RadioIndex(shown.radioGroupAusgabeEzwAlt, 2));
      entry_.ezw_alt_zeilen_max =
          static_cast<std::int32_t>(NumberOr(shown.maskEditEzwAltZeilenMax, 1, 0, kMaxRows));
      entry_.ezw_alt_startnr = shown.checkBoxEzwAltMitStartnr ? 1 : 0;
      break;
    case kKindDsb:
      entry_.ezw_dsb_bereich = static_cast<std::int8_t>(RadioIndex(shown.radioGroupAusgabeEzwDsb, 2));
      entry_.ezw_dsb_zeilen_max =
          static_cast<std::int32_t>(NumberOr(shown.maskEditEzwDsbZeilenMax, 1, 0, kMaxRows));
      entry_.ezw_dsb_startnr = shown.checkBoxEzwDsbMitStartnr ? 1 : 0;
      break;
    case kKindTeam:
      entry_.mw_bereich = static_cast<std::int8_t>(RadioIndex(shown.radioGroupAusgabeMschwtg, 2));
      entry_.mw_anzahl_max =
          static_cast<std::int32_t>(NumberOr(shown.maskEditMschWtgZeilenMax, 1, 0, kMaxRows));
      break;
    default:
      break;
  }

  // An edited entry whose file name was never changed skips the duplicate check; a new entry is
  // always checked.
  if ((newEntry_ || fileNameChanged_) && !ConfirmDuplicates()) return false;

  // Appending makes the new entry current; an edited entry is overwritten in place and current
  // stays.
  if (newEntry_) {
    ctx_.actions.entries.push_back(entry_);
    ctx_.actions.current = static_cast<int>(ctx_.actions.entries.size()) - 1;
  } else {
    ctx_.actions.entries[static_cast<std::size_t>(ctx_.actions.current)] = entry_;
  }
  return true;
}

// The clamp keeps the index within the six topics, one per tab.
void ListEntryForm::ShowHelp(int tab) const { help_.ShowTopic(kHelpTopics[std::clamp(tab, 0, kLastKind)]); }

}  // namespace wex::forms
