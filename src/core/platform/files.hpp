// Files as the core uses them, named by field text (Windows-1252): opened for one operation, shared with
// other writers while read, written through a temporary file and a rename. The path is formed only here.
#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace wex::platform {

// "folder" + separator + "name": the program's paths are joined with the platform's separator.
std::string JoinPath(std::string_view folder, std::string_view name);

// The text after the last "/" or "\\": file names written on Windows still work here.
std::string FileNamePart(std::string_view path);

// The text up to and including the last "/" or "\\"; empty when there is none.
std::string FolderPart(std::string_view path);

// The path with the extension of its file name part replaced (the text after its last "."), or appended
// after a "." when the name has none; a dot in a folder name stays.
std::string WithExtension(std::string_view path, std::string_view extension);

// Reads up to maxBytes from the start of the file; nullopt when it cannot be opened.
std::optional<std::string> ReadFileBytes(std::string_view file,
                                         std::size_t maxBytes = static_cast<std::size_t>(-1));

// True when the file can be opened for reading (a folder cannot).
bool CanOpenForReading(std::string_view file);

// True when something (a file, a folder) exists under the name.
bool FileExists(std::string_view file);

// True when the folder exists.
bool FolderExists(std::string_view folder);

// The file's size in bytes; nothing when it does not exist or is no regular file.
std::optional<std::uint64_t> FileSize(std::string_view file);

// True when both names lead to the same existing file.
bool SameFile(std::string_view first, std::string_view second);

// Replaces the file's content with bytes: written to a temporary file in the same folder, flushed and
// renamed over the old file, so a reader never sees half a file and a failed write leaves the old one intact.
// With keepReadOnly, an existing file without write permission is not replaced (false), as a file that
// cannot be opened for writing would not be.
bool WriteFileReplacing(std::string_view file, std::string_view bytes, bool keepReadOnly);

// Appends bytes to the end of the file, creating it when it does not exist. False when it cannot.
bool AppendToFile(std::string_view file, std::string_view bytes);

// Gives the owner write permission on an existing file; nothing when it does not exist.
void MakeOwnerWritable(std::string_view file);

// Renames the file (replacing what the new name held); false when it cannot.
bool RenameFile(std::string_view from, std::string_view to);

// Removes the file; true when nothing is left under the name.
bool RemoveFile(std::string_view file);

// Creates the folder with every missing folder above it; true when the folder exists afterwards.
bool CreateFolders(std::string_view folder);

// Last-write time as a Windows file time: 100-nanosecond intervals since 1 January 1601 UTC.
std::optional<std::uint64_t> LastWriteFileTime(std::string_view file);

// Sets the last-write time from a Windows file time (tests, and tools that copy data folders).
bool SetLastWriteFileTime(std::string_view file, std::uint64_t fileTime);

// A path the system gave, as field text, or the message that refuses it.
struct SystemPathText {
  std::optional<std::string> field;
  std::string refusal;  // Windows-1252, when there is no field
};

// The process's current directory as the program stores paths (no trailing separator); refused with
// PathRefusedMessage when Windows-1252 cannot hold it, or when the system cannot tell it (the folder was
// removed).
SystemPathText CurrentDirectory();

// A file opened for reading, shared with a program that may write it meanwhile; closed at the end of
// the object's life. Reads that reach the end of the file return what there was.
class InputFile {
 public:
  explicit InputFile(std::string_view file);
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  bool IsOpen() const { return open_; }

  // Reads up to n bytes from the current position; the number of bytes read.
  std::size_t Read(char* buffer, std::size_t n);

  // Reads exactly n bytes from offset on; false when the file ends before them.
  bool ReadAt(std::uint64_t offset, char* buffer, std::size_t n);

 private:
  std::ifstream in_;
  bool open_ = false;
};

// A file's size and last-write time (Windows file time), taken together: a file that another program
// changes while it is read shows another stamp afterwards.
struct FileStamp {
  std::uint64_t size = 0;
  std::uint64_t writeTime = 0;
  bool operator==(const FileStamp&) const = default;
};

// The file's stamp; nothing when it cannot be opened for reading.
std::optional<FileStamp> StampOf(std::string_view file);

}  // namespace wex::platform
