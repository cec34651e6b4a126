#include "engine/assets/zip.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"

namespace orbis {
namespace {

using testing::ElementsAre;

const ZipContents kContents = {{"a/long.txt", std::string(5000, 'x')}, {"empty", ""}, {"名.bin", {"\0\1\2", 3}}};

TEST(Zip, ReadsBackWhatItWrote) {
  for (const Compression compression : {Compression::Stored, Compression::Deflated}) {
    const std::string bytes = WriteZip(kContents, compression);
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
  for (const size_t size : {size_t{0}, size_t{3}, bytes.size() / 2, bytes.size() - 1}) {
    EXPECT_THROW(ZipReader("test", bytes.substr(0, size)), Error) << size;
  }
  EXPECT_THROW(ZipReader(Path("/no/such/file")), Error);

  bytes[1000] = 'y';
  EXPECT_THROW(ZipReader("test", bytes).Read("a/long.txt"), Error);
}

}  // namespace
}  // namespace orbis
