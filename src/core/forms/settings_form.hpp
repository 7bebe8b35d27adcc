// The settings dialog's rules, without widgets: loading the controls, the values stored at once, the
// normalisation of "OK", the folder tests, the sample style sheet and the help topics.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/actionlist/config.hpp"
#include "core/context.hpp"
#include "core/platform/file_dialogs.hpp"
#include "core/platform/help_viewer.hpp"
#include "core/program.hpp"

namespace wex::forms {

// The dialog's tabs, in their order.
enum SettingsTab : int {
  kTabPfadeTimer = 0,
  kTabHtml = 1,
  kTabCss = 2,
  kTabUpload = 3,
  kTabAllgemein = 4,
};
inline constexpr int kSettingsTabCount = 5;

// How many characters each edit takes: the field's width less its NUL; the password and the two number
// edits less, and the server directory one less so that the leading slash added on "OK" still fits.
inline constexpr std::size_t kMinutesDigits = 2;
inline constexpr std::size_t kChangeTimeDigits = 3;
inline constexpr std::size_t kPasswordLength = 20;
inline constexpr std::size_t kServerDirectoryLength = sizeof(_cnfdat::upload_verzeichnis) - 2;

// What the dialog shows: one member per control, named after it. Texts are Windows-1252.
struct SettingsControls {
  // "Pfade/Timer"
  std::string edit1;        // datenpfad
  std::string edit2;        // ausgabepfad
  std::string editMinuten;  // timer period in minutes, digits only
  bool checkBox3 = true;    // move the list files into the output folder on "OK"; ticked when created
  bool zielpfadGroupEnabled = false;
  // "Html"
  std::string edit5;  // indexdatei
  bool checkBoxAnzeigeTlnOhneErg = false;
  bool checkBoxAutoSeitenwechsel = false;
  std::string editWechselzeit;  // page change time in minutes, digits only
  bool editWechselzeitEnabled = false;
  bool checkboxScrollcode = false;
  // "CSS"
  std::string edit4;  // css_datei
  // "Upload"
  std::string editUploadBenutzername;
  std::string editUploadPw;
  std::string editUploadServername;
  std::string editUploadServerpfad;
  bool checkBox4 = false;  // upload after every generation
  bool checkBox6 = false;  // also upload the active style sheet
  bool checkBox6Visible = false;
  // "Allgemein"
  std::string edit6;  // programmtitel
  bool checkBoxVnvorNn = false;
};

// The help texts the dialog shows (Windows-1252).
const char* HtmlHelpText();
const char* CssHelpText();
const char* TitleHelpText();
const char* TitleWarningText();
const char* NameOrderHelpText();

// The help topic of a tab.
const char* SettingsHelpTopic(int tab);

// Loads the controls from the configuration as the dialog does when it is shown. The change time is
// brought into 1 ... 10 in the record itself. checkBox3 keeps its state: it is the dialog's, not a setting.
void LoadSettingsControls(Context& ctx, SettingsControls& shown);

// The server name as stored: the text before the first "/".
std::string NormalisedServer(std::string_view entered);
// The server directory as stored: empty, or one leading slash and no trailing slash.
std::string NormalisedServerDirectory(std::string_view entered);
// A number edit's value: 1 when it holds no number, else the number brought into [low, high].
int EnteredNumber(std::string_view digits, int low, int high);

// A list file moved into the output folder: the folder and the file-name part of the old name; nothing
// when that does not fit the entry's file name field.
std::optional<std::string> MovedListFileName(std::string_view outputFolder, std::string_view fileName);

// The entries whose list file could not be moved because the new path would not fit their field, by index.
struct StoreOutcome {
  std::vector<int> entriesNotMoved;
};

// Stores every control into the configuration with the normalisation of "OK", and moves the list files
// into the output folder when checkBox3 is ticked (an entry whose new path would not fit keeps its file
// name and is reported in a message naming it). Writes no file.
StoreOutcome StoreSettingsControls(Context& ctx, const SettingsControls& entered);

// The dialog's working side: events and the commands of its buttons.
class SettingsForm {
 public:
  // start tells which files of the start directory may be written.
  SettingsForm(Context& ctx, const StartState& start, platform::FileDialogs& dialogs,
               platform::HelpViewer& help);

  // FormShow.
  void Load(SettingsControls& shown) { LoadSettingsControls(ctx_, shown); }

  // "OK": stores with every normalisation, then saves the action list and writes the configuration. A file
  // that could not be taken over at start is left as it was.
  void Store(const SettingsControls& entered);

  // The three controls that store at once; Cancel keeps what they stored.
  void AutoSeitenwechselClicked(SettingsControls& shown);
  void WechselzeitLeft(SettingsControls& shown);
  void IndexdateiLeft(const SettingsControls& shown);

  // "nach jedem Generieren ... Upload starten" changed: the style sheet box is offered only while it is on.
  static void UploadAktivClicked(SettingsControls& shown) { shown.checkBox6Visible = shown.checkBox4; }

  // "Durchsuchen" of the data folder, the output folder and the style sheet; Cancel changes nothing.
  void BrowseDataFolder(SettingsControls& shown);
  void BrowseOutputFolder(SettingsControls& shown);
  void BrowseStyleSheet(SettingsControls& shown);

  // "Test" of the data folder and of the output folder: a message either way.
  void TestDataFolder(const SettingsControls& shown);
  void TestOutputFolder(const SettingsControls& shown);

  // "Speichern unter..." of the sample style sheet, and of the sample for large hall screens beside it.
  void SaveSampleStyleSheet();
  void SaveHallStyleSheet();

  // "&Hilfe F1" and F1: the topic of the tab shown.
  void ShowHelp(int tab);

 private:
  using StyleSheetWriter = bool (*)(const platform::Clock& clock, const std::string& path);
  void SaveStyleSheetAs(const std::string& name, StyleSheetWriter write);

  Context& ctx_;
  const StartState& start_;
  platform::FileDialogs& dialogs_;
  platform::HelpViewer& help_;
};

}  // namespace wex::forms
