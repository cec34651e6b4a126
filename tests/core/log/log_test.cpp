/*
 * Tests the log from the formatted line to the file on disk. Lines go to the console and, once the
 * log system is prepared, also through a queue to a file named after the hour. A test must
 * therefore flush the log or stop the engine before it reads that file. The clock is set to a
 * fixed time, on which the stamps, the file names and the removal of old files all depend.
 */
#include "core/log/log.h"

#include <thread>

#include "core/log/log_streams.h"
#include "core/log/string_formatter.h"
#include "core/log/test_log.h"
#include "core/stores/file_loader.h"
#include "engine/base/error.h"
#include "engine/reflect/type_builder.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class LogThreadTest : public EngineTest {
 protected:
  LogThreadTest() {
    // Months count from 0 and years from 1900, so this is 2 May 2024, 14:03:07. The -1 lets mktime
    // find out about daylight saving.
    std::tm local{.tm_sec = 7, .tm_min = 3, .tm_hour = 14, .tm_mday = 2, .tm_mon = 4, .tm_year = 124, .tm_isdst = -1};
    // The time is converted from local time, so the expected stamps hold in any time zone. The
    // fraction is cut to four digits, .1234.
    clock->SetUtc(static_cast<double>(std::mktime(&local)) + 0.12345);
  }

  Path LogFile(const std::string& name) { return folder / "Persistent/log" / name; }
};

TEST_F(LogThreadTest, LinesHaveTheirStampTagAndStack) {
  Log::Info("a {0}", 5);
  Log::LuaErro("main.lua:3", "oops");
  // The line below takes this call's number from __LINE__ - 1, so nothing may be put between the
  // two.
  Log::Warn("careful");
  const std::string place = fmt::format("{}:{}\n", __FILE__, __LINE__ - 1);
  const std::string stamp = "2024 - 05 - 02 14: 03:07.1234 ";
  EXPECT_THAT(console.lines(), ElementsAre(stamp + "[info]:a 5\n", stamp + "[lua erro] main.lua:3:oops\n",
                                           stamp + "[warn]:careful\n" + place));

  Log::Erro("broken");
  const std::string line = console.lines().back();
  EXPECT_THAT(line, StartsWith(fmt::format("{}[erro]:broken\n{}:", stamp, __FILE__)));
  // An error carries the whole stack, where a warning names just its own place.
  EXPECT_GT(std::count(line.begin(), line.end(), '\n'), 4);
  EXPECT_EQ(Log::GetStackInfo(1), "");
  // A format that cannot be parsed throws to the caller instead of being logged.
  EXPECT_THROW(Log::Debug("a lone {"), Error);
}

TEST_F(LogThreadTest, EveryQueuedLineReachesTheFileBeforeTheEngineEnds) {
  TestLog& starter = SceneObject::Create().AddComponent<TestLog>();
  // After this step the component has set up the log, and its folder is known.
  Step();
  EXPECT_EQ(Log::Dir(), folder / "Persistent/log");
  std::jthread([] {
    for (int line = 0; line < 500; ++line) Log::Debug("line {0}", line);
  }).join();
  starter.LogFunc();
  // The file is read below, so the queue must have been written out by then.
  StopEngine();

  EXPECT_EQ(console.Count("[debug]:line "), 500);
  // The line already ends in a line break, and the file adds another.
  EXPECT_THAT(ReadFile(LogFile("2024_05_02_14.log")), testing::EndsWith("[info]:This is a info log\n\n"));
}

TEST_F(LogThreadTest, AFlushFromAnotherThreadWaitsForTheLinesPutBeforeIt) {
  Log::PrepareLogSystem();
  for (int line = 0; line < 500; ++line) Log::Debug("line {0}", line);
  // As a process that has to end while its main thread is busy would.
  std::jthread([] { Log::Flush(std::chrono::seconds(30)); }).join();
  // The engine is still running, so it is the flush alone that guarantees the last line.
  EXPECT_THAT(ReadFile(LogFile("2024_05_02_14.log")), testing::EndsWith("[debug]:line 499\n\n"));
}

TEST_F(LogThreadTest, AFailingOutputIsReportedAndLoggingGoesOn) {
  // A file in place of the folder makes opening the log file fail until it is removed.
  const Path obstacle = folder.Write("Persistent/log", "a file where the folder should be");
  Log::PrepareLogSystem();
  Log::Info("first");
  // Waits for the failure of the first line, so that the obstacle is not removed too early.
  StepUntil([&] { return console.TakeErrors("[log process error] ex ") > 0; });
  std::filesystem::remove(obstacle);
  Log::Info("second");
  StopEngine();
  // The console gets both lines, whatever happens to the file.
  EXPECT_EQ(console.Count("[info]:"), 2);
  EXPECT_THAT(ReadFile(LogFile("2024_05_02_14.log")), HasSubstr("second"));
}

TEST_F(LogThreadTest, ANewHourOpensANewFileAndDropsThoseOfThreeDaysAgo) {
  // The clock stands at 14 o'clock on 2 May. After the hour's advance, the file of 29 April, 15
  // o'clock, is exactly three days old and goes, while that of 16 o'clock stays.
  for (const char* name : {"2024_04_29_15.log", "2024_04_29_16.log", "notes.txt"}) folder.Write(LogFile(name), "");
  FilesStream files(LogFile(""), [this] { return clock->UtcNow(); });
  files.Write("before");
  EXPECT_TRUE(exists(LogFile("2024_04_29_15.log")));

  // Written after the first file was opened, so that the cleaning at the change of hour is what
  // meets it. A name that holds no date is reported and kept.
  folder.Write(LogFile("a_b_c_d.log"), "");
  clock->Advance(3600);
  files.Write("after");
  console.ExpectError("a_b_c_d.log");
  EXPECT_EQ(ReadFile(LogFile("2024_05_02_14.log")), "before\n");
  EXPECT_EQ(ReadFile(LogFile("2024_05_02_15.log")), "after\n");
  EXPECT_FALSE(exists(LogFile("2024_04_29_15.log")));
  for (const char* kept : {"2024_04_29_16.log", "notes.txt", "a_b_c_d.log"}) EXPECT_TRUE(exists(LogFile(kept))) << kept;
}

TEST_F(LogThreadTest, TheFileLoaderLogsOnlyRealFailures) {
  EXPECT_EQ(FileLoader::ReadBytesFromFile(folder.Write("a.bin", "bytes")), "bytes");
  EXPECT_EQ(FileLoader::ReadBytesFromFile(""), std::nullopt);
  // The link points to itself, so opening it fails for a reason other than a missing file.
  std::filesystem::create_symlink("loop", folder / "loop");
  EXPECT_EQ(FileLoader::ReadBytesFromFile(folder / "loop"), std::nullopt);
  // The empty path also gave no bytes, but it is not logged.
  EXPECT_EQ(console.Count("[erro]:can not load File "), 1);
}

struct Link {
  int depth = 0;
  LoadSceneMode mode = LoadSceneMode::Additive;
  std::shared_ptr<Link> next;
};

TEST(StringFormatter, DumpsFieldsDownToTenLevels) {
  TypeRegistry::global()
      .Add<Link>("Link")
      .Stored("depth", &Link::depth)
      .Stored("mode", &Link::mode)
      .Stored("next", &Link::next);
  Link chain{.depth = 12};
  // An enumeration is shown by name and an empty pointer as null.
  EXPECT_EQ(StringFormatter().Format("one", chain), "one = {\n\tdepth = 12\n\tmode = Additive\n\tnext = null\n}\n");

  while (chain.depth > 1) chain = {.depth = chain.depth - 1, .next = std::make_shared<Link>(chain)};
  // The loop has wrapped the chain until the outermost link has depth 1 and the innermost 12. Ten
  // levels reach depth 10, and the rest is left out.
  EXPECT_THAT(StringFormatter().Format("chain", chain), AllOf(HasSubstr("depth = 10"), Not(HasSubstr("depth = 11"))));
}

}  // namespace
}  // namespace orbis
