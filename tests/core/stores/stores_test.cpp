/*
 * Exercises the two file stores a game offers to Lua, mails and settings, together with gzip
 * unpacking. C++ plants files directly in the mail folder, and Lua reads, writes and lists them
 * through the stores. Table files are treated as data that may be damaged or hostile: a path out
 * of the stores, code in a file or an unwritable table must end in an error without changing what
 * is on disk.
 */
#include <zlib.h>

#include "core/stores/gzip.h"
#include "engine/base/error.h"
#include "support/game_test.h"

namespace orbis {
namespace {

using testing::HasSubstr;

class StoresTest : public GameTest {
 protected:
  // The boot script binds both stores to the Lua globals used by every test here.
  StoresTest() { Boot("mails = root.mailFileSystem; settings = root.playerSetting"); }

  Path Mail(const std::string& name) { return folder / "Persistent/Mails" / name; }

  // Mode "ab" appends a further gzip member to an existing file. The file is closed before it is
  // read back, as zlib may hold output until then.
  std::string WriteGZip(const std::string& name, std::string_view text, const char* mode = "wb") {
    const gzFile file = gzopen(Mail(name).c_str(), mode);
    gzwrite(file, text.data(), text.size());
    gzclose(file);
    return ReadFile(Mail(name));
  }
};

TEST_F(StoresTest, KeepsTextFilesBelowItsRoot) {
  // UTF-16 text with its byte order mark, read back as "hi". The length 6 is given because the
  // text contains zero bytes.
  folder.Write(Mail("wide.txt"), std::string("\xFF\xFEh\0i\0", 6));
  folder.Write(Mail("a/b/d.txt.unfinished"), "what a killed write left");
  // A leading slash still means the store's root. The size 14 counts every byte, 3 + 2 + 3 + 1 +
  // 5, so line ends are kept as written. The unfinished file is left out of the listing.
  // CreateDirectory takes what follows the last slash as a file name, so x/y/file.txt makes x/y,
  // while z/ makes z itself.
  Lua(R"(
    mails:Write("a/b/c.txt", "one\r\ntwo\nthree")
    assert(mails:GetFullPath("/a.lua") == mails.pathRoot .. "a.lua")
    assert(mails:Lines("/a/b/c.txt") == 3 and mails:Size("a/b/c.txt") == 14)
    assert(table.concat(mails:GetDirectoryFiles("a/b")) == "c.txt" and not mails:Exists("a"))
    assert(mails:Read("wide.txt") == "hi")
    assert(mails:GetDirectoryPath("a/b/c") == "a/b" and mails:GetDirectoryPath("/a") == "/a")

    mails:CreateDirectory("x/y/file.txt")
    mails:CreateDirectory(mails.pathRoot .. "z/")
    assert(mails:CheckDirectoryExsit(mails.pathRoot .. "x/y/other") and mails:CheckDirectoryExsit(mails.pathRoot .. "z/"))

    mails:Delete("missing")
    mails:DeleteAllFiles()
    assert(not mails:Exists("a/b/c.txt") and not pcall(mails.Read, mails, "a/b/c.txt"))
    mails:Write("again.txt", "")
    assert(mails:Lines("again.txt") == 0)
  )");
}

TEST_F(StoresTest, TablesReadBackFromTheStoresOwnFolderFirst) {
  // Each store looks in its own folder first, which is why "both" differs between them, and then
  // in the other, where settings finds "locked". Plain text read as encrypted, a missing file and
  // an empty name all give nil, not an error.
  Lua(R"(
    mails:WriteTable({from = "mails"}, "both.lua")
    settings:WriteTable({from = "settings"}, "both.lua")
    mails:WriteEncryptTable({secret = {1, 2}}, "locked.lua")

    assert(mails:ReadTable("both").from == "mails" and settings:ReadTable("both.lua").from == "settings")
    assert(settings:ReadTable(mails.pathRoot .. "both").from == "mails")
    assert(settings:ReadEncryptTable("locked").secret[2] == 2)
    assert(mails:ReadString("both") == 'return {\n\tfrom = "mails",\n}')
    assert(mails:ReadEncryptTable("both") == nil and mails:ReadTable("missing") == nil and mails:ReadString("") == nil)
    assert(not pcall(require, "both"))
  )");
}

TEST_F(StoresTest, RefusesPathsThatLeaveTheStores) {
  // The file really exists one level above the mail folder, so the refusals cannot come from a
  // mere missing file.
  folder.Write("Persistent/outside.lua", "return {}");
  for (const char* call :
       {"mails:Read('../outside.lua')", "mails:Write('a/../../b', '')", "mails:Delete('//etc/hostname')",
        "mails:ReadTable('../outside')", "mails:ReadEncryptTable(Engine.Application.persistentDataPath .. '/outside')",
        "mails:ReadString(mails.pathRoot .. '../outside')", "mails:WriteTable({}, '../b.lua')",
        "mails:CreateDirectory(Engine.Application.dataPath .. '/new/')"}) {
    EXPECT_THAT(LuaError(call), HasSubstr("leaves")) << call;
  }
  EXPECT_NE(LuaError("CustomFileSystem('')"), "");
}

TEST_F(StoresTest, AFileIsNeverRunAsCode) {
  // The second text would hang the test if it were run, and the first would leave a note, which
  // the check after the loop would find.
  for (const char* mail : {"note('ran') return {}", "while true do end", "return {function() end}", "\x1BLJ\x02"}) {
    folder.Write(Mail("evil.lua"), mail);
    EXPECT_NE(LuaError("mails:ReadTable('evil')"), "") << mail;
  }
  EXPECT_THAT(TakeNotes(), testing::IsEmpty());
}

TEST_F(StoresTest, ATableThatWouldNotReadBackLeavesTheOldFile) {
  // The five tables contain themselves, nest 300 deep, hold a vector, use a table as key or hold
  // the root. Each must fail before save.lua is touched, so version 1 is still there at the end.
  Lua(R"(
    mails:WriteTable({version = 1}, "save.lua")
    local loop, deep = {}, {}
    loop.self = loop
    for _ = 1, 300 do deep = {deep} end
    for _, bad in ipairs({loop, deep, {at = Engine.Vector3(1, 2, 3)}, {[{}] = 1}, {root}}) do
      assert(not pcall(mails.WriteTable, mails, bad, "save.lua"))
      assert(not pcall(mails.WriteEncryptTable, mails, bad, "save.lua"))
    end
    assert(mails:ReadTable("save").version == 1)
  )");
  // WriteTable does not create folders, whereas Write made a/b on its own.
  EXPECT_THAT(LuaError("mails:WriteTable({}, 'new/save.lua')"), HasSubstr("folder does not exist"));
}

TEST_F(StoresTest, UnpacksGZipWithinALimit) {
  const std::string packed = WriteGZip("report.lua", "first ");
  WriteGZip("report.lua", "second", "ab");
  EXPECT_EQ(Lua<std::string>("return mails:GZipDecompressString('report')"), "first second");
  // Losing just the last byte counts as damage, even though that byte belongs to the trailer and
  // not to the packed text.
  EXPECT_THROW(GZipDecompress(packed.substr(0, packed.size() - 1)), Error);
  EXPECT_THROW(GZipDecompress("plain text"), Error);

  const std::string megabyte = WriteGZip("bomb.lua", std::string(1 << 20, 'x'));
  std::string bomb;
  // Members unpack one after another, so 64 copies of 1 MiB reach exactly 64 MiB, which is still
  // allowed. The six bytes of "first " added below go over the limit.
  for (int count = 0; count < 64; ++count) bomb += megabyte;
  EXPECT_EQ(GZipDecompress(bomb).size(), 64u << 20);
  EXPECT_THAT(ErrorOf([&] { GZipDecompress(bomb + packed); }), HasSubstr("64 MiB"));
}

}  // namespace
}  // namespace orbis
