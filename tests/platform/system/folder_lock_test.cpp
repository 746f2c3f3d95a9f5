/*
 * Checks that a folder lock excludes a second holder, fails at once instead of waiting, and leaves
 * no file in the folder.
 */
#include "platform/system/folder_lock.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <optional>

#include "platform/system/files.h"
#include "support/scratch_folder.h"

namespace {

TEST(FolderLocks, AFolderIsLockedByOneHolderAtATime) {
  const ScratchFolder scratch;
  // Optional, so that the lock can be released midway by destroying it.
  std::optional<Result<FolderLock>> first = FolderLock::Take(scratch.Path());
  ASSERT_TRUE(*first);
  EXPECT_TRUE((*first)->Held());
  const Result<FolderLock> second = FolderLock::Take(scratch.Path());
  EXPECT_FALSE(second);
  EXPECT_EQ(second.Why().error, EWOULDBLOCK);
  EXPECT_THAT(Files::List(scratch.Path()), testing::IsEmpty());
  first.reset();
  EXPECT_TRUE(FolderLock::Take(scratch.Path()));
  EXPECT_FALSE(FolderLock().Held());
}

}  // namespace
