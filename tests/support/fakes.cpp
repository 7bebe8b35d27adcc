// Test doubles for the platform interfaces.
#include "support/fakes.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>

#include "core/platform/paths.hpp"

namespace wex::test {

// Every call is recorded before it is answered, so messages lists all boxes even once answers is
// used up. Queued answers are taken first in, first out; with none left, a YesNo box gets Yes and
// any other button set gets Ok.
platform::MessageResult RecordingUserInterface::ShowMessage(const std::string& text,
                                                            const std::string& caption,
                                                            platform::MessageIcon icon,
                                                            platform::MessageButtons buttons) {
  messages.push_back(Message{text, caption, icon, buttons});
  if (!answers.empty()) {
    auto a = answers.front();
    answers.pop_front();
    return a;
  }
  return buttons == platform::MessageButtons::YesNo ? platform::MessageResult::Yes
                                                    : platform::MessageResult::Ok;
}

namespace {
// An empty queue gives nullopt, which the dialog methods pass on as a cancelled dialog. A queued
// nullopt is also answered as a cancel, so a test can queue a cancel ahead of a real choice.
template <typename T>
std::optional<T> NextAnswer(std::deque<std::optional<T>>& answers) {
  if (answers.empty()) return std::nullopt;
  auto a = answers.front();
  answers.pop_front();
  return a;
}
}  // namespace

// OpenFile and SaveFile draw from the same fileAnswers queue, so queued choices are used in call
// order whichever kind of dialog asks.
std::optional<platform::FileChoice> FakeFileDialogs::OpenFile(const platform::FileDialogRequest& request) {
  requests.push_back(Request{Kind::Open, request});
  return NextAnswer(fileAnswers);
}

std::optional<platform::FileChoice> FakeFileDialogs::SaveFile(const platform::FileDialogRequest& request) {
  requests.push_back(Request{Kind::Save, request});
  return NextAnswer(fileAnswers);
}

std::optional<std::string> FakeFileDialogs::BrowseFolder(const std::string& caption,
                                                         const std::string& initialFolder) {
  // A folder request is stored in the file-request shape, with the caption as title and the
  // initial folder as initialDirectory, so one requests list holds all three kinds.
  platform::FileDialogRequest r;
  r.title = caption;
  r.initialDirectory = initialFolder;
  requests.push_back(Request{Kind::Folder, r});
  return NextAnswer(folderAnswers);
}

platform::LocalTime SampleTime() { return platform::LocalTime{2026, 12, 9, 7, 5, 9}; }

TempDir::TempDir() {
  std::random_device rd;
  for (;;) {
    // create_directory returns false when the name already exists, so the loop draws another
    // random number until it has made a new folder. Other failures throw.
    path_ = std::filesystem::temp_directory_path() / ("wex-test-" + std::to_string(rd()));
    if (std::filesystem::create_directory(path_)) break;
  }
}

TempDir::~TempDir() {
  // The error_code overloads keep the destructor from throwing, and the walk stops at the first
  // error it meets.
  std::error_code ec;
  // Give back permissions a test may have taken away, so everything can be removed.
  for (auto it = std::filesystem::recursive_directory_iterator(path_, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
  // With no error_code check after it, a folder that cannot be removed is left behind without a
  // report.
  std::filesystem::remove_all(path_, ec);
}

std::string Field(const std::filesystem::path& path) {
  auto field = platform::FieldFromPath(path);
  // ADD_FAILURE marks the test failed but lets it go on, with an empty field as the result.
  if (!field) {
    ADD_FAILURE() << "path without Windows-1252 form: " << path;
    return {};
  }
  return *field;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  // The marker text names the path, so a comparison against expected content fails and shows which
  // file was missing.
  if (!in) return "<cannot read " + path.string() + ">";
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void WriteAll(const std::filesystem::path& path, const std::string& bytes) {
  // The file is truncated and written as raw bytes; a failed open or write is not reported.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace wex::test
