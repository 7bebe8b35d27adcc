// Ctrl-C and SIGTERM end the long-running commands (serve, watch) at their next look at the flag.
#pragma once

namespace wex::cli {

// Clears the stop request and lets SIGINT and SIGTERM set it from now on.
void CatchStopSignals();

// Whether SIGINT or SIGTERM arrived since CatchStopSignals.
bool StopRequested();

}  // namespace wex::cli
