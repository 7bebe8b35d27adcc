// The info dialog's texts: the program's version and the maker's contact.
#pragma once

#include "core/platform/cp1252.hpp"

namespace wex::forms {

inline constexpr const char* kInfoCaption = "Info WexPlakard.exe";
inline constexpr const char* kInfoVersion = "WexPlakard.exe, Version 03/17";

// The maker's contact text (Windows-1252).
inline const char* InfoContactText() {
  return "Gröbenfalter\nSoftware für den Schießsport\n\nhttp://www.groebenfalter.de\n\n© 2005–2017"_w;
}

// The maker's web address, the link of the contact text.
inline constexpr const char* kInfoWebAddress = "http://www.groebenfalter.de";

}  // namespace wex::forms
