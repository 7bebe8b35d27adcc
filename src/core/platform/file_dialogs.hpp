// The file open and save dialogs and the folder browser, as the core asks for them.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wex::platform {

// One line of a dialog's type list: "Html (*.html)" showing the files "*.html".
struct FileFilter {
  std::string description;
  std::string pattern;
};

// What a file dialog starts with. Texts and paths are Windows-1252 field texts.
struct FileDialogRequest {
  std::string title;  // empty: the platform's own title
  std::vector<FileFilter> filters;
  int filterIndex = 1;           // 1-based, as the stored settings count
  std::string initialDirectory;  // empty: the platform's choice
  std::string fileName;          // proposed name
  std::string defaultExtension;  // without the dot; appended when the user types none
};

// The user's choice: the path as field text, and the filter that was selected (1-based).
struct FileChoice {
  std::string path;
  int filterIndex = 1;
};

// Every answer is a path the core can store: a chosen path that Windows-1252 cannot hold is refused by the
// implementation with PathRefusedMessage and comes back as nothing, as does a cancelled dialog.
class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  virtual std::optional<FileChoice> OpenFile(const FileDialogRequest& request) = 0;
  // The save dialog asks before it overwrites an existing file.
  virtual std::optional<FileChoice> SaveFile(const FileDialogRequest& request) = 0;
  // The folder browser: the chosen folder without a trailing separator.
  virtual std::optional<std::string> BrowseFolder(const std::string& caption,
                                                  const std::string& initialFolder) = 0;
};

}  // namespace wex::platform
