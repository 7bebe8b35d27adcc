// The settings dialog's rules.
#include "core/forms/settings_form.hpp"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

#include "core/actionlist/action_list_file.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/actionlist/new_entry.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/competition/legacy_files.hpp"
#include "core/format.hpp"
#include "core/output/companion_files.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"

namespace wex::forms {
namespace {

// Replaces an index file name shorter than four characters on "OK".
constexpr const char* kDefaultIndexFile = "WexIndex.html";
// Replaces a program title shorter than three characters on "OK".
constexpr const char* kDefaultTitle = "Plakard ";
constexpr const char* kStyleSheetFilter = "CascadingStyleSheed(*.css)";

// A folder chosen in the browser: a drive root keeps no trailing backslash ("C:\" becomes "C:").
std::string ChosenFolder(std::string folder) {
  // Only a separator directly after a colon at the end is dropped: "C:\" becomes "C:", while
  // "C:\Daten\" stays as it is. Strings shorter than two characters are returned unchanged.
  const std::size_t n = folder.size();
  if (n >= 2 && folder[n - 2] == ':' && (folder[n - 1] == '\\' || folder[n - 1] == '/')) folder.pop_back();
  return folder;
}

}  // namespace

const char* HtmlHelpText() {
  return "Im Timertakt oder mit 'Generieren F6' wird im Ausgabepfad eine Html-Indexdatei erstellt, in der "
         "die "
         "markierten Listeneinträge als Links und der Zusatztext des Kontrollausdrucks als Fußtext "
         "erscheinen.\nIst die Länge des Dateinamens < 4 Zeichen, wird vom Programm der Dateiname "
         "'WexIndex.html' festgelegt."_w;
}

const char* CssHelpText() {
  return "Mit 'Muster-css speichern unter' wird eine einfache css-Datei im angegebenen Pfad abgelegt,\num "
         "eine Möglichkeit der Seitendarstellung aufzuzeigen.\n\nBeim Erstellen der Html-Seiten (im "
         "Timertakt oder mit 'Generieren F6') wird das im Editfeld 'Aktives css-File' angegebene File in den "
         "Zielpfad kopiert und der Dateiname in den Html-Code aller Seiten eingebaut. Somit kann durch "
         "ändern "
         "der Muster.css (mit jedem beliebigen Texteditor) das Aussehen aller von diesem Programm erstellten "
         "Html-Seiten den eigenen Vorstellungen angepasst werden."_w;
}

const char* TitleHelpText() {
  return "Um bei Mehrfachstarts des Programms mehr Übersichtlichkeit zu erreichen, kann hier der "
         "Programmtitel festgelegt werden.\n Der Titel muss eine Länge von mindestens 3 Zeichen haben, "
         "andernfalls vergibt das Programm den Titel 'Plakard'"_w;
}

const char* TitleWarningText() {
  return "Achtung: der Programmtitel sollte möglichst am Wortanfang eine Unterscheidung ermöglichen, \nda "
         "bei "
         "Minimierung des Programmlaufs in der Fusszeile des Desktops nur der Wortanfang sichtbar ist."_w;
}

const char* NameOrderHelpText() {
  return "Das Programm kann bei allen Ausgaben den Vornamen vor den Nachnamen setzen. Vorraussetzung für "
         "dieses Vertauschen ist ein Komma zwischen Nachname und Vorname. Weiteres siehe in der "
         "Programmhilfe der Tarvisco.exe "_w;
}

// Each of the five tabs has its own page; any other index falls back to the help contents.
const char* SettingsHelpTopic(int tab) {
  switch (tab) {
    case kTabPfadeTimer:
      return "WexPlakardEinstellungenPfadeTimer.html";
    case kTabHtml:
      return "WexPlakardEinstellungenHtml.html";
    case kTabCss:
      return "WexPlakardEinstellungenCSS.html";
    case kTabUpload:
      return "WexPlakardEinstellungenUpload.html";
    case kTabAllgemein:
      return "WexPlakardEinstellungenProgrammtitel.html";
    default:
      return platform::kHelpContentsTopic;
  }
}

// Loading is not read-only: the change time is corrected in ctx.cnf itself.
void LoadSettingsControls(Context& ctx, SettingsControls& shown) {
  _cnfdat& cnf = ctx.cnf;
  shown.edit1 = FieldString(cnf.datenpfad);
  shown.checkBox4 = cnf.upload_aktiv != 0;
  shown.edit5 = FieldString(cnf.indexdatei);
  shown.checkBoxAnzeigeTlnOhneErg = cnf.anzeige_tln_ohne_erg != 0;
  shown.edit4 = FieldString(cnf.css_datei);
  shown.edit2 = FieldString(cnf.ausgabepfad);

  // Seconds are turned into whole minutes by integer division, e.g. 150 seconds shows "2".
  shown.editMinuten = Sprintf("%d", cnf.timer_sekunden / 60);

  shown.checkBoxAutoSeitenwechsel = cnf.auto_seitenwechsel != 0;
  // A value out of range read from the configuration file is corrected here, before any "OK": 0
  // becomes 1 and 25 becomes 10.
  cnf.wechselzeit = std::clamp(cnf.wechselzeit, 1, 10);
  shown.editWechselzeit = Sprintf("%d", cnf.wechselzeit);
  // The edit is enabled only for the exact value 1, while the check box above shows any non-zero
  // value as ticked.
  shown.editWechselzeitEnabled = cnf.auto_seitenwechsel == 1;

  // The target path group, which holds checkBox3, is enabled only when there are list entries
  // whose files could be moved.
  shown.zielpfadGroupEnabled = !ctx.actions.entries.empty();

  shown.editUploadBenutzername = FieldString(cnf.upload_benutzer);
  shown.editUploadPw = FieldString(cnf.upload_passwort);
  shown.editUploadServername = FieldString(cnf.upload_server);
  shown.editUploadServerpfad = FieldString(cnf.upload_verzeichnis);
  shown.checkBox6 = cnf.css_upload != 0;
  shown.checkBox6Visible = cnf.upload_aktiv == 1;

  shown.edit6 = FieldString(cnf.programmtitel);
  shown.checkBoxVnvorNn = cnf.vorname_vor_nachname != 0;
  shown.checkboxScrollcode = cnf.auto_scroll != 0;
}

// Everything from the first slash on is dropped, e.g. "example.org/web" gives "example.org".
// Without a slash, find returns npos and substr keeps the whole text.
std::string NormalisedServer(std::string_view entered) {
  return std::string(entered.substr(0, entered.find('/')));
}

// Leading slashes collapse into one and trailing slashes are removed: "//web/plakat/" gives
// "/web/plakat". An empty entry, "/" or "///" gives an empty string, because the loop also removes
// the single slash that is left.
std::string NormalisedServerDirectory(std::string_view entered) {
  const std::size_t first = entered.find_first_not_of('/');
  std::string directory = "/";
  if (first != std::string_view::npos) directory += entered.substr(first);
  // Trailing slashes go, the leading one with them when nothing else is left.
  while (!directory.empty() && directory.back() == '/') directory.pop_back();
  return directory;
}

// Any non-digit, including a minus sign or blanks, leaves the value at 1 before clamping. A digit
// string too long for int makes from_chars fail, so INT_MAX is clamped down to high. Examples: "0"
// gives low, "" gives 1 (or low when that is greater), and "99999999999" gives high.
int EnteredNumber(std::string_view digits, int low, int high) {
  int value = 1;
  const bool allDigits = !digits.empty() && std::all_of(digits.begin(), digits.end(),
                                                        [](char c) { return c >= '0' && c <= '9'; });
  if (allDigits) {
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
      value = INT_MAX;  // more digits than fit
  }
  return std::clamp(value, low, high);
}

std::optional<std::string> MovedListFileName(std::string_view outputFolder, std::string_view fileName) {
  std::string moved = platform::JoinPath(outputFolder, platform::FileNamePart(fileName));
  // The field must also hold the terminating NUL, so a path exactly as long as the field is
  // refused.
  if (moved.size() >= sizeof(_listdat::dateiname)) return std::nullopt;
  return moved;
}

StoreOutcome StoreSettingsControls(Context& ctx, const SettingsControls& entered) {
  _cnfdat& cnf = ctx.cnf;
  StoreOutcome outcome;

  SetDataFolder(cnf, entered.edit1);
  SetIndexFileName(cnf, entered.edit5);
  cnf.anzeige_tln_ohne_erg = entered.checkBoxAnzeigeTlnOhneErg ? 1 : 0;
  // The length is checked on the stored field after the setter has written it, e.g. "a.h" is
  // replaced by the default.
  if (FieldText(cnf.indexdatei).size() < 4) SetIndexFileName(cnf, kDefaultIndexFile);

  SetStyleSheetPath(cnf, entered.edit4);
  SetOutputFolder(cnf, entered.edit2);

  // The upper bound INT_MAX / 60 keeps the multiplication by 60 within int. An empty edit stores
  // 60 seconds.
  cnf.timer_sekunden = EnteredNumber(entered.editMinuten, 1, INT_MAX / 60) * 60;
  // Always set on "OK"; the dialog has no control for it.
  cnf.index_erstellen = 1;

  cnf.auto_seitenwechsel = entered.checkBoxAutoSeitenwechsel ? 1 : 0;
  cnf.wechselzeit = EnteredNumber(entered.editWechselzeit, 1, 10);
  // Always set on "OK"; the dialog has no control for it.
  cnf.seitenkette = 1;

  if (entered.checkBox3) {
    // The new paths use the output folder stored just above, so SetOutputFolder must run before
    // this loop. An entry that does not fit keeps its old name and is remembered by index.
    const std::string_view outputFolder = FieldText(cnf.ausgabepfad);
    auto& entries = ctx.actions.entries;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      if (auto moved = MovedListFileName(outputFolder, FieldText(entries[i].dateiname)))
        SetEntryFileName(entries[i], *moved);
      else
        outcome.entriesNotMoved.push_back(static_cast<int>(i));
    }
  }

  // The server name is cut at its first slash before it is stored.
  SetUploadAccount(cnf, entered.editUploadBenutzername, entered.editUploadPw,
                   NormalisedServer(entered.editUploadServername));
  SetUploadDirectory(cnf, NormalisedServerDirectory(entered.editUploadServerpfad));
  const bool accountComplete = !FieldText(cnf.upload_benutzer).empty() &&
                               !FieldText(cnf.upload_passwort).empty() &&
                               !FieldText(cnf.upload_server).empty();
  // The box alone does not switch upload on: with a user name, password or server left empty after
  // storing, 0 is stored.
  cnf.upload_aktiv = entered.checkBox4 && accountComplete ? 1 : 0;
  cnf.css_upload = entered.checkBox6 ? 1 : 0;

  SetProgramTitle(cnf, entered.edit6);
  // The length is checked on the stored field, as with the index file name.
  if (FieldText(cnf.programmtitel).size() < 3) SetProgramTitle(cnf, kDefaultTitle);

  cnf.vorname_vor_nachname = entered.checkBoxVnvorNn ? 1 : 0;
  cnf.auto_scroll = entered.checkboxScrollcode ? 1 : 0;

  // The message is built after every field is stored, so it names the output folder as kept in the
  // record. It lists each entry by its 1-based position, and the character limit shown is the
  // field size less its NUL.
  if (!outcome.entriesNotMoved.empty()) {
    std::string text = Sprintf(
        "Der Ausgabepfad\n%s\nist zu lang für die Dateinamen dieser Listeneinträge (höchstens %d Zeichen). "
        "Sie behalten ihren bisherigen Dateinamen:\n"_w,
        std::string(FieldText(cnf.ausgabepfad)).c_str(), static_cast<int>(sizeof(_listdat::dateiname) - 1));
    for (int i : outcome.entriesNotMoved) {
      const _listdat& e = ctx.actions.entries[static_cast<std::size_t>(i)];
      Appendf(text, "\n%d. %s %s", i + 1, std::string(FieldText(e.text1)).c_str(),
              std::string(FieldText(e.text2)).c_str());
    }
    platform::ShowError(ctx.ui, text);
  }
  return outcome;
}

SettingsForm::SettingsForm(Context& ctx, const StartState& start, platform::FileDialogs& dialogs,
                           platform::HelpViewer& help)
    : ctx_(ctx), start_(start), dialogs_(dialogs), help_(help) {}

// The outcome is not needed here, because StoreSettingsControls has already shown its message. The
// action list is written before the configuration, each only when the start state allows it.
void SettingsForm::Store(const SettingsControls& entered) {
  StoreSettingsControls(ctx_, entered);
  // A foreign or damaged file found at start is the user's; it is not overwritten here.
  if (!start_.actionListKeep)
    WriteActionList(ctx_.actions, ctx_.intdat.listenkennung, ctx_.intdat.letzte_liste);
  if (!start_.configurationKeep) WriteConfiguration(ctx_.cnf, ctx_.intdat.konfigurationsdatei);
}

// Stored straight into ctx.cnf, so Cancel keeps the new state. The change time edit follows the
// box.
void SettingsForm::AutoSeitenwechselClicked(SettingsControls& shown) {
  ctx_.cnf.auto_seitenwechsel = shown.checkBoxAutoSeitenwechsel ? 1 : 0;
  shown.editWechselzeitEnabled = shown.checkBoxAutoSeitenwechsel;
}

// The normalised value is written back into the edit, e.g. "abc" becomes "1" and "15" becomes
// "10".
void SettingsForm::WechselzeitLeft(SettingsControls& shown) {
  ctx_.cnf.wechselzeit = EnteredNumber(shown.editWechselzeit, 1, 10);
  shown.editWechselzeit = Sprintf("%d", ctx_.cnf.wechselzeit);
}

// Stored as entered; the default for names shorter than four characters is applied only on "OK".
void SettingsForm::IndexdateiLeft(const SettingsControls& shown) { SetIndexFileName(ctx_.cnf, shown.edit5); }

void SettingsForm::BrowseDataFolder(SettingsControls& shown) {
  // The folder currently in the edit is the browser's starting point. A drive root comes back
  // without its backslash.
  if (auto folder = dialogs_.BrowseFolder("Verzeichnis der Tarvisco.exe auswählen"_w, shown.edit1))
    shown.edit1 = ChosenFolder(*folder);
}

void SettingsForm::BrowseOutputFolder(SettingsControls& shown) {
  if (auto folder = dialogs_.BrowseFolder("Ausgabeverzeichnis auswählen"_w, shown.edit2))
    shown.edit2 = ChosenFolder(*folder);
}

void SettingsForm::BrowseStyleSheet(SettingsControls& shown) {
  platform::FileDialogRequest request;
  request.title = "css-File auswählen"_w;
  request.filters = {{kStyleSheetFilter, "*.css"}};
  // The dialog opens in the folder of the style sheet currently entered.
  request.initialDirectory = platform::FolderPart(shown.edit4);
  if (auto choice = dialogs_.OpenFile(request)) shown.edit4 = choice->path;
}

void SettingsForm::TestDataFolder(const SettingsControls& shown) {
  const std::string& folder = shown.edit1;
  if (!platform::FolderExists(folder)) {
    platform::ShowError(ctx_.ui, Sprintf("%s\nnicht gefunden!", folder.c_str()));
    return;
  }
  // The data folder counts as found only when its configuration file can be read and its content
  // up to the first NUL, or the whole content if it has none, equals kConfigIdentification. A
  // missing or unreadable file is reported as not found.
  const auto bytes = platform::ReadFileBytes(platform::JoinPath(folder, "WEXCONFG.WID"), 35000);
  const bool found = bytes && std::string_view(bytes->data(), strnlen(bytes->data(), bytes->size())) ==
                                  kConfigIdentification;
  if (found)
    ctx_.ui.ShowMessage(Sprintf("Daten von Tarvisco.exe in\n%s\ngefunden!", folder.c_str()), "Meldung",
                        platform::MessageIcon::Information, platform::MessageButtons::Ok);
  else
    platform::ShowError(ctx_.ui, Sprintf("Daten von Tarvisco.exe in\n%s\nnicht gefunden!", folder.c_str()));
}

void SettingsForm::TestOutputFolder(const SettingsControls& shown) {
  const std::string& folder = shown.edit2;
  if (platform::FolderExists(folder))
    ctx_.ui.ShowMessage(Sprintf("%s\ngefunden!", folder.c_str()), "Meldung",
                        platform::MessageIcon::Information, platform::MessageButtons::Ok);
  else
    platform::ShowError(ctx_.ui, Sprintf("%s\nnicht gefunden!", folder.c_str()));
}

void SettingsForm::SaveSampleStyleSheet() { SaveStyleSheetAs("WexStandard.css", &WriteSampleStyleSheet); }

void SettingsForm::SaveHallStyleSheet() { SaveStyleSheetAs(kHallStyleSheetName, &WriteHallStyleSheet); }

// The dialog starts in the start directory with the sheet's name proposed. Cancel returns with
// nothing written.
void SettingsForm::SaveStyleSheetAs(const std::string& name, StyleSheetWriter write) {
  platform::FileDialogRequest request;
  request.title = name + " speichern unter";
  request.filters = {{kStyleSheetFilter, "*.css"}};
  request.initialDirectory = ctx_.intdat.startverzeichnis;
  request.fileName = name;
  const auto choice = dialogs_.SaveFile(request);
  if (!choice) return;
  bool written = false;
  {
    // The writer runs inside this scope, so the busy phase ends before any error message appears.
    platform::BusyPhase busy(ctx_.ui);
    written = write(ctx_.clock, choice->path);
  }
  if (!written) platform::ShowError(ctx_.ui, "Fehler beim Erstellen der Datei\nPfad prüfen!"_w);
}

// The tab index is passed through SettingsHelpTopic, so an unknown tab opens the help contents.
void SettingsForm::ShowHelp(int tab) { help_.ShowTopic(SettingsHelpTopic(tab)); }

}  // namespace wex::forms
