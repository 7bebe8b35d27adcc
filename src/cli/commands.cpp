// The commands of wexplakard-cli.
#include "cli/commands.hpp"

#include <memory>

#include "cli/demo.hpp"
#include "cli/print_command.hpp"
#include "cli/serve.hpp"
#include "cli/session.hpp"
#include "cli/settings_command.hpp"
#include "cli/terminal_ui.hpp"
#include "cli/watch.hpp"
#include "core/context.hpp"
#include "core/cycle/upload.hpp"
#include "core/format.hpp"
#include "core/output/companion_files.hpp"
#include "core/output/generation.hpp"
#include "core/platform/clock.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"
#include "core/program.hpp"

namespace wex::cli {
namespace {

// Printed on out for "help", "--help" or "-h" as the first argument, and on err with exit status 2
// when there is no argument at all or the command is unknown.
constexpr const char* kUsage =
    "Usage: wexplakard-cli COMMAND [OPTIONS]\n"
    "\n"
    "Result lists for shooting competitions, from Tarvisco's data folder. The current directory is the\n"
    "program's start directory: WexPlakard.kfg (settings), Plakard.plk (action list) and TlnProtokoll.csv\n"
    "are read and written there, as by the desktop program.\n"
    "\n"
    "Commands:\n"
    "  generate          one generation run of all marked list entries, then the upload when it is on\n"
    "  export FILE       all marked list entries in one document (.html, .txt or .tex)\n"
    "  print FILE.pdf    the printout of all marked list entries as a PDF (A4)\n"
    "  demo DIR          create DIR with a sample competition, settings and action list (--hall: for a\n"
    "                    large screen in the hall)\n"
    "  watch             regenerate on the timer whenever the competition data changed\n"
    "  serve             serve the output folder to the browsers of hall screens\n"
    "  settings          show the settings, or set them: settings NAME=VALUE ...\n"
    "\n"
    "Run 'wexplakard-cli COMMAND --help' for the options of a command.\n"
    "SOURCE_DATE_EPOCH, when set, is taken as the current time for every date and time written.\n";

constexpr const char* kGenerateHelp =
    "Usage: wexplakard-cli generate\n"
    "\n"
    "Loads the competition from the data folder of WexPlakard.kfg and writes every marked list entry of\n"
    "Plakard.plk into the output folder, with the index page, style sheet, page script and refresh counter.\n"
    "When uploading is switched on, the pages are then sent to the FTP server (progress on standard error).\n"
    "\n"
    "Exit status: 0 when the competition was loaded and every list was written (and an upload that was on\n"
    "reached its end), 1 otherwise, 2 for wrong usage.\n";

constexpr const char* kExportHelp =
    "Usage: wexplakard-cli export FILE\n"
    "\n"
    "Writes the complete output of all marked list entries into FILE. Its extension chooses the form:\n"
    "  .html  one HTML page      .txt  text      .tex  a LaTeX document\n"
    "\n"
    "Exit status: 0 when FILE was written, 1 otherwise, 2 for wrong usage.\n";

constexpr const char* kDemoHelp =
    "Usage: wexplakard-cli demo [--database] [--hall] DIR\n"
    "\n"
    "Creates DIR with a sample club championship: DIR/daten holds Tarvisco's files (with --database the\n"
    "database tarvisco.db instead of the legacy files), DIR/ausgabe receives the pages, and WexPlakard.kfg\n"
    "and Plakard.plk in DIR hold the settings and an action list with every kind of list. The active style\n"
    "sheet is the sample WexStandard.css, or with --hall WexHalle.css, made for a large screen in the hall.\n"
    "Then:\n"
    "\n"
    "  cd DIR && wexplakard-cli generate\n"
    "\n"
    "and open DIR/ausgabe/WexIndex.html in a browser (or 'wexplakard-cli serve' for the screens).\n";

// Help wins over every other argument, and any other argument is wrong usage. A session that does
// not start ends with status 2. Then the competition is loaded and all marked entries are
// generated. The upload is handed to GenerateAll as a hook rather than run here.
int Generate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) {
    out << kGenerateHelp;
    return kExitOk;
  }
  if (!args.empty()) return Usage(err, kGenerateHelp);
  Session session(err);
  if (!session.started()) return kExitUsage;
  Context& ctx = *session.ctx;
  bool uploadOk = true;
  TerminalUploadView view(err);
  // The hook captures ctx, view and uploadOk by reference, so it must run while this function is
  // still on the stack. Because uploadOk starts true, a run in which the hook is never called is
  // judged on generation alone.
  const UploadHook upload = [&] {
    uploadOk =
        RunUpload(MakeUploadPlan(ctx.cnf, ctx.intdat, ctx.actions), view) == platform::MessageResult::Ok;
  };
  // The && short-circuits: when LoadCompetition fails, GenerateAll is not called, and neither is
  // the upload hook.
  const bool generated = LoadCompetition(ctx) && GenerateAll(ctx, upload);
  // The printed number is one below the generierungszaehler held after the run. For example, a
  // counter of 8 prints "Gen: 7".
  if (generated) err << "Gen: " << ctx.intdat.generierungszaehler - 1 << '\n';
  // Status 0 needs both a successful generation and an upload that either reported Ok or was never
  // called.
  return generated && uploadOk ? kExitOk : kExitFailed;
}

// The save dialog's filter index for a file name's extension: 1 HTML, 2 text, 3 LaTeX; 0 for others.
int FilterIndexOf(const std::string& file) {
  // Only the file-name part is searched, so a dot in a folder name does not count. For example,
  // "out.v2/list" gives "list", which has no dot, so 0. The comparison is case-sensitive: "A.HTML"
  // gives 0. For "a.b.tex", the last dot gives "tex", so 3. For "file.", the extension is empty,
  // so 0.
  const std::string name = platform::FileNamePart(file);
  const auto dot = name.find_last_of('.');
  const std::string ext = dot == std::string::npos ? std::string() : name.substr(dot + 1);
  if (ext == "html") return 1;
  if (ext == "txt") return 2;
  if (ext == "tex") return 3;
  return 0;
}

// The checks run in order: help, then exactly one file name, then a known extension, then the
// field conversion, then the session. Each refusal returns before a Session exists, so a refused
// argument loads nothing.
int Export(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) {
    out << kExportHelp;
    return kExitOk;
  }
  if (!IsOneFileName(args)) return Usage(err, kExportHelp);
  const int filter = FilterIndexOf(args[0]);
  if (filter == 0) {
    err << "wexplakard-cli export: the file name must end in .html, .txt or .tex\n";
    return Usage(err, kExportHelp);
  }
  // The file name is checked before anything starts: a refused name writes nothing.
  const auto file = FieldFromArgument(args[0], false, err);
  if (!file) return kExitUsage;
  Session session(err);
  if (!session.started()) return kExitUsage;
  // A failed load still saves head and foot, as the desktop program does; the status tells a script.
  const bool saved = SaveCompleteOutput(*session.ctx, *file, filter);
  // Saving alone is not enough: any error that the session's ui counted during the load or the
  // save also gives status 1.
  return saved && session.ui.errorCount() == 0 ? kExitOk : kExitFailed;
}

// Options and the folder may come in any order. The first argument that is not empty and does not
// start with '-' becomes the folder. A second such argument, an empty one, or an unknown option is
// wrong usage. For example, "--hall x" gives folder x with the hall sheet, while "x y" gives
// status 2.
int Demo(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) {
    out << kDemoHelp;
    return kExitOk;
  }
  std::string folder;
  sample::DataSource source = sample::DataSource::LegacyFiles;
  bool hall = false;
  for (const auto& a : args) {
    if (a == "--database")
      source = sample::DataSource::Database;
    else if (a == "--hall")
      hall = true;
    else if (!a.empty() && a[0] != '-' && folder.empty())
      folder = a;
    else
      return Usage(err, kDemoHelp);
  }
  if (folder.empty()) return Usage(err, kDemoHelp);
  // The folder is converted to the root path before anything is created, and a refusal ends with
  // status 2.
  const auto root = FieldFromArgument(folder, true, err);
  if (!root) return kExitUsage;
  std::string error;
  if (!CreateDemo(*root, source, error, hall)) {
    // The reason from CreateDemo is Windows-1252 text and is converted to UTF-8 for the terminal.
    err << "wexplakard-cli demo: " << Cp1252ToUtf8(error) << '\n';
    return kExitFailed;
  }
  // The hint repeats the folder as it was typed, not the converted root, so the cd line matches
  // what the user entered.
  out << "Demo created in " << folder << ". Next:\n  cd " << folder
      << " && wexplakard-cli generate\nthen open " << folder << "/ausgabe/WexIndex.html in a browser.\n";
  return kExitOk;
}

}  // namespace

// The search covers every argument, so "export x.html --help" shows the help instead of exporting.
bool WantsHelp(const std::vector<std::string>& args) {
  for (const auto& a : args)
    if (a == "--help" || a == "-h") return true;
  return false;
}

bool IsOneFileName(const std::vector<std::string>& args) {
  // An argument starting with '-' is taken as an option, so a file name that begins with '-'
  // cannot be given here.
  return args.size() == 1 && !args[0].empty() && args[0][0] != '-';
}

int Usage(std::ostream& err, const char* help) {
  err << help;
  return kExitUsage;
}

// The first argument chooses the command, and only the remaining arguments are passed to it. Every
// branch returns a status, and an empty argument list is wrong usage.
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return Usage(err, kUsage);
  const std::string& command = args[0];
  const std::vector<std::string> rest(args.begin() + 1, args.end());
  if (command == "--help" || command == "-h" || command == "help") {
    out << kUsage;
    return kExitOk;
  }
  if (command == "generate") return Generate(rest, out, err);
  if (command == "export") return Export(rest, out, err);
  if (command == "print") return Print(rest, out, err);
  if (command == "demo") return Demo(rest, out, err);
  if (command == "watch") return Watch(rest, out, err);
  if (command == "serve") return Serve(rest, out, err);
  if (command == "settings") return SettingsCommand(rest, out, err);
  // The unknown command is named on err before the general usage text, and the status is 2.
  err << "wexplakard-cli: unknown command '" << command << "'\n";
  return Usage(err, kUsage);
}

}  // namespace wex::cli
