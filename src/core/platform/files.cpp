// File helpers: joining paths, shared reads, replacing writes, Windows file times; field texts become paths
// here and nowhere else in the core.
#include "core/platform/files.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "core/platform/cp1252.hpp"
#include "core/platform/paths.hpp"

namespace wex::platform {
namespace fs = std::filesystem;

std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string out(folder);
  // preferred_separator is a wide character on Windows, and its value fits one char on every
  // platform.
  out += static_cast<char>(fs::path::preferred_separator);
  out += name;
  return out;
}

std::string FileNamePart(std::string_view path) {
  // Both separators are looked for on every platform: "C:\\a/b.txt" gives "b.txt", and a path that
  // ends in a separator gives an empty name.
  const auto pos = path.find_last_of("/\\");
  return std::string(pos == std::string_view::npos ? path : path.substr(pos + 1));
}

std::string FolderPart(std::string_view path) {
  const auto pos = path.find_last_of("/\\");
  // The separator stays with the folder: "a/b.txt" gives "a/", so FolderPart followed by
  // FileNamePart rebuilds the path.
  return pos == std::string_view::npos ? std::string() : std::string(path.substr(0, pos + 1));
}

std::string WithExtension(std::string_view path, std::string_view extension) {
  const std::size_t nameStart = FolderPart(path).size();
  const std::size_t dot = path.rfind('.');
  // A dot before nameStart belongs to a folder name: "x.d/file" with "txt" gives "x.d/file.txt",
  // and "x.d/file.htm" gives the same.
  const std::string_view stem = dot == std::string_view::npos || dot < nameStart ? path : path.substr(0, dot);
  std::string out(stem);
  out += '.';
  out += extension;
  return out;
}

std::optional<std::string> ReadFileBytes(std::string_view file, std::size_t maxBytes) {
  InputFile in(file);
  if (!in.IsOpen()) return std::nullopt;
  // Read straight into the text, in one piece when the file keeps its present size (one byte more to
  // see its end); a file that grows meanwhile is read on to its end.
  const std::uint64_t expected = FileSize(file).value_or(0) + 1;
  // The first buffer holds the expected size, capped at maxBytes; an unknown size gives a buffer
  // of one byte.
  std::string data(static_cast<std::size_t>(std::min<std::uint64_t>(expected, maxBytes)), '\0');
  std::size_t size = 0;
  while (size < maxBytes) {
    if (size == data.size())
      data.resize(std::min(maxBytes - size, std::max<std::size_t>(size, 65536)) + size);
    const std::size_t got = in.Read(data.data() + size, data.size() - size);
    // Read clears the stream state after each call, so got is 0 only at the end of the file.
    if (got == 0) break;
    size += got;
  }
  data.resize(size);
  return data;
}

bool CanOpenForReading(std::string_view file) { return InputFile(file).IsOpen(); }

bool FileExists(std::string_view file) {
  std::error_code ec;
  return fs::exists(PathFromField(file), ec);
}

bool FolderExists(std::string_view folder) {
  std::error_code ec;
  return fs::is_directory(PathFromField(folder), ec);
}

std::optional<std::uint64_t> FileSize(std::string_view file) {
  std::error_code ec;
  const fs::path path = PathFromField(file);
  if (!fs::is_regular_file(path, ec)) return std::nullopt;
  const auto size = fs::file_size(path, ec);
  if (ec) return std::nullopt;
  return static_cast<std::uint64_t>(size);
}

bool SameFile(std::string_view first, std::string_view second) {
  std::error_code ec;
  // equivalent fails when either path does not exist, and the error_code overload turns that into
  // false.
  return fs::equivalent(PathFromField(first), PathFromField(second), ec) && !ec;
}

namespace {

fs::path TemporarySibling(const fs::path& path) {
  static std::atomic<unsigned> counter{0};
  std::random_device rd;
  // The random number and the process-wide counter give each replacing write into a folder its own
  // name, even for two at once: "page.html" becomes ".~page.html.<random>-<n>.tmp" beside it.
  const auto tag = std::to_string(rd()) + "-" + std::to_string(counter.fetch_add(1));
  fs::path name(".~");
  name += path.filename();
  name += "." + tag + ".tmp";
  return path.parent_path() / name;
}

bool IsOwnerWritable(const fs::path& path) {
  std::error_code ec;
  const auto st = fs::status(path, ec);
  // A path that cannot be inspected or does not exist counts as writable, so a new file is
  // created.
  if (ec || !fs::exists(st)) return true;
  return (st.permissions() & fs::perms::owner_write) != fs::perms::none;
}

}  // namespace

bool WriteFileReplacing(std::string_view file, std::string_view bytes, bool keepReadOnly) {
  std::error_code ec;
  const fs::path path = PathFromField(file);
  if (path.empty() || fs::is_directory(path, ec)) return false;
  if (keepReadOnly && !IsOwnerWritable(path)) return false;
  const fs::path parent = path.parent_path().empty() ? fs::path(".") : path.parent_path();
  if (!fs::is_directory(parent, ec)) return false;
  // A bare file name has an empty parent, and "." puts the folder check and the temporary file
  // into the current directory.
  const fs::path temp = TemporarySibling(path.parent_path().empty() ? fs::path(".") / path : path);
  {
    // The block closes the stream before the rename.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    // A failed write or flush, as on a full disk, removes the temporary file and leaves the old
    // file untouched.
    if (!out) {
      out.close();
      fs::remove(temp, ec);
      return false;
    }
  }
  // rename replaces an existing target in one step.
  fs::rename(temp, path, ec);
  if (ec) {
    fs::remove(temp, ec);
    return false;
  }
  return true;
}

bool AppendToFile(std::string_view file, std::string_view bytes) {
  std::ofstream out(PathFromField(file), std::ios::binary | std::ios::app);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // close flushes the stream first, so a write error that only shows at close still gives false.
  return !out.fail();
}

void MakeOwnerWritable(std::string_view file) {
  std::error_code ec;
  const fs::path path = PathFromField(file);
  // Only owner_write is added; every other permission bit stays as it was.
  if (fs::exists(path, ec)) fs::permissions(path, fs::perms::owner_write, fs::perm_options::add, ec);
}

bool RenameFile(std::string_view from, std::string_view to) {
  std::error_code ec;
  fs::rename(PathFromField(from), PathFromField(to), ec);
  return !ec;
}

bool RemoveFile(std::string_view file) {
  std::error_code ec;
  const fs::path path = PathFromField(file);
  fs::remove(path, ec);
  // Success is judged by what is left under the name, so a name that never existed also gives
  // true.
  return !fs::exists(path, ec) && !ec;
}

bool CreateFolders(std::string_view folder) {
  std::error_code ec;
  const fs::path path = PathFromField(folder);
  fs::create_directories(path, ec);
  // create_directories reports false for a folder that exists already, so the check afterwards
  // makes that case a success.
  return fs::is_directory(path, ec);
}

namespace {
// Seconds between 1601-01-01 and 1970-01-01.
constexpr std::int64_t kEpochDifferenceSeconds = 11644473600LL;
}  // namespace

std::optional<std::uint64_t> LastWriteFileTime(std::string_view file) {
  // Only a file that can be opened for reading has a time here; a folder gets none.
  if (!CanOpenForReading(file)) return std::nullopt;
  std::error_code ec;
  const auto ft = fs::last_write_time(PathFromField(file), ec);
  if (ec) return std::nullopt;
  const auto sys = fs::file_time_type::clock::to_sys(ft);
  const auto ticks = std::chrono::duration_cast<std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>>(
                         sys.time_since_epoch())
                         .count();
  // to_sys counts from 1970, and adding 11644473600 s × 10^7 moves the origin to 1601, so the Unix
  // epoch itself becomes 116444736000000000.
  return static_cast<std::uint64_t>(ticks + kEpochDifferenceSeconds * 10000000LL);
}

bool SetLastWriteFileTime(std::string_view file, std::uint64_t fileTime) {
  using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10000000>>;
  const Ticks sinceUnix{static_cast<std::int64_t>(fileTime) - kEpochDifferenceSeconds * 10000000LL};
  const std::chrono::system_clock::time_point sys{
      std::chrono::duration_cast<std::chrono::system_clock::duration>(sinceUnix)};
  std::error_code ec;
  fs::last_write_time(PathFromField(file), fs::file_time_type::clock::from_sys(sys), ec);
  return !ec;
}

SystemPathText CurrentDirectory() {
  std::error_code ec;
  const fs::path path = fs::current_path(ec);
  SystemPathText result;
  if (ec || path.empty()) {
    // A folder removed while the program was started from it: no start directory to keep files in.
    result.refusal = "Das aktuelle Verzeichnis ist nicht zugänglich!"_w;
    return result;
  }
  result.field = FieldFromPath(path);
  if (!result.field) {
    // FieldFromPath gives nothing when Windows-1252 cannot hold the path, and the refusal then
    // comes from PathRefusedMessage.
    result.refusal = PathRefusedMessage(path);
    return result;
  }
  std::string& text = *result.field;
  while (text.size() > 1 && (text.back() == '/' || text.back() == '\\')) text.pop_back();
  return result;
}

InputFile::InputFile(std::string_view file) {
  const fs::path path = PathFromField(file);
  std::error_code ec;
  // A folder opens as a stream on some systems, but it is no file to read.
  if (path.empty() || fs::is_directory(path, ec)) return;
  in_.open(path, std::ios::binary);
  // open_ is true only when the stream opened; a failed constructor leaves every later read at 0.
  open_ = static_cast<bool>(in_);
}

std::size_t InputFile::Read(char* buffer, std::size_t n) {
  if (!open_ || n == 0) return 0;
  in_.read(buffer, static_cast<std::streamsize>(n));
  const auto got = static_cast<std::size_t>(in_.gcount());
  in_.clear();  // the end of the file is no error: a later read or seek still works
  return got;
}

bool InputFile::ReadAt(std::uint64_t offset, char* buffer, std::size_t n) {
  if (!open_) return false;
  // seekg does nothing on a stream in a failed state, so the state is cleared first.
  in_.clear();
  if (!in_.seekg(static_cast<std::streamoff>(offset))) {
    in_.clear();
    return false;
  }
  // The result is true only when all n bytes arrived; a read that reaches past the end gives
  // false.
  return Read(buffer, n) == n;
}

std::optional<FileStamp> StampOf(std::string_view file) {
  const auto time = LastWriteFileTime(file);
  const auto size = FileSize(file);
  // Both parts must be present: a folder or an unreadable file gives no stamp.
  if (!time || !size) return std::nullopt;
  return FileStamp{*size, *time};
}

}  // namespace wex::platform
