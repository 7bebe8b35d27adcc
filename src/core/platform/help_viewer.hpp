// The help window: shows a named topic of the program's help pages.
#pragma once

#include <string>

namespace wex::platform {

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // Shows the topic ("WexPlakardInhalt.html"); a topic that is missing shows the contents page.
  virtual void ShowTopic(const std::string& topic) = 0;
};

}  // namespace wex::platform
