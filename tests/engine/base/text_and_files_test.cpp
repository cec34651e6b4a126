/*
 * Checks text formatting, file replacement, path limits and the worker pool, mostly by what each
 * must refuse.
 */
#include <latch>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::HasSubstr;

TEST(FormatComposite, FillsPlaceholdersAndRefusesBadOnes) {
  const std::string arguments[] = {"a", "{1}"};
  // The width 3 pads on the left and -2 on the right. The argument "{1}" is inserted as it is and
  // not expanded again.
  EXPECT_EQ(FormatComposite("{1}{0} {{0}} [{0,3}|{0,-2:x}]", arguments), "{1}a {0} [  a|a ]");
  for (const char* format : {"{2}", "{-1}", "{", "}", "{x}", "{}", "{0,2000000000}"}) {
    EXPECT_THROW(FormatComposite(format, arguments), Error) << format;
  }
}

TEST(SafeWrite, ReplacesTheFileOrLeavesItAsItWas) {
  const TempFolder folder;
  const Path file = folder / "saves/one.lua";
  SafeWrite(file, "a longer first text");
  SafeWrite(file, "second");
  EXPECT_EQ(ReadFile(file), "second");

  // A folder with something in it blocks the name of the unfinished file, so the third write fails
  // before it can touch the old text.
  std::filesystem::create_directories(folder / "saves/one.lua.unfinished/in the way");
  EXPECT_THAT(ErrorOf([&] { SafeWrite(file, "third"); }), HasSubstr("one.lua"));
  EXPECT_EQ(ReadFile(file), "second");
  EXPECT_THAT(ErrorOf([&] { ReadFile(folder / "saves"); }), HasSubstr("saves"));
}

TEST(PathInside, RefusesWhatLeavesTheFolder) {
  // A name that merely begins with two dots does not climb.
  EXPECT_EQ(PathInside("/root", "a/..b"), "/root/a/..b");
  for (const char* path : {"..", "a/../../b", "/etc/passwd"}) EXPECT_THROW(PathInside("/root", path), Error) << path;
}

TEST(WorkerPoolThreads, ABlockedJobHoldsUpNoOtherAndAFailingOneIsReported) {
  ConsoleWatch console;
  // Each job waits for the other two, so a pool that ran fewer than three at once would never
  // finish.
  std::latch together(3);
  WorkerPool pool;
  for (int job = 0; job < 3; ++job) pool.Run([&] { together.arrive_and_wait(); });
  pool.Run([] { throw Error("the job failed"); });
  pool.WaitUntilIdle();
  console.ExpectError("the job failed");
}

}  // namespace
}  // namespace orbis
