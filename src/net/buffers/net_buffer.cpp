/*
 * Keeps a byte array behind a shared pointer and moves a cursor over it. Integer writes are cut to
 * their width, put in big-endian order and copied in by `WriteWithin`; reads take a checked slice
 * and then advance the cursor. Operations that resize or substitute the content build a new array
 * through `Replace`, which leaves the cursor alone, so those that must rewind do it themselves
 * afterwards. An array has to exist, for example from `SetBuffer`, before anything is read or
 * written at the cursor.
 */
#include "net/buffers/net_buffer.h"

#include <cstring>

#include "core/text/text_encoding.h"
#include "engine/base/error.h"
#include "engine/reflect/type_builder.h"
#include "net/buffers/big_endian.h"
#include "net/buffers/ip_address.h"
#include "net/buffers/rand_code_managed.h"

namespace orbis {
namespace {

// 268,435,456 bytes, which fits an `int`, so `buffer_size` can narrow the size without loss.
constexpr int64_t kMaxSize = 256 << 20;

void CheckSize(int64_t size) {
  if (size < 0 || size > kMaxSize) throw Error("a buffer cannot have {} bytes", size);
}

// Little-endian units have their low byte first, so taking every second byte from 0 drops the high
// ones: U+00E9 gives E9 and U+4E2D gives 2D. A character outside the basic plane has two units and
// gives two bytes.
std::string LowBytes(std::string_view text) {
  const std::string units = EncodeText(text, TextEncoding::Utf16LittleEndian);
  std::string bytes;
  for (size_t i = 0; i < units.size(); i += 2) bytes += units[i];
  return bytes;
}

/// The one to five arguments of a script's `WriteRawTag`.
template <class... Bytes>
void WriteTagBytes(NetBuffer& buffer, Bytes... bytes) {
  // The braces make a string of exactly as many characters as there are arguments, zeros included.
  buffer.WriteRawTag(std::string{static_cast<char>(bytes)...});
}

}  // namespace

void WriteWithin(std::string& array, int& position, std::string_view data) {
  // Checked before the copy, since a position outside the array would make a bad pointer. Nothing
  // is copied then and the position stays.
  const bool inside = position >= 0 && static_cast<size_t>(position) <= array.size();
  const size_t written = inside ? data.copy(array.data() + position, array.size() - position) : 0;
  position += static_cast<int>(written);
  // What fits has been written by now: two bytes at 3 in an array of 4 store one, move the
  // position to 4 and throw. Empty data never throws.
  if (written < data.size())
    throw Error("out of space: cannot write at {} in a buffer of {} bytes", position, array.size());
}

// `Receive` is overloaded, so the cast picks the form that takes bytes. Pointers to virtual
// methods still dispatch to the override of the object they are called on.
void NetBuffer::Describe(TypeBuilder<NetBuffer>& type) {
  type.Constructor<>()
      .Property("buffer", &NetBuffer::buffer, &NetBuffer::SetBytes)
      .Property("offset", &NetBuffer::offset)
      .Property("buffer_size", &NetBuffer::buffer_size)
      .Property("full", &NetBuffer::full)
      .Property("leftBufferSize", &NetBuffer::leftBufferSize)
      .Method("Reset", &NetBuffer::Reset)
      .Method("ResetOffset", &NetBuffer::ResetOffset)
      .Method("SetBuffer", &NetBuffer::SetBuffer)
      .Method("Receive", static_cast<int (NetBuffer::*)(std::string_view, int)>(&NetBuffer::Receive))
      .Method("CopyFromOffset", &NetBuffer::CopyFromOffset)
      .Method("CopyFromOther", &NetBuffer::CopyFromOther)
      .Method("Concat", &NetBuffer::Concat)
      .Method("ConcatBytes", &NetBuffer::ConcatBytes)
      .Method("WriteByte", &NetBuffer::WriteByte)
      .Method("WriteInt16", &NetBuffer::WriteInt16)
      .Method("WriteUInt16", &NetBuffer::WriteUInt16)
      .Method("WriteInt32", &NetBuffer::WriteInt32)
      .Method("WriteUInt32", &NetBuffer::WriteUInt32)
      .Method("WriteInt64", &NetBuffer::WriteInt64)
      .Method("WriteString", &NetBuffer::WriteString)
      .Method("WriteStringWithList", &NetBuffer::WriteStringWithList)
      .Method("WriteIP", &NetBuffer::WriteIP)
      .Method("WriteRawTag", &WriteTagBytes<int>)
      .Method("WriteRawTag", &WriteTagBytes<int, int>)
      .Method("WriteRawTag", &WriteTagBytes<int, int, int>)
      .Method("WriteRawTag", &WriteTagBytes<int, int, int, int>)
      .Method("WriteRawTag", &WriteTagBytes<int, int, int, int, int>)
      .Method("WriteFloat", &NetBuffer::WriteFloat)
      .Method("WriteDouble", &NetBuffer::WriteDouble)
      .Method("WriteBool", &NetBuffer::WriteBool)
      .Method("ReadTag", &NetBuffer::ReadTag)
      .Method("ReadEnum", &NetBuffer::ReadEnum)
      .Method("ReadUInt16", &NetBuffer::ReadUInt16)
      .Method("ReadInt32", &NetBuffer::ReadInt32)
      .Method("ReadUInt32", &NetBuffer::ReadUInt32)
      .Method("ReadInt64", &NetBuffer::ReadInt64)
      .Method("ReadUInt64", &NetBuffer::ReadUInt64)
      .Method("ReadBool", &NetBuffer::ReadBool)
      .Method("ReadString", &NetBuffer::ReadString)
      .Method("PackRand", &NetBuffer::PackRand)
      .Method("PackRandWithOffset", &NetBuffer::PackRandWithOffset)
      .Method("UnpackRand", &NetBuffer::UnpackRand)
      .Method("UnpackRandWithOffset", &NetBuffer::UnpackRandWithOffset)
      .Method("PrintStream", [](NetBuffer&) {});
}

const std::shared_ptr<std::string>& NetBuffer::array() const {
  if (!m_Array) throw Error("the buffer has no array yet: call SetBuffer or Reset first");
  return m_Array;
}

// The size is checked before the assignment, so refused bytes leave the old array in place. Making
// a new string instead of changing the shared one keeps the bytes under open streams as they were.
void NetBuffer::Replace(std::string bytes) {
  CheckSize(std::ssize(bytes));
  m_Array = std::make_shared<std::string>(std::move(bytes));
}

// The sum is made in 64 bits, so two large `int` arguments cannot wrap round and pass. An empty
// range at the very end is allowed. The span is writable although the method is const, and it must
// not outlive the array.
std::span<char> NetBuffer::Slice(int64_t start, int64_t length) const {
  if (start < 0 || length < 0 || start + length > buffer_size()) {
    throw Error("{} bytes at {} lie outside a buffer of {}", length, start, buffer_size());
  }
  return std::span(*m_Array).subspan(start, length);
}

// A cursor beyond the end makes the remaining length negative, which `Slice` refuses.
std::string_view NetBuffer::Unread() const {
  const std::span<char> rest = Slice(offset, leftBufferSize());
  return {rest.data(), rest.size()};
}

void NetBuffer::Write(std::string_view data) { WriteWithin(*array(), offset, data); }

template <class T>
T NetBuffer::Read() {
  // `Slice` throws before the cursor moves, so a failed read can be repeated. The bytes 01 02 read
  // as a `uint16_t` give 258.
  const T value = FromBigEndian<T>({Slice(offset, sizeof(T)).data(), sizeof(T)});
  offset += sizeof(T);
  return value;
}

std::optional<std::string> NetBuffer::buffer() const { return m_Array ? std::optional(*m_Array) : std::nullopt; }

void NetBuffer::SetBytes(std::optional<std::string> bytes) {
  if (bytes) return Replace(std::move(*bytes));
  m_Array = nullptr;
}

void NetBuffer::Reset() {
  Replace({});
  offset = 0;
}

void NetBuffer::SetBuffer(int size) {
  // Must come first: a negative size would turn into a huge unsigned one in the string's
  // constructor.
  CheckSize(size);
  Replace(std::string(size, '\0'));
}

int NetBuffer::Receive(std::string_view source, int length) {
  // `copy` would quietly take fewer bytes, while the cursor would still advance by `length`. A
  // negative length gets past this line and is refused by `Slice`.
  if (length > std::ssize(source)) throw Error("cannot take {} bytes out of {}", length, source.size());
  source.copy(Slice(offset, length).data(), length);
  return offset += length;
}

int NetBuffer::Receive(ReadableSocket& socket) {
  const int count = socket.Read(Slice(offset, leftBufferSize()));
  // Zero and negative answers go to the caller unchanged and leave the cursor where it was.
  if (count > 0) offset += count;
  return count;
}

void NetBuffer::CopyFromOffset(const NetBuffer& other) {
  // The unread bytes are copied before the old array is let go, so `other` may be this very
  // buffer.
  Replace(std::string(other.Unread()));
  offset = 0;
}

void NetBuffer::CopyFromOther(const NetBuffer& other, int sourceIndex, int destinationIndex, int length) {
  // `memmove`, because the ranges can overlap when `other` is this buffer. Both slices are checked
  // before a byte moves.
  std::memmove(Slice(destinationIndex, length).data(), other.Slice(sourceIndex, length).data(), length);
}

// Builds the joined copy first, so `data` may point into the present array, as when a buffer is
// joined to itself. The cursor stays.
void NetBuffer::ConcatBytes(std::string_view data) { Replace(std::string(bytes()).append(data)); }

// The casts keep the low bits, so WriteInt16(-2) and WriteInt16(65534) both store FF FE.
void NetBuffer::WriteByte(int64_t v) { Write(ToBigEndian(static_cast<uint8_t>(v))); }
void NetBuffer::WriteInt16(int64_t v) { Write(ToBigEndian(static_cast<uint16_t>(v))); }
void NetBuffer::WriteInt32(int64_t v) { Write(ToBigEndian(static_cast<uint32_t>(v))); }
// The qualified name bypasses virtual dispatch, so an override of `WriteInt32` does not change
// this one.
void NetBuffer::WriteUInt32(int64_t v) { NetBuffer::WriteInt32(v); }
void NetBuffer::WriteInt64(int64_t v) { Write(ToBigEndian(static_cast<uint64_t>(v))); }
void NetBuffer::WriteString(std::string_view v) { Write(LowBytes(v)); }
void NetBuffer::WriteStringWithList(std::string_view v) { Replace(LowBytes(v)); }

bool NetBuffer::WriteIP(std::string_view ip) {
  const std::optional<std::string> address = ParseIpAddress(ip);
  if (address) Replace(*address);
  return address.has_value();
}

uint16_t NetBuffer::ReadUInt16() { return Read<uint16_t>(); }
int32_t NetBuffer::ReadInt32() { return static_cast<int32_t>(Read<uint32_t>()); }
uint32_t NetBuffer::ReadUInt32() { return Read<uint32_t>(); }
int64_t NetBuffer::ReadInt64() { return static_cast<int64_t>(Read<uint64_t>()); }
uint64_t NetBuffer::ReadUInt64() { return Read<uint64_t>(); }
bool NetBuffer::ReadBool() { return Read<uint8_t>() != 0; }

std::string NetBuffer::ReadString() {
  const auto* first = reinterpret_cast<const unsigned char*>(bytes().data());
  std::string text = fmt::format("{:02X}", fmt::join(first, first + buffer_size(), "-"));
  // Three bytes make eight characters, as in "0A-FF-01", so the cursor can pass the end of the
  // array. The sum is capped because repeated calls could otherwise overflow an `int`.
  offset = static_cast<int>(std::min<int64_t>(offset + std::ssize(text), INT32_MAX));
  return text;
}

void NetBuffer::PackRand(const RandCodeManaged& rander) { Replace(rander.Encrypt(bytes())); }
void NetBuffer::UnpackRand(const RandCodeManaged& rander) { Replace(rander.Decrypt(bytes())); }

void NetBuffer::PackRandWithOffset(const RandCodeManaged& rander) {
  Replace(rander.Encrypt(Unread()));
  offset = 0;
}

void NetBuffer::UnpackRandWithOffset(const RandCodeManaged& rander) {
  // If `Decrypt` throws, neither the array nor the cursor has changed.
  Replace(rander.Decrypt(Unread()));
  offset = 0;
}

}  // namespace orbis
