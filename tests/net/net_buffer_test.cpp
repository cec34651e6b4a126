/*
 * Exercises the byte buffers from Lua: NetBuffer, with fixed-width big-endian values at a cursor,
 * and NetContent, which reads and writes the protobuf wire format through streams. NetContent
 * needs InitInputStream or InitOutputStream before such calls. Its expected bytes come from
 * protoc, so reading and writing are both held against an outside reference. 64-bit integers too
 * large for a Lua number to hold exactly cross over as decimal strings.
 */
#include "net/hex.h"
#include "support/child_process.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::HasSubstr;

class NetBufferTest : public EngineTest {
 protected:
  // Reading sets the bytes before it opens the stream, because a stream does not follow a later
  // change of the array.
  NetBufferTest() {
    Lua(R"(
      function Sized(class, size) local buffer = class() buffer:SetBuffer(size) return buffer end
      function Reading(bytes) local content = NetContent() content.buffer = bytes content:InitInputStream() return content end
    )");
  }

  void SetBytes(std::string_view hex) { lua().globals().Set("bytes", FromHex(hex)); }
};

// protoc --encode of: a:-2 b:-5000000000 c:4000000000 d:true e:1.5 f:-0.25 g:"héllo" h{a:150} i:9007199254740992
// for {int32 a=1; int64 b=2; uint32 c=3; bool d=4; float e=5; double f=6; string g=7; Inner h=8; uint64 i=300;}
constexpr std::string_view kProtocBody =
    "08feffffffffffffffff01 10809ce8afedffffffff01 1880d0acf30e 2001 2d0000c03f 31000000000000d0bf 3a0668c3a96c6c6f "
    "4203089601 e0128080808080808010";

TEST_F(NetBufferTest, RawValuesAreBigEndian) {
  // The 22 bytes are 2 + 4 + 4 + 8 + 1 for the numbers and 3 for the string. WriteFloat and
  // WriteRawTag add nothing here, and a character leaves its low byte: U+4E2D becomes 2d.
  EXPECT_EQ(Lua<std::string>(R"(
    b = Sized(NetBuffer, 22)
    b:WriteInt16(0x1234) b:WriteInt32(-2) b:WriteUInt32(4000000000) b:WriteInt64(256) b:WriteByte(9)
    b:WriteFloat(1) b:WriteRawTag(1, 2)
    b:WriteString("aé中")
    assert(b.full and b.leftBufferSize == 0)
    return b.buffer
  )"),
            FromHex("1234 fffffffe ee6b2800 0000000000000100 09 61e92d"));
  Lua(R"(
    b:ResetOffset()
    assert(b:ReadTag() == 0 and b:ReadUInt16() == 0x1234 and b:ReadEnum() == -2 and b:ReadUInt32() == 4000000000)
    assert(b:ReadInt64() == 256 and b:ReadBool() and b.offset == 19)
  )");
}

TEST_F(NetBufferTest, CopiesAndReplacesArraysWithoutMovingTheCursorUnasked) {
  // Receive leaves "abc", a zero byte and offset 3. The copy of three bytes from 0 to 1 overlaps
  // itself and must take the source as it was, which turns "abc" at the front into "aabc".
  // CopyFromOffset(a) begins at 3, so once `a` has just 3 bytes it copies nothing.
  Lua(R"(
    local a, b = Sized(NetBuffer, 4), NetBuffer()
    assert(a:Receive("abcdef", 3) == 3)
    a:ConcatBytes("z")
    a:Concat(a)
    a:CopyFromOther(a, 0, 1, 3)
    assert(a.buffer == "aabczabc\0z" and a.offset == 3)
    b:CopyFromOffset(a)
    assert(b.buffer == "czabc\0z" and b.offset == 0)
    a:SetBuffer(3)
    b:CopyFromOffset(a)
    assert(a.offset == 3 and b.buffer == "")

    assert(b:WriteIP("10.0.0.255\n") and b:ReadString() == "0A-00-00-FF" and b.offset == 11)
    assert(not b:WriteIP("10.0.0") and b.buffer_size == 4)
    assert(b:WriteIP("::1") and b.buffer_size == 16)
    b:WriteStringWithList("hi")
    assert(b.buffer == "hi" and NetContent.EmptyContent == NetContent.EmptyContent)
  )");
}

TEST_F(NetBufferTest, NothingPassesTheEndOfTheArray) {
  // Offset 2^31 - 1 would overflow if a size were simply added to it. The bytes 255, 255, 255,
  // 255, 7 are a length of 2^31 - 1 with one byte behind it. Tag 15 has wire type 7, which does
  // not exist; tag 11 opens a group, nested 100000 deep here, which must end in an error before
  // the stack runs out.
  const std::pair<const char*, const char*> cases[] = {
      {"NetBuffer():WriteByte(1)", "no array"},
      {"Sized(NetBuffer, 3):ReadInt32()", "outside"},
      {"local b = Sized(NetBuffer, 8) b.offset = -1 b:ReadBool()", "outside"},
      {"local b = Sized(NetBuffer, 8) b.offset = 2^31 - 1 b:WriteInt64(1)", "out of space"},
      {"Sized(NetBuffer, 8):Receive('ab', 3)", "cannot take"},
      {"local b = Sized(NetBuffer, 8) b:CopyFromOther(b, 4, 0, 5)", "outside"},
      {"Sized(NetBuffer, -1)", "cannot have"},
      {"Sized(NetContent, 8):WriteInt32(1)", "InitOutputStream"},
      {"Sized(NetContent, 8):ReadTag()", "InitInputStream"},
      {"local c = Sized(NetContent, 3) c:InitOutputStream() c:WriteString('abc')", "out of space"},
      {R"(Reading("\0"):ReadTag())", "malformed"},
      {R"(Reading("\128"):ReadInt32())", "malformed"},
      {R"(Reading("\255\255\255\255\7x"):ReadString())", "malformed"},
      {R"(local c = Reading("\15") c:ReadTag() c:SkipLastField())", "malformed"},
      {R"(local c = Reading(("\11"):rep(100000)) c:ReadTag() c:SkipLastField())", "malformed"},
      {R"(local c = Reading("\9ab") c:PushLimit(c:ReadLength()))", "cut short"},
      {R"(local c = Reading("\150\1") c:PushLimit(1) c:ReadInt32())", "malformed"},
  };
  for (const auto& [script, error] : cases) EXPECT_THAT(LuaError(script), HasSubstr(error)) << script;

  // The error comes at the end of the array, after the bytes that fit have been written.
  Lua(R"(local b = Sized(NetBuffer, 3) assert(not pcall(b.WriteInt32, b, 0x61626364) and b.buffer == "abc"))");
}

TEST_F(NetBufferTest, WritesWhatProtocWrites) {
  // The sizes have to add up exactly, as the whole array is compared. A negative int32 takes ten
  // bytes, being extended to 64 bits. Tag 300 * 8 = 2400 takes two, 224 and 18, since 96 + 18 *
  // 128 = 2400. The stream starts at the front of the array despite the offset of 5.
  EXPECT_EQ(Lua<std::string>(R"(
    local T = NetStreamTools
    local inner = T.ComputeTagSize(1) + T.ComputeInt32Size(150)
    local c = Sized(NetContent, 8 * T.ComputeTagSize(8) + T.ComputeTagSize(300) + T.ComputeInt32Size(-2)
      + T.ComputeInt64Size(-5000000000) + T.ComputeUInt32Size(4000000000) + T.ComputeBoolSize(true)
      + T.ComputeFloatSize(1.5) + T.ComputeDoubleSize(-0.25) + T.ComputeStringSize("héllo")
      + T.ComputeLengthSize(inner) + inner + T.ComputeUInt64Size("9007199254740992"))
    assert(T.ComputeSInt32Size(-64) == 1 and T.ComputeSInt64Size(-65) == 2)
    c.offset = 5
    c:InitOutputStream()
    c:WriteRawTag(8) c:WriteEnum(-2)
    c:WriteTag(16) c:WriteInt64(-5000000000)
    c:WriteTag(24) c:WriteUInt32(4000000000)
    c:WriteTag(32) c:WriteBool(true)
    c:WriteTag(45) c:WriteFloat(1.5)
    c:WriteTag(49) c:WriteDouble(-0.25)
    c:WriteTag(58) c:WriteString("héllo")
    c:WriteTag(66) c:WriteLength(inner) c:WriteTag(8) c:WriteInt32(150)
    c:WriteRawTag(224, 18) c:WriteRawVarint64("9007199254740992")
    return c.buffer
  )"),
            FromHex(kProtocBody));
}

TEST_F(NetBufferTest, ReadsWhatProtocWrites) {
  SetBytes(kProtocBody);
  // A tag other than the one asked for stays unread. PushLimit returns the limit before it, which
  // PopLimit needs back; in between, ReadTag gives 0 at the inner end. Both loops count 9 fields,
  // as the nested message is skipped as one.
  Lua(R"(
    local c = Reading(bytes)
    assert(c.LastTag == 0 and c:ReadTag() == 8 and c:ReadInt32() == -2)
    assert(not c:MaybeConsumeTag(24) and c.LastTag == 8 and c:MaybeConsumeTag(16) and c:ReadInt64() == -5000000000)
    assert(c:ReadTag() == 24 and c:ReadUInt32() == 4000000000 and c:ReadTag() == 32 and c:ReadBool())
    assert(c:ReadTag() == 45 and c:ReadFloat() == 1.5 and c:ReadTag() == 49 and c:ReadDouble() == -0.25)
    assert(c:ReadTag() == 58 and c:ReadString() == "héllo" and c:ReadTag() == 66)
    local outer = c:PushLimit(c:ReadLength())
    assert(c:ReadTag() == 8 and not c.ReachedLimit and c:ReadInt32() == 150 and c.ReachedLimit and c:ReadTag() == 0)
    c:PopLimit(outer)
    assert(not c.ReachedLimit and c:ReadTag() == 2400 and c:ReadUInt64() == "9007199254740992" and c.ReachedLimit)
    assert(c:ReadTag() == 0)

    local fields, skipped = 0, 0
    c:InitInputStream()
    while c:ReadTag() ~= 0 do c:SkipLastField() fields = fields + 1 end
    c:InitInputStream()
    while not c.ReachedLimit do c:ReadTag() c:SkipLastField() skipped = skipped + 1 end
    assert(fields == 9 and skipped == 9)
  )");
}

// Ids of 64 bits at the edges of what a Lua number holds exactly, in every integer kind of the wire format.
constexpr std::string_view kIdsProto = R"(syntax = "proto2";
message Ids {
  repeated int64 a = 1; repeated uint64 b = 2; repeated sint64 c = 3; repeated fixed64 d = 4;
  repeated sfixed64 e = 5; repeated fixed32 f = 6; repeated sfixed32 g = 7;
})";
// Sorted by field number, because the test rebuilds this text from the values in wire order and
// compares the two.
constexpr std::string_view kIds = R"(
  a: 9007199254740993 a: -9007199254740993 a: 9007199254740991 a: -1 a: -9223372036854775808
  b: 18446744073709551615 b: 9007199254740992 b: 9007199254740991
  c: -1 c: 4503599627370495 c: -4503599627370496
  d: 18446744073709551615 d: 12345 e: -2 e: 9007199254740993 f: 4294967295 f: 2139095041 g: -2147483648)";

TEST_F(NetBufferTest, SixtyFourBitIdsKeepEveryDigitBothWays) {
  folder.Write("ids.proto", kIdsProto);
  folder.Write("ids.txt", kIds);
  // Runs inside the folder, since both files are named relative to it.
  const ProcessResult protoc =
      ChildProcess(
          {"sh", "-c", fmt::format("cd '{}' && protoc --encode=Ids ids.proto < ids.txt", folder.path().string())})
          .Wait();
  ASSERT_EQ(protoc.exitCode, 0) << protoc.output;
  lua().globals().Set("bytes", protoc.output);
  // The readers below are indexed by field number, which is the tag divided by 8. The third undoes
  // zigzag: 1 is odd and gives -(1 + 1) / 2 = -1.
  lua().globals().Set("text", kIds);

  // Zigzag is plain arithmetic on the raw varint, exact while it is a number.
  Lua(R"lua(
    local c = Reading(bytes)
    local read = {
      c.ReadInt64, c.ReadUInt64,
      function(c) local v = c:ReadUInt64() return v % 2 == 0 and v / 2 or -(v + 1) / 2 end,
      c.ReadFixed64, c.ReadSFixed64, c.ReadFixed32, c.ReadSFixed32,
    }
    local got = {}
    while true do
      local tag = c:ReadTag()
      if tag == 0 then break end
      local value = read[math.floor(tag / 8)](c)
      assert(type(value) == (math.abs(tonumber(value)) < 2^53 and "number" or "string"), tostring(value))
      got[#got + 1] = string.char(96 + math.floor(tag / 8)) .. ": " .. (type(value) == "number" and ("%.0f"):format(value) or value)
    end
    local expected = text:gsub("^%s+", ""):gsub("%s+(%a:)", "\n%1")
    assert(table.concat(got, "\n") == expected, table.concat(got, "\n"))
  )lua");

  // Values go in as the decimal strings of the text, except field 3, whose zigzag arithmetic needs
  // a number. A tag is the field times 8 plus its wire type, so field 4 gives 33.
  EXPECT_EQ(Lua<std::string>(R"lua(
    local c = Sized(NetContent, #bytes)
    c:InitOutputStream()
    local write = {
      c.WriteInt64, c.WriteRawVarint64,
      function(c, n) c:WriteRawVarint64(n >= 0 and 2 * n or -2 * n - 1) end,
      c.WriteFixed64, c.WriteSFixed64, c.WriteFixed32, c.WriteSFixed32,
    }
    for name, value in text:gmatch("(%a): (%S+)") do
      local field = name:byte() - 96
      c:WriteTag(field * 8 + ({0, 0, 0, 1, 1, 5, 5})[field])
      write[field](c, field == 3 and tonumber(value) or value)
    end
    return c.buffer
  )lua"),
            protoc.output);

  // The second value is 2^53 + 1, which a Lua number cannot hold, so it comes as a string. The
  // eight ff bytes are -1 when signed and 2^64 - 1 when unsigned.
  SetBytes("ffffffffffffffff 0020000000000001 ffdfffffffffffff");
  Lua(R"(
    local b = NetBuffer()
    b.buffer = bytes
    assert(b:ReadInt64() == -1 and b:ReadInt64() == "9007199254740993" and b:ReadInt64() == "-9007199254740993")
    b.offset = 0
    assert(b:ReadUInt64() == "18446744073709551615" and b:ReadUInt64() == "9007199254740993")
  )");
}

TEST_F(NetBufferTest, AStreamKeepsTheArrayThatItWasOpenedOn) {
  // SetBuffer(1) gives `c` a new array. The 7 goes into the old one and is read back from there,
  // while c.buffer stays zero.
  Lua(R"(
    local c = Sized(NetContent, 1)
    c:InitOutputStream()
    c:InitInputStream()
    c:SetBuffer(1)
    c:WriteInt32(7)
    assert(c.buffer == "\0" and c:ReadInt32() == 7)
  )");
}

}  // namespace
}  // namespace orbis
