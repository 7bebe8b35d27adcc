// Test doubles for the platform interfaces, and a temporary folder that cleans up after itself.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/platform/clock.hpp"
#include "core/platform/file_dialogs.hpp"
#include "core/platform/help_viewer.hpp"
#include "core/platform/system_info.hpp"
#include "core/platform/timer.hpp"
#include "core/platform/user_interface.hpp"
#include "core/platform/wait_clock.hpp"

namespace wex::test {

// Records every message box (texts as Windows-1252 bytes) and answers with the queued results
// (Yes for a question, Ok otherwise, when nothing is queued). Counts the busy phases.
class RecordingUserInterface : public platform::UserInterface {
 public:
  struct Message {
    std::string text;
    std::string caption;
    platform::MessageIcon icon;
    platform::MessageButtons buttons;
  };

  platform::MessageResult ShowMessage(const std::string& text, const std::string& caption,
                                      platform::MessageIcon icon, platform::MessageButtons buttons) override;
  void BeginBusy() override { ++busyBegins; }
  void EndBusy() override { ++busyEnds; }

  std::vector<Message> messages;
  std::deque<platform::MessageResult> answers;
  int busyBegins = 0;
  int busyEnds = 0;
};

// Records every file dialog and folder browser request and answers with the queued choices (nothing, as
// for a cancelled dialog, when none is queued).
class FakeFileDialogs : public platform::FileDialogs {
 public:
  enum class Kind { Open, Save, Folder };
  struct Request {
    Kind kind;
    platform::FileDialogRequest request;  // for a folder: title = caption, initialDirectory = initial folder
  };

  std::optional<platform::FileChoice> OpenFile(const platform::FileDialogRequest& request) override;
  std::optional<platform::FileChoice> SaveFile(const platform::FileDialogRequest& request) override;
  std::optional<std::string> BrowseFolder(const std::string& caption,
                                          const std::string& initialFolder) override;

  std::vector<Request> requests;
  std::deque<std::optional<platform::FileChoice>> fileAnswers;
  std::deque<std::optional<std::string>> folderAnswers;
};

// Records the help topics asked for.
class RecordingHelpViewer : public platform::HelpViewer {
 public:
  void ShowTopic(const std::string& topic) override { topics.push_back(topic); }
  std::vector<std::string> topics;
};

// A computer and user of the test's choosing.
class FixedSystemInfo : public platform::SystemInfo {
 public:
  std::string ComputerName() const override { return computer; }
  std::string UserName() const override { return user; }
  std::string computer = "HALLE-PC";
  std::string user = "schuetzenmeister";
};

// Remembers whether it runs and every period it was started with; the test calls the tick itself.
class FakeTimer : public platform::Timer {
 public:
  void Start(int periodMilliseconds) override {
    running = true;
    periods.push_back(periodMilliseconds);
  }
  void Stop() override { running = false; }
  bool Running() const override { return running; }

  bool running = false;
  std::vector<int> periods;
};

// A wait clock whose pauses only move its time on. onPause, when set, runs after every pause with the time
// reached: a test lets Tarvisco finish its write there.
class FakeWaitClock : public platform::WaitClock {
 public:
  std::int64_t ElapsedMilliseconds() override { return now; }
  void Pause(int milliseconds) override {
    now += milliseconds;
    paused += milliseconds;
    ++pauses;
    if (onPause) onPause(now);
  }

  std::int64_t now = 1000000;  // any origin
  std::int64_t paused = 0;     // all pauses together
  int pauses = 0;
  std::function<void(std::int64_t)> onPause;
};

// 9 December 2026, 7:05:09.
platform::LocalTime SampleTime();

// A fresh, empty folder below the system's temporary folder, removed with everything in it at the end.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
};

// A test's path as field text (Windows-1252), as the program names its files; the test fails when the
// path holds a character Windows-1252 lacks.
std::string Field(const std::filesystem::path& path);

// Whole file content, or a marker text when the file cannot be read.
std::string ReadAll(const std::filesystem::path& path);
void WriteAll(const std::filesystem::path& path, const std::string& bytes);

}  // namespace wex::test
