// One run of the command line: the program's start and end around a command, and the terminal's upload view.
#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "cli/terminal_ui.hpp"
#include "core/context.hpp"
#include "core/cycle/upload.hpp"
#include "core/platform/clock.hpp"
#include "core/program.hpp"

namespace wex::cli {

// The clock of this run: SOURCE_DATE_EPOCH when set, so that outputs are reproducible.
std::unique_ptr<platform::Clock> MakeClock();

// The program's start directory: the current directory as field text; nothing, with the refusal on err,
// when Windows-1252 cannot hold it (or the system cannot tell it).
std::optional<std::string> StartDirectory(std::ostream& err);

// The start values of the current directory, for a command that reads the settings without starting the
// program; nothing, with the refusal on err, when the directory cannot be a field.
std::optional<_intdat> StartValues(std::ostream& err);

// The start sequence in the current directory when made, the end sequence when destroyed. A current
// directory that Windows-1252 cannot hold is refused on err: then nothing starts, nothing is written, and
// the command ends with kExitUsage.
struct Session {
  explicit Session(std::ostream& err);
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool started() const { return started_; }

  TerminalUserInterface ui;
  std::unique_ptr<platform::Clock> clock;
  std::unique_ptr<Context> ctx;
  StartState start;

 private:
  bool started_ = false;
};

// A path given on the command line as field text; nothing, with the refusal on err, when Windows-1252
// cannot hold it. With absolute, a relative path is taken from the current directory.
std::optional<std::string> FieldFromArgument(const std::string& argument, bool absolute, std::ostream& err);

// The upload on the terminal: progress lines and errors on standard error; an error does not wait for
// its countdown, there is nobody to read it.
class TerminalUploadView : public UploadView {
 public:
  explicit TerminalUploadView(std::ostream& err) : err_(err) {}
  void ShowUploadError(const std::string& message, const std::string& caption, int seconds) override;
  void ShowUploadProgress(const UploadProgress& progress) override;
  void UploadFinished(const UploadOutcome& outcome) override;

 private:
  std::ostream& err_;
};

}  // namespace wex::cli
