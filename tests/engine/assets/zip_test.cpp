/*
 * Writes archives in memory with WriteZip and reads them back through ZipReader, which takes
 * either a label with the bytes or a path on disk. Most tests share kContents and derive their
 * damaged input from a good archive by cutting it or changing a byte. The tests of limits use
 * Declaring to make an archive state another size than it holds.
 */
#include "engine/assets/zip.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "support/temp_folder.h"
#include "support/zip_headers.h"

namespace orbis {
namespace {

using testing::ElementsAre;

// The explicit length 3 is needed because the bytes start with a NUL, at which a plain literal
// would end.
const ZipContents kContents = {{"a/long.txt", std::string(5000, 'x')}, {"empty", ""}, {"名.bin", {"\0\1\2", 3}}};

TEST(Zip, ReadsBackWhatItWrote) {
  for (const Compression compression : {Compression::Stored, Compression::Deflated}) {
    const std::string bytes = WriteZip(kContents, compression);
    // Stored, the long text alone takes 5000 bytes, while a run of one letter deflates to far
    // fewer, so the size tells which method was used.
    EXPECT_EQ(bytes.size() > 5000, compression == Compression::Stored);
    const ZipReader zip("test", bytes);
    EXPECT_THAT(zip.files(), ElementsAre("a/long.txt", "empty", "名.bin"));
    for (const auto& [file, expected] : kContents) EXPECT_EQ(zip.Read(file), expected);
    EXPECT_THROW(zip.Read("missing"), Error);
  }
  EXPECT_THAT(ZipReader("test", WriteZip({}, Compression::Stored)).files(), ElementsAre());
}

TEST(Zip, NeedsThePassword) {
  const ZipReader zip("test", WriteZip(kContents, Compression::Deflated, "secret"));
  EXPECT_EQ(zip.Read("a/long.txt", "secret"), kContents.at("a/long.txt"));
  EXPECT_THROW(zip.Read("a/long.txt"), Error);
  EXPECT_THROW(zip.Read("a/long.txt", "guess"), Error);
}

TEST(Zip, RefusesDamage) {
  std::string bytes = WriteZip(kContents, Compression::Stored);
  // A zip keeps its directory and end record last, so even the loss of one final byte has to be
  // noticed.
  for (const size_t size : {size_t{0}, size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_THROW(ZipReader("test", bytes.substr(0, size)), Error) << size;
  }
  EXPECT_THROW(ZipReader(Path("/no/such/file")), Error);

  // Byte 1000 lies within the 5000 stored letters of the first entry. The directory stays intact,
  // so the fault shows in the contents and not in the structure.
  bytes[1000] = 'y';
  EXPECT_THROW(ZipReader("test", bytes).Read("a/long.txt"), Error);
}

TEST(Zip, StopsAtTheLimitBeforeAByteBeyondIt) {
  constexpr uint64_t kLimit = 1 << 20;
  struct Case {
    const char* what;
    std::string zip;
    uint64_t mostHandedOn;
  };
  const std::string zeros = WriteZip({{"zeros", std::string(3 << 20, '\0')}}, Compression::Deflated);
  // The first two archives state 3 MiB and 1 GiB, both above the limit of 1 MiB, and must be
  // refused before a single byte is handed on. The third states 1000 bytes but inflates to 3 MiB,
  // so it passes that check and has to be stopped while it is read, with at most 1 MiB handed on.
  const Case cases[] = {
      {"says it is too large", zeros, 0},
      {"says it is too large", Declaring(WriteZip({{"zeros", "tiny"}}, Compression::Deflated), 1u << 30), 0},
      {"is too large", Declaring(zeros, 1000), kLimit},
  };
  for (const Case& bomb : cases) {
    uint64_t handedOn = 0;
    const auto count = [&](std::string_view block) { handedOn += block.size(); };
    try {
      ZipReader("bomb", bomb.zip).ReadInto("zeros", count, {}, kLimit);
      ADD_FAILURE() << bomb.what;
    } catch (const Error& error) {
      EXPECT_THAT(error.what(), testing::HasSubstr(bomb.what));
    }
    EXPECT_LE(handedOn, bomb.mostHandedOn) << bomb.what;
  }
  uint64_t handedOn = 0;
  // Without a limit argument the same 3 MiB come through whole.
  ZipReader("zeros", zeros).ReadInto("zeros", [&](std::string_view block) { handedOn += block.size(); });
  EXPECT_EQ(handedOn, 3u << 20);
}

TEST(Zip, CopiesAnArchiveStored) {
  const TempFolder folder;
  folder.Write("deflated", WriteZip(kContents, Compression::Deflated));
  WriteStoredCopy(folder / "deflated", folder / "stored");
  const ZipReader copy(folder / "stored");
  for (const auto& [file, expected] : kContents) EXPECT_EQ(copy.Read(file), expected);
  EXPECT_GT(std::filesystem::file_size(folder / "stored"), 5000u);
  folder.Write("empty", WriteZip({}, Compression::Deflated));
  WriteStoredCopy(folder / "empty", folder / "copy");
  EXPECT_THAT(ZipReader(folder / "copy").files(), ElementsAre());

  std::string damaged = ReadFile(folder / "stored");
  damaged[1000] = 'y';
  folder.Write("damaged", damaged);
  // The target already holds the copy of the empty archive, so this shows what a failure does to
  // an existing file.
  EXPECT_THROW(WriteStoredCopy(folder / "damaged", folder / "copy"), Error);
  // The earlier copy is still in place. The five files counted below are deflated, stored, empty,
  // copy and damaged.
  EXPECT_THAT(ZipReader(folder / "copy").files(), ElementsAre());
  // Nothing of the failed copy is left beside the files.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 5);
}

}  // namespace
}  // namespace orbis
