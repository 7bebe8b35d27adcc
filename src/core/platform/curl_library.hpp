// libcurl's functions, loaded when the first FTP client needs them.
#pragma once

#include <curl/curl.h>

namespace wex::platform {

// The libcurl functions the FTP client calls.
// clang-format off
#define WEX_CURL_FUNCTIONS(X) \
  X(curl_global_init) \
  X(curl_easy_init) \
  X(curl_easy_cleanup) \
  X(curl_easy_reset) \
  X(curl_easy_setopt) \
  X(curl_easy_getinfo) \
  X(curl_easy_escape) \
  X(curl_easy_strerror) \
  X(curl_free) \
  X(curl_slist_append) \
  X(curl_slist_free_all) \
  X(curl_multi_init) \
  X(curl_multi_cleanup) \
  X(curl_multi_add_handle) \
  X(curl_multi_remove_handle) \
  X(curl_multi_perform) \
  X(curl_multi_info_read) \
  X(curl_multi_poll) \
  X(curl_multi_wakeup)
// clang-format on

// Each function under its own name: curl.curl_easy_init() and so on.
struct CurlFunctions {
#define WEX_CURL_MEMBER(name) decltype(&::name) name = nullptr;
  WEX_CURL_FUNCTIONS(WEX_CURL_MEMBER)
#undef WEX_CURL_MEMBER
};

// libcurl brings some thirty libraries along (TLS, Kerberos, LDAP, ...) whose loading would cost every
// start of the program, most of which upload nothing; so it is loaded on the first call of this, once,
// and stays loaded. Null when libcurl cannot be loaded.
const CurlFunctions* LoadCurl();

}  // namespace wex::platform
