// wexplakard-cli settings.
#include "cli/settings_command.hpp"

#include <algorithm>
#include <functional>
#include <optional>

#include "cli/commands.hpp"
#include "cli/session.hpp"
#include "core/actionlist/action_list_file.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/competition/fixed_text.hpp"
#include "core/forms/settings_form.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"

namespace wex::cli {
namespace {

constexpr const char* kSettingsHelp =
    "Usage: wexplakard-cli settings [--keep-list-paths] [NAME=VALUE ...]\n"
    "\n"
    "Without NAME=VALUE: prints every setting of WexPlakard.kfg in the current directory as NAME=VALUE\n"
    "(the FTP password masked).\n"
    "\n"
    "With NAME=VALUE: sets those settings exactly as \"OK\" in the desktop program's settings dialog does,\n"
    "then writes WexPlakard.kfg and Plakard.plk and prints the stored values. Settings not named keep their\n"
    "values. As in the dialog:\n"
    "  timer_sekunden      whole minutes in seconds (60 ... 5940); 0 or empty give 60\n"
    "  wechselzeit         minutes, brought into 1 ... 10\n"
    "  indexdatei          a name of fewer than 4 characters becomes WexIndex.html\n"
    "  programmtitel       a title of fewer than 3 characters becomes \"Plakard \"\n"
    "  upload_server       cut at the first \"/\"\n"
    "  upload_verzeichnis  one leading \"/\", none at the end\n"
    "  upload_aktiv        stays 0 while user, password or server is empty\n"
    "  flags               0 or 1\n"
    "Every list entry's file is put into the output folder (ausgabepfad), keeping its file name, as the\n"
    "dialog's box \"Bei beenden mit 'OK' auf aktuellen Ausgabepfad setzen\" does; --keep-list-paths leaves\n"
    "the list entries as they are.\n"
    "\n"
    "Exit status: 0 when the settings were written, 1 when WexPlakard.kfg could not be taken over or a file\n"
    "could not be written, 2 for an unknown name or a value that does not fit (nothing is written then).\n";

// How a setting's value reaches the dialog's controls.
enum class Kind { Text, Flag, Seconds, ChangeTime, Shown };

// The kind selects which member pointer is used: text for Text, Seconds and ChangeTime, flag for
// Flag. Shown entries have neither pointer, and Parse refuses them before Apply could dereference
// one.
struct Setting {
  const char* name;
  Kind kind;
  // The limits are the record's array size less one, leaving room for the terminating zero. A char
  // array of 81 bytes, for example, takes 80 characters.
  std::size_t maxLength;                            // Text: characters the dialog's edit takes
  std::string forms::SettingsControls::*text;       // Text, Seconds, ChangeTime
  bool forms::SettingsControls::*flag;              // Flag
  std::function<std::string(const _cnfdat&)> show;  // the stored value, as field text
};

std::string Str(std::string_view s) { return std::string(s); }
std::string Num(long long v) { return std::to_string(v); }

// Every setting of WexPlakard.kfg, in the order of the record.
const std::vector<Setting>& Settings() {
  using C = forms::SettingsControls;
  constexpr std::size_t kPath = sizeof(_cnfdat::datenpfad) - 1;
  // The table is built once, at the first call. Its order is the order in which PrintSettings
  // lists the settings.
  static const std::vector<Setting> settings = {
      {"timer_sekunden", Kind::Seconds, 0, &C::editMinuten, nullptr,
       [](const _cnfdat& c) { return Num(c.timer_sekunden); }},
      {"datenpfad", Kind::Text, kPath, &C::edit1, nullptr,
       [](const _cnfdat& c) { return Str(FieldText(c.datenpfad)); }},
      {"datenzeit", Kind::Shown, 0, nullptr, nullptr,
       [](const _cnfdat& c) { return Num(static_cast<long long>(DatenZeit(c))); }},
      {"ausgabepfad", Kind::Text, sizeof(_cnfdat::ausgabepfad) - 1, &C::edit2, nullptr,
       [](const _cnfdat& c) { return Str(FieldText(c.ausgabepfad)); }},
      {"indexdatei", Kind::Text, sizeof(_cnfdat::indexdatei) - 1, &C::edit5, nullptr,
       [](const _cnfdat& c) { return Str(FieldText(c.indexdatei)); }},
      {"timer_ein", Kind::Shown, 0, nullptr, nullptr, [](const _cnfdat& c) { return Num(c.timer_ein); }},
      {"index_erstellen", Kind::Shown, 0, nullptr, nullptr,
       [](const _cnfdat& c) { return Num(c.index_erstellen); }},
      {"css_datei", Kind::Text, sizeof(_cnfdat::css_datei) - 1, &C::edit4, nullptr,
       [](const _cnfdat& c) { return Str(FieldText(c.css_datei)); }},
      {"auto_seitenwechsel", Kind::Flag, 0, nullptr, &C::checkBoxAutoSeitenwechsel,
       [](const _cnfdat& c) { return Num(c.auto_seitenwechsel); }},
      {"wechselzeit", Kind::ChangeTime, 0, &C::editWechselzeit, nullptr,
       [](const _cnfdat& c) { return Num(c.wechselzeit); }},
      {"programmtitel", Kind::Text, sizeof(_cnfdat::programmtitel) - 1, &C::edit6, nullptr,
       [](const _cnfdat& c) { return Str(FieldText(c.programmtitel)); }},
      {"seitenkette", Kind::Shown, 0, nullptr, nullptr, [](const _cnfdat& c) { return Num(c.seitenkette); }},
      {"css_upload", Kind::Flag, 0, nullptr, &C::checkBox6,
       [](const _cnfdat& c) { return Num(c.css_upload); }},
      {"auto_scroll", Kind::Flag, 0, nullptr, &C::checkboxScrollcode,
       [](const _cnfdat& c) { return Num(c.auto_scroll); }},
      {"anzeige_tln_ohne_erg", Kind::Flag, 0, nullptr, &C::checkBoxAnzeigeTlnOhneErg,
       [](const _cnfdat& c) { return Num(c.anzeige_tln_ohne_erg); }},
      {"vorname_vor_nachname", Kind::Flag, 0, nullptr, &C::checkBoxVnvorNn,
       [](const _cnfdat& c) { return Num(c.vorname_vor_nachname); }},
      {"upload_benutzer", Kind::Text, sizeof(_cnfdat::upload_benutzer) - 1, &C::editUploadBenutzername,
       nullptr, [](const _cnfdat& c) { return Str(FieldText(c.upload_benutzer)); }},
      {"upload_passwort", Kind::Text, forms::kPasswordLength, &C::editUploadPw, nullptr,
       [](const _cnfdat& c) {
         // The mask is always eight asterisks, or empty when no password is stored, so neither the
         // password nor its length is shown.
         return FieldText(c.upload_passwort).empty() ? std::string() : std::string(8, '*');
       }},
      {"upload_server", Kind::Text, sizeof(_cnfdat::upload_server) - 1, &C::editUploadServername, nullptr,
       [](const _cnfdat& c) { return Str(FieldText(c.upload_server)); }},
      {"upload_verzeichnis", Kind::Text, forms::kServerDirectoryLength, &C::editUploadServerpfad, nullptr,
       [](const _cnfdat& c) { return Str(FieldText(c.upload_verzeichnis)); }},
      {"upload_aktiv", Kind::Flag, 0, nullptr, &C::checkBox4,
       [](const _cnfdat& c) { return Num(c.upload_aktiv); }},
      {"export_verzeichnis", Kind::Shown, 0, nullptr, nullptr,
       [](const _cnfdat& c) { return Str(FieldText(c.export_verzeichnis)); }},
  };
  return settings;
}

// Names are matched exactly and case-sensitively by a linear search over the table.
const Setting* FindSetting(std::string_view name) {
  for (const Setting& s : Settings())
    if (name == s.name) return &s;
  return nullptr;
}

bool AllDigits(std::string_view s) {
  // An empty string counts as all digits, so an empty wechselzeit passes the check and is left to
  // the dialog's normalisation.
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// One NAME=VALUE, the value already as the dialog's control would hold it.
struct Assignment {
  const Setting* setting;
  // For Seconds the text holds minutes, because the dialog's minutes edit is what takes it.
  std::string text;  // Text, Seconds (as minutes), ChangeTime
  bool flag = false;
};

// The value as the control takes it, or the reason why it does not fit.
std::optional<Assignment> Parse(const std::string& arg, std::string& error) {
  const auto eq = arg.find('=');
  // eq == 0 refuses an empty name such as "=5". Only the first '=' splits, so "programmtitel=a=b"
  // sets "a=b".
  if (eq == std::string::npos || eq == 0) {
    error = "'" + arg + "' is not NAME=VALUE";
    return std::nullopt;
  }
  const std::string name = arg.substr(0, eq);
  const std::string value = arg.substr(eq + 1);
  const Setting* setting = FindSetting(name);
  if (!setting) {
    error = "unknown setting '" + name + "'; 'wexplakard-cli settings' lists them";
    return std::nullopt;
  }
  Assignment a{setting, {}, false};
  switch (setting->kind) {
    case Kind::Shown:
      error = "'" + name + "' is kept by the program and not set by hand";
      return std::nullopt;
    case Kind::Flag:
      if (value != "0" && value != "1") {
        error = name + ": 0 or 1, not '" + value + "'";
        return std::nullopt;
      }
      a.flag = value == "1";
      return a;
    // For "120": digits only, 3 characters, 120 % 60 == 0 and 120 / 60 == 2, so the text is "2".
    // "90" is refused for not being whole minutes, and "6000" because 100 > 99. "0" passes with
    // text "0", and the help says the dialog turns that into 60. Capping the length at 5 digits
    // keeps std::stoi from overflowing.
    case Kind::Seconds: {
      // The dialog takes whole minutes of at most two digits.
      const bool fits = value.empty() || (AllDigits(value) && value.size() <= 5 &&
                                          std::stoi(value) % 60 == 0 && std::stoi(value) / 60 <= 99);
      if (!fits) {
        error = name + ": the timer runs in whole minutes, 60 to 5940 seconds, not '" + value + "'";
        return std::nullopt;
      }
      a.text = value.empty() ? std::string() : std::to_string(std::stoi(value) / 60);
      return a;
    }
    case Kind::ChangeTime:
      // Only the digit count is checked here. Bringing the value into range is left to the
      // dialog's "OK".
      if (!AllDigits(value) || value.size() > forms::kChangeTimeDigits) {
        error = name + ": minutes of at most " + std::to_string(forms::kChangeTimeDigits) + " digits, not '" +
                value + "'";
        return std::nullopt;
      }
      a.text = value;
      return a;
    case Kind::Text: {
      // The length is checked after conversion, so it counts Windows-1252 bytes: a character such
      // as "ä" counts as one.
      auto text = Utf8ToCp1252Exact(value);
      if (!text) {
        error = name + ": '" + value + "' holds a character that Windows-1252 cannot hold";
        return std::nullopt;
      }
      if (text->size() > setting->maxLength) {
        error = name + ": at most " + std::to_string(setting->maxLength) + " characters, not " +
                std::to_string(text->size());
        return std::nullopt;
      }
      a.text = std::move(*text);
      return a;
    }
  }
  // Every case returns, so this line is only reached for a Kind value outside the enumerators.
  return std::nullopt;
}

// The assignment writes through the member pointer into the control the dialog would show for this
// setting.
void Apply(const Assignment& a, forms::SettingsControls& controls) {
  if (a.setting->kind == Kind::Flag)
    controls.*(a.setting->flag) = a.flag;
  else
    controls.*(a.setting->text) = a.text;
}

// An existing file that does not read as a configuration is told apart from a missing one. Both
// print the start defaults and return kExitOk, and nothing is written.
int PrintSettings(std::ostream& out, std::ostream& err) {
  const auto start = StartValues(err);
  if (!start) return kExitUsage;
  const _intdat& intdat = *start;
  _cnfdat cnf{};
  if (!ReadConfiguration(cnf, intdat.konfigurationsdatei)) {
    const bool foreign = platform::CanOpenForReading(intdat.konfigurationsdatei);
    err << (foreign ? "wexplakard-cli settings: WexPlakard.kfg is no configuration of this program; showing "
                      "the defaults the program would start with\n"
                    : "wexplakard-cli settings: no WexPlakard.kfg here; showing the defaults\n");
    ApplyConfigurationDefaults(cnf, intdat);
  }
  for (const Setting& s : Settings()) out << s.name << '=' << Cp1252ToUtf8(s.show(cnf)) << '\n';
  return kExitOk;
}

}  // namespace

int SettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) {
    out << kSettingsHelp;
    return kExitOk;
  }
  // Moving the list files is the default, matching the dialog's box being checked.
  bool moveLists = true;
  std::vector<Assignment> assignments;
  for (const std::string& arg : args) {
    if (arg == "--keep-list-paths") {
      moveLists = false;
      continue;
    }
    std::string error;
    auto a = Parse(arg, error);
    if (!a) {
      err << "wexplakard-cli settings: " << error << '\n';
      return kExitUsage;
    }
    assignments.push_back(std::move(*a));
  }
  if (assignments.empty()) {
    // Arguments without any assignment can only be "--keep-list-paths" alone, which gets the usage
    // text.
    if (!args.empty()) return Usage(err, kSettingsHelp);
    return PrintSettings(out, err);
  }

  // Everything that could refuse the change is checked before anything is written.
  const auto start = StartValues(err);
  if (!start) return kExitUsage;
  const _intdat& intdat = *start;
  _cnfdat current{};
  if (!ReadConfiguration(current, intdat.konfigurationsdatei)) {
    // A file that exists but does not read as a configuration ends the command here. Going on
    // would overwrite it with defaults when the session writes.
    if (platform::CanOpenForReading(intdat.konfigurationsdatei)) {
      err << "wexplakard-cli settings: WexPlakard.kfg is no configuration of this program (or is cut); it is "
             "left as it is. Move it away to start from the defaults.\n";
      return kExitFailed;
    }
    ApplyConfigurationDefaults(current, intdat);
  }
  if (moveLists) {
    // The target folder is the new ausgabepfad when one is assigned, found through its control
    // member edit2; the last such assignment wins. Otherwise it is the stored folder.
    std::string outputFolder(FieldText(current.ausgabepfad));
    for (const Assignment& a : assignments)
      if (a.setting->text == &forms::SettingsControls::edit2) outputFolder = a.text;
    ActionList actions;
    ReadActionList(actions, intdat.listenkennung, intdat.letzte_liste);
    bool fits = true;
    // Every entry is checked and each one that does not fit is reported before returning, so one
    // run lists them all.
    for (std::size_t i = 0; i < actions.entries.size(); ++i) {
      if (forms::MovedListFileName(outputFolder, FieldText(actions.entries[i].dateiname))) continue;
      err << "wexplakard-cli settings: list entry " << i + 1 << " ("
          << Cp1252ToUtf8(platform::FileNamePart(FieldText(actions.entries[i].dateiname)))
          << ") does not fit into the output folder: its path would exceed "
          << sizeof(_listdat::dateiname) - 1 << " characters\n";
      fits = false;
    }
    if (!fits) return kExitUsage;
  }

  Session session(err);
  if (!session.started()) return kExitUsage;
  Context& ctx = *session.ctx;
  forms::SettingsControls controls;
  // Assignments are applied in argument order, so a repeated name keeps its last value.
  // StoreSettingsControls then normalises the values as the dialog's "OK" does.
  forms::LoadSettingsControls(ctx, controls);
  for (const Assignment& a : assignments) Apply(a, controls);
  // checkBox3 is the dialog's box for putting list files into the output folder, so
  // --keep-list-paths clears it.
  controls.checkBox3 = moveLists;
  forms::StoreSettingsControls(ctx, controls);
  // Written here to tell whether it worked; the end of the session writes the same bytes again.
  bool written = WriteConfiguration(ctx.cnf, ctx.intdat.konfigurationsdatei);
  // When the start could not read the list completely, it is not written, so its file keeps its
  // content. Only with moveLists is this worth a message, since the paths were meant to change.
  if (session.start.actionListKeep) {
    if (moveLists)
      err << "wexplakard-cli settings: Plakard.plk could not be read completely; it is left as it is\n";
  } else {
    // WriteActionList is called first, so it runs even when the configuration write already
    // failed.
    written = WriteActionList(ctx.actions, ctx.intdat.listenkennung, ctx.intdat.letzte_liste) && written;
  }
  if (!written) err << "wexplakard-cli settings: WexPlakard.kfg or Plakard.plk could not be written\n";

  // The values are printed from ctx.cnf after storing, so any value the normalisation changed
  // shows as it was stored, not as it was given.
  for (const Assignment& a : assignments)
    out << a.setting->name << '=' << Cp1252ToUtf8(a.setting->show(ctx.cnf)) << '\n';
  // Errors that the program reported through the terminal UI during the session also make the exit
  // status kExitFailed.
  return written && session.ui.errorCount() == 0 ? kExitOk : kExitFailed;
}

}  // namespace wex::cli
