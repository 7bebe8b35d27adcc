// The protocol dialog's rows: the running program's state at a glance.
#pragma once

#include <string>
#include <vector>

#include "core/context.hpp"
#include "core/platform/system_info.hpp"

namespace wex::forms {

// One row of the list: the caption in the "Name" column, the value in the "Beschreibung" column.
struct ProtocolRow {
  std::string caption;
  std::string value;

  bool operator==(const ProtocolRow&) const = default;
};

// Every row in its order, read afresh from the configuration, the run-time values (the start time the main
// window kept when it was shown, the generation counter) and the system.
std::vector<ProtocolRow> ProtocolRows(const Context& ctx, const platform::SystemInfo& system);

}  // namespace wex::forms
