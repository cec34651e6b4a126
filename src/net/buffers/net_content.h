#pragma once

#include <bit>
#include <optional>

#include "net/buffers/net_buffer.h"
#include "net/buffers/wire_reader.h"

namespace orbis {

/// A buffer whose fields are in the Protocol Buffers wire format. Its two streams start at the first byte of the array
/// that they were opened on, and neither heeds nor moves the cursor.
class NetContent : public NetBuffer {
 public:
  static void Describe(TypeBuilder<NetContent>& type);
  static std::shared_ptr<NetContent> EmptyContent();

  using NetBuffer::NetBuffer;

  void InitOutputStream();
  void InitInputStream() { m_InputStream.emplace(array()); }

  void WriteRawTag(std::string_view bytes) override { WriteToStream(bytes); }
  void WriteRawVarint64(uint64_t v);
  /// A negative value takes ten bytes, as in every other implementation.
  void WriteInt32(int64_t v) override { WriteInt64(static_cast<int32_t>(v)); }
  /// Also the form of tags and lengths.
  void WriteUInt32(int64_t v) override { WriteRawVarint64(static_cast<uint32_t>(v)); }
  void WriteInt64(int64_t v) override { WriteRawVarint64(static_cast<uint64_t>(v)); }
  void WriteBool(bool v) override { WriteRawVarint64(v); }
  void WriteFloat(float v) override;
  void WriteDouble(double v) override;
  /// Cut to 32 bits, so that this serves sfixed32 as well.
  void WriteFixed32(int64_t v);
  void WriteFixed64(uint64_t v);
  void WriteSFixed64(int64_t v) { WriteFixed64(static_cast<uint64_t>(v)); }
  /// Bytes pass unchanged both ways, so this and `ReadString` also serve fields of bytes.
  void WriteString(std::string_view v) override;

  uint32_t LastTag() const { return m_InputStream ? m_InputStream->lastTag() : 0; }
  bool ReachedLimit() { return input().reachedLimit(); }

  uint32_t ReadTag() override { return input().ReadTag(); }
  bool MaybeConsumeTag(uint32_t tag) { return input().MaybeConsumeTag(tag); }
  void SkipLastField() { input().SkipLastField(); }
  int32_t ReadInt32() override { return static_cast<int32_t>(input().ReadVarint()); }
  uint32_t ReadUInt32() override { return static_cast<uint32_t>(input().ReadVarint()); }
  int64_t ReadInt64() override { return static_cast<int64_t>(input().ReadVarint()); }
  uint64_t ReadUInt64() override { return input().ReadVarint(); }
  bool ReadBool() override { return input().ReadVarint() != 0; }
  float ReadFloat() { return std::bit_cast<float>(input().ReadFixed32()); }
  double ReadDouble() { return std::bit_cast<double>(input().ReadFixed64()); }
  /// A float would lose the bits of a NaN and a double the digits of an id, so fixed fields have reads of their own.
  uint32_t ReadFixed32() { return input().ReadFixed32(); }
  uint64_t ReadFixed64() { return input().ReadFixed64(); }
  int32_t ReadSFixed32() { return static_cast<int32_t>(ReadFixed32()); }
  int64_t ReadSFixed64() { return static_cast<int64_t>(ReadFixed64()); }
  std::string ReadString() override { return input().ReadBytes(); }
  int ReadLength() { return ReadInt32(); }
  int PushLimit(int length) { return input().PushLimit(length); }
  void PopLimit(int oldLimit) { input().PopLimit(oldLimit); }

 private:
  WireReader& input();
  void WriteToStream(std::string_view bytes);

  std::shared_ptr<std::string> m_OutputArray;
  int m_OutputPosition = 0;
  std::optional<WireReader> m_InputStream;
};

}  // namespace orbis
