#include <gtest/gtest.h>

#include "app/ApplicationTitle.h"

namespace orvane::app {
namespace {

TEST(ApplicationTitleTest, NameUpToTheFirstFullStopWithOnlyTheFirstLetterCapital) {
  const std::pair<const char*, const char*> cases[] = {
      {"/usr/bin/orvane-coater", "Orvane-coater"},
      {"build/app/ORVANE-Coater", "Orvane-coater"},
      {"ORVANE.EXE", "Orvane"},
      {"./coater.v2.bin", "Coater"},
      {"dir.d/prog", "Prog"},  // a full stop in a folder name does not count
      {"", ""},
  };
  for (const auto& [path, title] : cases) EXPECT_EQ(ApplicationTitle(path), title) << path;
}

}  // namespace
}  // namespace orvane::app
