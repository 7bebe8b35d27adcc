// The computer's name and the logged-on user, converted to field text.
#include "core/platform/system_info.hpp"

#include <cstdlib>

#include "core/platform/cp1252.hpp"

#if defined(_WIN32)
#include <windows.h>
#else
#include <pwd.h>
#include <unistd.h>
#endif

namespace wex::platform {

#if defined(_WIN32)
namespace {
std::string FromWide(const wchar_t* text, int length) {
  // A first call with no buffer asks for the byte count. A count of 0 on failure yields an empty
  // string.
  const int n = WideCharToMultiByte(CP_UTF8, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text, length, utf8.data(), n, nullptr, nullptr);
  return Utf8ToCp1252(utf8);
}
}  // namespace
#endif

std::string HostSystemInfo::ComputerName() const {
#if defined(_WIN32)
  wchar_t name[MAX_COMPUTERNAME_LENGTH + 1];
  // The size goes in as the buffer's capacity; on success it holds the name's length without the
  // terminator.
  DWORD size = MAX_COMPUTERNAME_LENGTH + 1;
  if (!GetComputerNameW(name, &size)) return {};
  return FromWide(name, static_cast<int>(size));
#else
  char name[256] = {};
  // Passing one less than the buffer keeps the last zero byte, so a truncated name still ends.
  if (gethostname(name, sizeof name - 1) != 0) return {};
  return Utf8ToCp1252(name);
#endif
}

std::string HostSystemInfo::UserName() const {
#if defined(_WIN32)
  wchar_t name[257];
  DWORD size = 257;
  // The size returned counts the terminating zero, hence size - 1 below.
  if (!GetUserNameW(name, &size) || size == 0) return {};
  return FromWide(name, static_cast<int>(size - 1));
#else
  // The effective user's account entry comes first, then the USER environment variable, and
  // otherwise an empty text.
  if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_name) return Utf8ToCp1252(pw->pw_name);
  if (const char* user = std::getenv("USER")) return Utf8ToCp1252(user);
  return {};
#endif
}

}  // namespace wex::platform
