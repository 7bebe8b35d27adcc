// Loading libcurl on first use: by the dynamic loader here, linked as usual on Windows.
#include "core/platform/curl_library.hpp"

#include <optional>

#ifndef _WIN32
#include <dlfcn.h>
#endif

namespace wex::platform {
namespace {

#ifdef _WIN32

std::optional<CurlFunctions> Load() {
  CurlFunctions functions;
// Every member takes the address of the linked function itself, so on Windows loading cannot fail
// and the optional is always set.
#define WEX_CURL_LINKED(name) functions.name = &::name;
  WEX_CURL_FUNCTIONS(WEX_CURL_LINKED)
#undef WEX_CURL_LINKED
  return functions;
}

#else

#ifdef __APPLE__
constexpr const char* kLibraryNames[] = {"libcurl.4.dylib", "libcurl.dylib"};
#else
constexpr const char* kLibraryNames[] = {"libcurl.so.4", "libcurl.so"};
#endif

std::optional<CurlFunctions> Load() {
  void* library = nullptr;
  // The names are tried in order, and the first one that dlopen opens is kept; RTLD_NOW resolves
  // all of the library's symbols while it opens.
  for (const char* name : kLibraryNames)
    if ((library = dlopen(name, RTLD_NOW | RTLD_LOCAL)) != nullptr) break;
  if (library == nullptr) return std::nullopt;
  CurlFunctions functions;
  bool complete = true;
#define WEX_CURL_LOOKED_UP(name)                                               \
  functions.name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  complete = complete && functions.name != nullptr;
  // Every name is looked up even after one has failed, and any null entry makes the whole set
  // unusable.
  WEX_CURL_FUNCTIONS(WEX_CURL_LOOKED_UP)
#undef WEX_CURL_LOOKED_UP
  if (!complete) return std::nullopt;  // a libcurl older than the one built against
  return functions;
}

#endif

}  // namespace

const CurlFunctions* LoadCurl() {
  // A function-local static is initialised once, even with concurrent callers, so curl_global_init
  // runs a single time and a failed load is remembered rather than tried again.
  static const std::optional<CurlFunctions> functions = [] {
    std::optional<CurlFunctions> loaded = Load();
    if (loaded) loaded->curl_global_init(CURL_GLOBAL_DEFAULT);
    return loaded;
  }();
  return functions ? &*functions : nullptr;
}

}  // namespace wex::platform
