// The help window: shows a named topic of the program's help pages.
#pragma once

#include <string>

namespace wex::platform {

// The contents page of the help, shown for every topic that has no page of its own.
inline constexpr const char* kHelpContentsTopic = "WexPlakardInhalt.html";

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // Shows the topic (a page name such as kHelpContentsTopic); a topic that is missing shows the contents.
  virtual void ShowTopic(const std::string& topic) = 0;
};

}  // namespace wex::platform
