// Facts about the computer that the protocol and the settings show.
#pragma once

#include <string>

namespace wex::platform {

class SystemInfo {
 public:
  virtual ~SystemInfo() = default;
  // Windows-1252 texts; empty when the system does not tell.
  virtual std::string ComputerName() const = 0;
  virtual std::string UserName() const = 0;
};

// The computer's own answers (host name, logged-on user).
class HostSystemInfo final : public SystemInfo {
 public:
  std::string ComputerName() const override;
  std::string UserName() const override;
};

}  // namespace wex::platform
