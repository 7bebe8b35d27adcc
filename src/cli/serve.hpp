// wexplakard-cli serve, and the page server that watch --serve starts beside its timer.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "core/actionlist/config.hpp"
#include "core/platform/page_server.hpp"

namespace wex::cli {

struct ServeOptions {
  bool serve = false;  // watch: --serve given
  std::string bindAddress = platform::kAllAddresses;
  int port = platform::kDefaultPagePort;
};

// Takes "--port N" or "--bind ADDRESS" at args[i] (moving i past the value): Yes; No when args[i] is
// neither; Wrong, with a message on err, when its value is missing or wrong.
enum class OptionTaken { No, Yes, Wrong };
OptionTaken TakeServeOption(const std::vector<std::string>& args, std::size_t& i, ServeOptions& options,
                            const char* command, std::ostream& err);

// Starts the page server for the output folder and index page of the configuration and prints the addresses
// to open on out; nothing with a message on err when the folder is missing or the address cannot be bound.
std::unique_ptr<platform::PageServer> StartServing(const _cnfdat& cnf, const ServeOptions& options,
                                                   const char* command, std::ostream& out, std::ostream& err);

// Prints the requests the server refused since the last call on err.
void PrintRefusals(platform::PageServer& server, std::ostream& err);

// Stops the server, prints the refusals of its last moments and says that it ended.
void StopServing(platform::PageServer& server, std::ostream& err);

int Serve(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace wex::cli
