#include <gtest/gtest.h>

#include <filesystem>

#include "study/FolderClaim.h"
#include "tests/support/TestSupport.h"

namespace orvane::study {
namespace {

// Which writers of case files may share a folder. Locks taken through separate opens meet
// each other as another process's would.
TEST(FolderClaimTest, WritersThatWouldMixCaseFilesAreRefused) {
  struct Case {
    FolderUse held;
    std::size_t heldShard;
    FolderUse next;
    std::size_t nextShard;
    bool refused;
  };
  const Case cases[] = {
      {FolderUse::kSweep, 0, FolderUse::kSweep, 0, true},
      {FolderUse::kSweep, 0, FolderUse::kShard, 1, true},
      {FolderUse::kSweep, 0, FolderUse::kSingleFile, 0, true},
      {FolderUse::kShard, 1, FolderUse::kSweep, 0, true},
      {FolderUse::kShard, 1, FolderUse::kShard, 1, true},
      {FolderUse::kShard, 1, FolderUse::kShard, 2, false},
      {FolderUse::kSingleFile, 0, FolderUse::kSweep, 0, true},
      {FolderUse::kSingleFile, 0, FolderUse::kSingleFile, 0, false},
  };
  for (const Case& c : cases) {
    const orvane::test::TempDir dir;
    const std::string folder = dir.Path().string();
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.held) << " then "
                                    << static_cast<int>(c.next) << " shard " << c.nextShard);
    {
      const FolderClaim first(folder, c.held, c.heldShard);
      ASSERT_FALSE(first.Refusal());
      const FolderClaim second(folder, c.next, c.nextShard);
      EXPECT_EQ(second.HeldElsewhere(), c.refused);
      EXPECT_EQ(second.Refusal().has_value(), c.refused);
      if (c.refused) {
        EXPECT_NE(second.Refusal()->find(folder + " is in use"), std::string::npos);
      }
    }
    // The last holder takes its lock files with it; the folder is free again.
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    EXPECT_FALSE(FolderClaim(folder, FolderUse::kSweep).Refusal());
  }
}

TEST(FolderClaimTest, AFolderThatCannotHoldTheLockIsNotHeldElsewhere) {
  const orvane::test::TempDir dir;
  const FolderClaim claim(dir.File("missing"), FolderUse::kSweep);
  ASSERT_TRUE(claim.Refusal());
  EXPECT_FALSE(claim.HeldElsewhere());
  EXPECT_NE(claim.Refusal()->find("No such file or directory"), std::string::npos);
}

}  // namespace
}  // namespace orvane::study
