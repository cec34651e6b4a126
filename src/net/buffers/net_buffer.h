#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/reflect/object.h"

namespace orbis {

class RandCodeManaged;

/// Where `NetBuffer::Receive` can draw bytes from.
class ReadableSocket {
 public:
  /// Answers how many bytes it has put into `space`.
  virtual int Read(std::span<char> space) = 0;

 protected:
  ~ReadableSocket() = default;
};

/// A byte array with a cursor, and big-endian readers and writers that work at the cursor. Writers never grow the
/// array: passing its end throws, as does any use before there is an array.
class NetBuffer {
 public:
  static void Describe(TypeBuilder<NetBuffer>& type);

  NetBuffer() = default;
  explicit NetBuffer(std::string bytes) { Replace(std::move(bytes)); }
  NetBuffer(const NetBuffer&) = delete;
  NetBuffer& operator=(const NetBuffer&) = delete;
  virtual ~NetBuffer() = default;

  const std::string& bytes() const { return *array(); }
  std::optional<std::string> buffer() const;
  void SetBytes(std::optional<std::string> bytes);
  int buffer_size() const { return static_cast<int>(bytes().size()); }
  bool full() const { return offset == buffer_size(); }
  int64_t leftBufferSize() const { return int64_t{buffer_size()} - offset; }

  void Reset();
  void ResetOffset() { offset = 0; }
  /// A new array of zeros. The cursor stays where it is.
  void SetBuffer(int size);

  /// Writes the first `length` bytes of `source` and answers the new cursor.
  int Receive(std::string_view source, int length);
  /// Answers the number of bytes read.
  int Receive(ReadableSocket& socket);
  /// Becomes a copy of what `other` has not read yet.
  void CopyFromOffset(const NetBuffer& other);
  void CopyFromOther(const NetBuffer& other, int sourceIndex, int destinationIndex, int length);
  void Concat(const NetBuffer& other) { ConcatBytes(other.bytes()); }
  void ConcatBytes(std::string_view data);

  /// Integers are cut to their width, so that signed and unsigned values both pass.
  void WriteByte(int64_t v);
  void WriteInt16(int64_t v);
  void WriteUInt16(int64_t v) { WriteInt16(v); }
  virtual void WriteInt32(int64_t v);
  virtual void WriteUInt32(int64_t v);
  virtual void WriteInt64(int64_t v);
  /// The low byte of each UTF-16 unit, without a length or a terminator.
  virtual void WriteString(std::string_view v);
  /// Replaces the array with what `NetBuffer::WriteString` would write.
  void WriteStringWithList(std::string_view v);
  /// Replaces the array with the bytes of an address; answers false, and changes nothing, for any other text.
  bool WriteIP(std::string_view ip);

  /// These have a meaning only in a `NetContent`.
  virtual void WriteRawTag(std::string_view /*bytes*/) {}
  virtual void WriteFloat(float /*v*/) {}
  virtual void WriteDouble(double /*v*/) {}
  virtual void WriteBool(bool /*v*/) {}
  virtual uint32_t ReadTag() { return 0; }

  int32_t ReadEnum() { return ReadInt32(); }
  uint16_t ReadUInt16();
  virtual int32_t ReadInt32();
  virtual uint32_t ReadUInt32();
  /// Lua gets these as numbers below 2^53 and as decimal text from there on, so that no id loses digits.
  virtual int64_t ReadInt64();
  virtual uint64_t ReadUInt64();
  virtual bool ReadBool();
  /// The whole array as "0A-FF-...". The cursor advances by the length of that text.
  virtual std::string ReadString();

  /// The plain forms take the whole array and keep the cursor; the others take what follows it, and rewind.
  void PackRand(const RandCodeManaged& rander);
  void PackRandWithOffset(const RandCodeManaged& rander);
  void UnpackRand(const RandCodeManaged& rander);
  void UnpackRandWithOffset(const RandCodeManaged& rander);

  int offset = 0;

 protected:
  /// Shared with the streams that were opened on it, which keep it when the buffer gets another.
  const std::shared_ptr<std::string>& array() const;

 private:
  void Replace(std::string bytes);
  /// Throws unless the array holds the whole range.
  std::span<char> Slice(int64_t start, int64_t length) const;
  std::string_view Unread() const;
  void Write(std::string_view data);
  template <class T>
  T Read();

  std::shared_ptr<std::string> m_Array;
};

/// Copies as much of `data` as the array takes at `position`, moves that on, and throws if it was not all.
void WriteWithin(std::string& array, int& position, std::string_view data);

}  // namespace orbis
