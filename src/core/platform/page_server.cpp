// The rules of the page server: which requests name a file of the folder, and how files are sent.
#include "core/platform/page_server.hpp"

#include <algorithm>
#include <array>
#include <optional>

#include "core/platform/cp1252.hpp"

#if defined(_WIN32)
#include <winsock2.h>
#include <ws2tcpip.h>
#else
#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#endif

namespace wex::platform {
namespace {

// Returns the value of one hex digit in either case and -1 for anything else, so callers need only
// test the sign.
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// %XX decoded once; nothing for a broken escape. A "+" stays a "+": it is a blank only in queries.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    // A '%' needs two hex digits after it. "%4" at the end or "%G1" gives -1, and the whole path
    // is refused.
    const int high = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
    const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
    if (high < 0 || low < 0) return std::nullopt;
    // The byte is high * 16 + low, so "%2F" gives 2*16+15 = 47, a '/', which PlainFileName then
    // refuses. The result is not decoded again, so "%252F" stays the literal text "%2F".
    out += static_cast<char>(high * 16 + low);
    // Skips the two digits just consumed.
    i += 2;
  }
  return out;
}

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, with any extension, open devices on Windows.
bool WindowsDeviceName(std::string_view name) {
  // The stem is the part before the first dot, lowered: "Con.txt" and "nul.tar.gz" give "con" and
  // "nul". A name without a dot is taken whole.
  const std::string stem = Lower(name.substr(0, name.find('.')));
  if (stem == "con" || stem == "prn" || stem == "aux" || stem == "nul") return true;
  // The stem must have exactly four characters, ending in a digit 1 to 9. "COM1" is refused, while
  // "com0" and "COM10" pass.
  return stem.size() == 4 && (stem.starts_with("com") || stem.starts_with("lpt")) && stem[3] >= '1' &&
         stem[3] <= '9';
}

bool PlainFileName(std::string_view name) {
  // One test on a leading dot covers ".", ".." and hidden names.
  if (name.empty() || name.front() == '.') return false;
  for (char c : name) {
    // As unsigned, bytes of 0x80 and up (parts of UTF-8 sequences) are not read as negative, so
    // they pass the control-character test.
    const auto u = static_cast<unsigned char>(c);
    if (c == '/' || c == '\\' || c == ':' || u < 0x20 || u == 0x7F) return false;
  }
  return !WindowsDeviceName(name);
}

}  // namespace

PageRequest JudgeRequest(std::string_view method, std::string_view target) {
  // The method is judged before the target, so a POST to a broken path gets 405.
  if (method != "GET" && method != "HEAD") return {RequestVerdict::MethodNotAllowed, {}};
  // Only a path from the root: no "*", no absolute form with a scheme and host.
  if (target.empty() || target.front() != '/') return {RequestVerdict::BadRequest, {}};
  // Takes the segment between the leading '/' and the first '?' or '#': "/a%20b.html?x=1" gives
  // "a%20b.html". With neither present, npos - 1 still reaches the end.
  const std::string_view path = target.substr(1, target.find_first_of("?#") - 1);
  // "/", "/?x" and "/#top" leave nothing and lead to the index page.
  if (path.empty()) return {RequestVerdict::ToIndex, {}};
  const std::optional<std::string> decoded = PercentDecoded(path);
  if (!decoded) return {RequestVerdict::BadRequest, {}};
  // The check runs on the decoded UTF-8 bytes, before the conversion, so a separator sent as an
  // escape is caught.
  if (!PlainFileName(*decoded)) return {RequestVerdict::Forbidden, {}};
  // The browser sends the page's names in UTF-8; the folder's files are named in Windows-1252.
  std::optional<std::string> name = Utf8ToCp1252Exact(*decoded);
  // A character that Windows-1252 cannot hold names no file of the folder and is refused.
  if (!name) return {RequestVerdict::Forbidden, {}};
  return {RequestVerdict::Serve, std::move(*name)};
}

std::string ContentTypeFor(std::string_view fileName) {
  // The last dot decides, so "archiv.tar.gz" gives "gz", which is not listed. A name without a dot
  // gets an empty extension.
  const std::size_t dot = fileName.rfind('.');
  const std::string extension =
      dot == std::string_view::npos ? std::string() : Lower(fileName.substr(dot + 1));
  struct Type {
    const char* extension;
    const char* contentType;
  };
  static constexpr std::array<Type, 14> kTypes = {{
      {"html", "text/html; charset=utf-8"},
      {"htm", "text/html; charset=utf-8"},
      {"txt", "text/plain; charset=windows-1252"},
      {"css", "text/css; charset=windows-1252"},
      {"js", "text/javascript; charset=windows-1252"},
      {"csv", "text/csv; charset=windows-1252"},
      {"tex", "text/plain; charset=windows-1252"},
      {"png", "image/png"},
      {"jpg", "image/jpeg"},
      {"jpeg", "image/jpeg"},
      {"gif", "image/gif"},
      {"bmp", "image/bmp"},
      {"ico", "image/x-icon"},
      {"pdf", "application/pdf"},
  }};
  for (const Type& t : kTypes)
    if (extension == t.extension) return t.contentType;
  return "application/octet-stream";
}

std::string UrlPath(std::string_view fileName) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string path = "/";
  // Every byte of the UTF-8 form outside the unreserved set becomes an escape, so one non-ASCII
  // letter becomes several. JudgeRequest reverses both steps.
  for (char c : Cp1252ToUtf8(fileName)) {
    const auto u = static_cast<unsigned char>(c);
    const bool unreserved = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            c == '-' || c == '.' || c == '_' || c == '~';
    if (unreserved) {
      path += c;
    } else {
      path += '%';
      // Writes the high and the low nibble in upper-case hex: a blank, 0x20, gives "%20".
      path += kHex[u >> 4];
      path += kHex[u & 15];
    }
  }
  return path;
}

std::string PageUrl(const std::string& host, int port, std::string_view fileName) {
  const std::string shownHost = host.find(':') != std::string::npos ? "[" + host + "]" : host;
  return "http://" + shownHost + ":" + std::to_string(port) + UrlPath(fileName);
}

std::vector<std::string> ReachableHosts(const std::string& bindAddress) {
  // A server bound to one address answers only there. An empty address counts as all addresses.
  if (!bindAddress.empty() && bindAddress != kAllAddresses) return {bindAddress};
  // Loopback comes first, and it is the whole answer on Windows or when the interfaces cannot be
  // read.
  std::vector<std::string> hosts = {"127.0.0.1"};
#if !defined(_WIN32)
  ifaddrs* interfaces = nullptr;
  if (getifaddrs(&interfaces) == 0) {
    for (const ifaddrs* i = interfaces; i != nullptr; i = i->ifa_next) {
      if (i->ifa_addr == nullptr || i->ifa_addr->sa_family != AF_INET || (i->ifa_flags & IFF_LOOPBACK) != 0 ||
          (i->ifa_flags & IFF_UP) == 0)
        continue;
      char text[INET_ADDRSTRLEN] = {};
      const auto* address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr);
      // An address reported by more than one entry is listed once.
      if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr &&
          std::find(hosts.begin(), hosts.end(), text) == hosts.end())
        hosts.emplace_back(text);
    }
    // The list is released only when getifaddrs returned it.
    freeifaddrs(interfaces);
  }
#endif
  return hosts;
}

}  // namespace wex::platform
