// wexplakard-cli settings: shows WexPlakard.kfg by field name, or sets fields as the settings dialog's "OK".
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace wex::cli {

// Without assignments: every setting as "name=value" on out (the password masked). With NAME=VALUE
// arguments: the values go through the settings dialog's controls and its normalisation of "OK", then the
// action list and the configuration are written. Unknown names and values that do not fit are refused with
// status 2 before anything is written.
int SettingsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace wex::cli
