// The pages of a run written on a thread of their own: in the order handed over, failures counted.
#include "core/output/page_writer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "support/fakes.hpp"

namespace wex {
namespace {

TEST(page_writer, writes_every_page_in_the_order_handed_over_and_counts_the_failures) {
  test::TempDir dir;
  PageWriter pages;
  for (int i = 0; i < 20; ++i) pages.Write(test::Field(dir / "Liste.html"), "Stand " + std::to_string(i));
  pages.Write(test::Field(dir / "fehlt" / "Liste.html"), "no folder");
  pages.Write(test::Field(dir / "Zweite.html"), std::string(3'000'000, 'x'));
  pages.Write(test::Field(dir.path()), "a folder is no page");
  EXPECT_EQ(pages.Finish(), 2);
  EXPECT_EQ(test::ReadAll(dir / "Liste.html"), "Stand 19");  // the last page of a name wins
  EXPECT_EQ(test::ReadAll(dir / "Zweite.html").size(), 3'000'000u);
  EXPECT_EQ(pages.Finish(), 2);  // finishing again changes nothing
}

}  // namespace
}  // namespace wex
