// Test doubles of the main window's seams: its dialogs, the clipboard, the browser of "Anzeige im Browser",
// and the upload runner of the generation cycle it drives.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/cycle/generation_cycle.hpp"
#include "core/forms/main_window_dialogs.hpp"
#include "core/platform/browser_launcher.hpp"
#include "core/platform/clipboard.hpp"
#include "support/fakes.hpp"

namespace wex::test {

// Records which dialog was opened ("entry new", "entry edit", "settings", "protocol", "info", "print TITLE")
// and lets the test act as the user inside it; unconfirmed unless a handler says otherwise.
class FakeMainWindowDialogs : public forms::MainWindowDialogs {
 public:
  bool EditListEntry(bool newEntry) override {
    opened.push_back(newEntry ? "entry new" : "entry edit");
    return onEditListEntry ? onEditListEntry(newEntry) : false;
  }
  bool EditSettings() override {
    opened.push_back("settings");
    return onEditSettings ? onEditSettings() : false;
  }
  void ShowProtocol() override { opened.push_back("protocol"); }
  void ShowInfo() override { opened.push_back("info"); }
  bool PrintMarkedEntries(const std::string& jobTitle) override {
    opened.push_back("print " + jobTitle);
    return false;
  }

  std::vector<std::string> opened;
  std::function<bool(bool newEntry)> onEditListEntry;
  std::function<bool()> onEditSettings;
};

class RecordingClipboard : public platform::Clipboard {
 public:
  void SetText(const std::string& text) override { texts.push_back(text); }
  std::vector<std::string> texts;
};

// Records the pages it was asked to open; opens them unless the test says it cannot.
class RecordingBrowser : public platform::BrowserLauncher {
 public:
  bool OpenPage(const std::string& url) override {
    pages.push_back(url);
    return opens;
  }
  std::vector<std::string> pages;
  bool opens = true;
};

// Keeps the plans of the uploads it was asked for.
class RecordingUploads : public UploadRunner {
 public:
  void Run(UploadPlan plan) override { plans.push_back(std::move(plan)); }
  bool Busy() const override { return busy; }

  std::vector<UploadPlan> plans;
  bool busy = false;
};

}  // namespace wex::test
