/*
 * Decodes fields by running a short-lived protobuf stream over the bytes between the position and
 * the nearer of the array's end and the limit. The position, limit and last tag live here between
 * reads. A caller reads a tag, then its value or `SkipLastField`; a nested message is read between
 * `PushLimit` and `PopLimit`.
 */
#include "net/buffers/wire_reader.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/wire_format_lite.h>

#include "engine/base/error.h"

namespace orbis {

using google::protobuf::internal::WireFormatLite;
using google::protobuf::io::CodedInputStream;

int WireReader::available() const {
  // The `max` gives 0, not a negative count, if the limit lies before the position.
  return std::max(std::min(static_cast<int>(m_Array->size()), m_Limit), m_Position) - m_Position;
}

template <class Read>
void WireReader::Consume(Read read) {
  CodedInputStream stream(reinterpret_cast<const uint8_t*>(m_Array->data()) + m_Position, available());
  if (!read(stream)) throw Error("the message is malformed or cut short at byte {}", m_Position);
  // The stream is new, so its position is the number of bytes taken.
  m_Position += stream.CurrentPosition();
}

uint32_t WireReader::ReadTag() {
  uint32_t tag = 0;
  if (available() > 0) {
    Consume([&](CodedInputStream& stream) {
      // Field number 0 is refused, as a tag of 0 means the end.
      return stream.ReadVarint32(&tag) && WireFormatLite::GetTagFieldNumber(tag) != 0;
    });
  }
  return m_LastTag = tag;
}

bool WireReader::MaybeConsumeTag(uint32_t tag) {
  // Reading ahead on a copy leaves the position and last tag untouched on a mismatch.
  WireReader ahead = *this;
  if (ahead.ReadTag() != tag) return false;
  *this = std::move(ahead);
  return true;
}

void WireReader::SkipLastField() {
  if (m_LastTag == 0) throw Error("there is no field to skip");
  Consume([&](CodedInputStream& stream) { return WireFormatLite::SkipField(&stream, m_LastTag); });
}

uint64_t WireReader::ReadVarint() {
  uint64_t value = 0;
  Consume([&](CodedInputStream& stream) { return stream.ReadVarint64(&value); });
  return value;
}

uint32_t WireReader::ReadFixed32() {
  uint32_t value = 0;
  Consume([&](CodedInputStream& stream) { return stream.ReadLittleEndian32(&value); });
  return value;
}

uint64_t WireReader::ReadFixed64() {
  uint64_t value = 0;
  Consume([&](CodedInputStream& stream) { return stream.ReadLittleEndian64(&value); });
  return value;
}

std::string WireReader::ReadBytes() {
  std::string bytes;
  Consume([&](CodedInputStream& stream) { return WireFormatLite::ReadBytes(&stream, &bytes); });
  return bytes;
}

int WireReader::PushLimit(int length) {
  if (length < 0 || length > available()) {
    throw Error("the message is cut short: {} bytes at {} pass its end", length, m_Position);
  }
  // At position 5, a length of 10 sets the limit to 15. The check above keeps an inner limit
  // within the outer one.
  return std::exchange(m_Limit, m_Position + length);
}

}  // namespace orbis
