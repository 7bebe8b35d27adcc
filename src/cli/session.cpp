// One run of the command line.
#include "cli/session.hpp"

#include <filesystem>
#include <system_error>
#include <utility>

#include "core/actionlist/configuration.hpp"
#include "core/platform/cp1252.hpp"
#include "core/platform/files.hpp"
#include "core/platform/paths.hpp"

namespace wex::cli {

// SourceDateEpoch gives a value only when SOURCE_DATE_EPOCH is set. The clock is then fixed to
// that moment; otherwise it is the running system clock.
std::unique_ptr<platform::Clock> MakeClock() {
  if (auto epoch = platform::SystemClock::SourceDateEpoch())
    return std::make_unique<platform::SystemClock>(*epoch);
  return std::make_unique<platform::SystemClock>();
}

std::optional<std::string> StartDirectory(std::ostream& err) {
  platform::SystemPathText current = platform::CurrentDirectory();
  // The refusal is folded onto one line and converted to UTF-8 for the terminal.
  if (!current.field) err << "wexplakard-cli: " << Cp1252ToUtf8(OneLine(current.refusal)) << '\n';
  return std::move(current.field);
}

// SetStartValues only fills the paths and names of the start directory. Unlike Session, nothing is
// started, so nothing is written at the end.
std::optional<_intdat> StartValues(std::ostream& err) {
  const std::optional<std::string> startDirectory = StartDirectory(err);
  if (!startDirectory) return std::nullopt;
  _intdat intdat;
  SetStartValues(intdat, *startDirectory);
  return intdat;
}

// The members are built in declaration order, ui then clock then ctx, because ctx is made from
// references to ui and *clock. On a refused directory started_ stays false, and the destructor
// then skips EndProgram.
Session::Session(std::ostream& err)
    : ui(err), clock(MakeClock()), ctx(std::make_unique<Context>(ui, *clock)) {
  const std::optional<std::string> startDirectory = StartDirectory(err);
  if (!startDirectory) return;
  start = StartProgram(*ctx, *startDirectory);
  started_ = true;
}

Session::~Session() {
  if (started_) EndProgram(*ctx, start);
}

std::optional<std::string> FieldFromArgument(const std::string& argument, bool absolute, std::ostream& err) {
  // The command line hands over the system's bytes (UTF-8 here).
  std::filesystem::path path(std::u8string(argument.begin(), argument.end()));
  if (absolute) {
    std::error_code ec;
    const auto full = std::filesystem::absolute(path, ec);
    // When absolute fails, the path stays relative rather than refusing the argument.
    if (!ec) path = full;
  }
  auto field = platform::FieldFromPath(path);
  if (!field) err << "wexplakard-cli: " << Cp1252ToUtf8(OneLine(platform::PathRefusedMessage(path))) << '\n';
  return field;
}

// The countdown seconds are ignored; the error is printed at once.
void TerminalUploadView::ShowUploadError(const std::string& message, const std::string& caption, int) {
  err_ << Cp1252ToUtf8(caption) << ": " << Cp1252ToUtf8(OneLine(message)) << '\n';
}

void TerminalUploadView::ShowUploadProgress(const UploadProgress& p) {
  err_ << "Upload " << Cp1252ToUtf8(p.caption) << ": " << p.position << "/" << p.maximum << " "
       << Cp1252ToUtf8(p.fileName) << '\n';
}

void TerminalUploadView::UploadFinished(const UploadOutcome& outcome) {
  // Only MessageResult::Ok counts as finished; any other result is reported as aborted, with both
  // file counts.
  err_ << "Upload " << (outcome.result == platform::MessageResult::Ok ? "beendet" : "abgebrochen") << ": "
       << outcome.filesSent << " Dateien gesendet, " << outcome.filesFailed << " fehlgeschlagen\n";
}

}  // namespace wex::cli
