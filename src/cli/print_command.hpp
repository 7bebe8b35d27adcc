// wexplakard-cli print: the printout of the marked list entries as a PDF file.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace wex::cli {

int Print(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace wex::cli
