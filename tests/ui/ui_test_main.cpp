// The Qt tests' main: the program's application object on the offscreen platform, for every test.
#include <gtest/gtest.h>

#include "ui/application.hpp"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  ::testing::InitGoogleTest(&argc, argv);
  wex::ui::WexApplication app(argc, argv);
  return RUN_ALL_TESTS();
}
