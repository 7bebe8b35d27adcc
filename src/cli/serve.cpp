// wexplakard-cli serve: the output folder for the browsers of hall screens, until SIGINT or SIGTERM.
#include "cli/serve.hpp"

#include <chrono>
#include <optional>
#include <thread>

#include "cli/commands.hpp"
#include "cli/session.hpp"
#include "cli/stop_signal.hpp"
#include "core/actionlist/configuration.hpp"
#include "core/forms/number_text.hpp"
#include "core/forms/page_display.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"

namespace wex::cli {
namespace {

constexpr const char* kServeHelp =
    "Usage: wexplakard-cli serve [--port N] [--bind ADDRESS]\n"
    "\n"
    "Serves the output folder of WexPlakard.kfg to web browsers, so that a screen in the hall (or any\n"
    "computer on the club's network) shows the pages with their page change, scrolling and reload after\n"
    "every generation run. Read only: the files directly in the output folder, to GET and HEAD requests;\n"
    "no folder listing, no sub-folders. Refused requests are printed on standard error.\n"
    "\n"
    "  --port N          the TCP port, 8080 unless given (0: a free port of the system's choosing)\n"
    "  --bind ADDRESS    the address to listen on, all IPv4 addresses of this computer unless given\n"
    "                    (127.0.0.1: this computer only)\n"
    "\n"
    "Prints the addresses to open in a browser. Ends on Ctrl-C or SIGTERM. Settings and action list are\n"
    "only read.\n"
    "\n"
    "Exit status: 0 when it ended on a signal, 1 when it could not start (a port in use, a missing output\n"
    "folder), 2 for wrong usage.\n";

}  // namespace

// Only "--port" and "--bind" are taken. Whatever argument follows is used as the value, even one
// that looks like another option. For example, "--port --bind" hands "--bind" to NumberFromText.
// On Wrong, a message is already on err and the caller only has to return.
OptionTaken TakeServeOption(const std::vector<std::string>& args, std::size_t& i, ServeOptions& options,
                            const char* command, std::ostream& err) {
  const std::string& name = args[i];
  if (name != "--port" && name != "--bind") return OptionTaken::No;
  // The value is missing when the option is the last argument or is followed by an empty string.
  // In that case i is not moved.
  if (i + 1 >= args.size() || args[i + 1].empty()) {
    err << "wexplakard-cli " << command << ": " << name << " needs a value\n";
    return OptionTaken::Wrong;
  }
  // The pre-increment leaves i on the value, so the caller's own ++i steps past it to the next
  // option.
  const std::string& value = args[++i];
  if (name == "--bind") {
    // The bind address is stored as given. Whether it can be bound only shows when the server
    // starts.
    options.bindAddress = value;
    return OptionTaken::Yes;
  }
  const std::optional<long long> port = forms::NumberFromText(value);
  // Port 0 is allowed and asks the system for a free port. Something like "70000", or text
  // NumberFromText gives no number for, is refused.
  if (!port || *port < 0 || *port > 65535) {
    err << "wexplakard-cli " << command << ": --port takes a port number from 0 to 65535\n";
    return OptionTaken::Wrong;
  }
  options.port = static_cast<int>(*port);
  return OptionTaken::Yes;
}

// A start failure is printed once, converted from Windows-1252, and yields a null pointer; both
// callers then end with kExitFailed. The addresses use server->Port() rather than options.port, so
// with --port 0 the printed URLs carry the port the system actually chose.
std::unique_ptr<platform::PageServer> StartServing(const _cnfdat& cnf, const ServeOptions& options,
                                                   const char* command, std::ostream& out,
                                                   std::ostream& err) {
  const platform::PageServerSettings settings =
      forms::ServedOutputFolder(cnf, options.bindAddress, options.port);
  auto server = platform::MakePageServer();
  std::string error;
  if (!server->Start(settings, error)) {
    err << "wexplakard-cli " << command << ": " << Cp1252ToUtf8(error) << '\n';
    return nullptr;
  }
  out << "Serving " << Cp1252ToUtf8(settings.folder) << " - open in a browser:\n";
  // One URL is printed per host that ReachableHosts gives for the bind address.
  for (const std::string& host : platform::ReachableHosts(options.bindAddress))
    out << "  " << platform::PageUrl(host, server->Port(), settings.indexPage) << '\n';
  // The callers go straight into a sleep loop afterwards, so the addresses are flushed now rather
  // than sitting in a buffer when out is a pipe.
  out.flush();
  return server;
}

// TakeLog hands over the lines gathered since the last call, so calling this often prints each
// refusal once. err is flushed only when something was printed.
void PrintRefusals(platform::PageServer& server, std::ostream& err) {
  const std::vector<std::string> lines = server.TakeLog();
  for (const std::string& line : lines) err << line << '\n';
  if (!lines.empty()) err.flush();
}

void StopServing(platform::PageServer& server, std::ostream& err) {
  // Stopping comes before the last PrintRefusals, so refusals logged while the server shut down
  // are still printed.
  server.Stop();
  PrintRefusals(server, err);
  err << "Webserver beendet\n";
}

// Each argument must be a serve option. An unknown one gives the usage text, and a wrong value
// gives kExitUsage with the message TakeServeOption already printed.
int Serve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  if (WantsHelp(args)) {
    out << kServeHelp;
    return kExitOk;
  }
  ServeOptions options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const OptionTaken taken = TakeServeOption(args, i, options, "serve", err);
    if (taken == OptionTaken::Yes) continue;
    return taken == OptionTaken::No ? Usage(err, kServeHelp) : kExitUsage;
  }

  // Only the settings are read: the end of a long-running server must not write back an action list that
  // the desktop program may have changed in the meantime.
  const std::optional<_intdat> intdat = StartValues(err);
  // StartValues has already printed why the current directory cannot be a field.
  if (!intdat) return kExitUsage;
  _cnfdat cnf{};
  // Without a readable configuration the defaults are used in memory only; serve never writes
  // them.
  if (!ReadConfiguration(cnf, intdat->konfigurationsdatei)) ApplyConfigurationDefaults(cnf, *intdat);

  // The handlers are set before the server starts. A Ctrl-C after the addresses appear then sets
  // the flag, and the loop below can stop the server and print its last refusals.
  CatchStopSignals();
  const auto server = StartServing(cnf, options, "serve", out, err);
  if (!server) return kExitFailed;
  // Polling every 100 ms bounds how late a stop request or a refusal line is seen.
  while (!StopRequested()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    PrintRefusals(*server, err);
  }
  StopServing(*server, err);
  return kExitOk;
}

}  // namespace wex::cli
