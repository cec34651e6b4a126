/*
 * Encodes values as varints or little-endian fixed fields and puts them in an output stream with a
 * position of its own, while reads go through a `WireReader`. Opening a stream takes hold of the
 * array that the buffer has at that moment, so the array is set first, then the stream is opened,
 * then fields are written or read. Both streams may share one array, and a read then sees what was
 * written before it.
 */
#include "net/buffers/net_content.h"

#include <google/protobuf/io/coded_stream.h>

#include "engine/base/error.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

using google::protobuf::io::CodedOutputStream;

// A varint carries seven bits in each byte, so 64 bits need up to ten; the fixed forms need at
// most eight.
constexpr size_t kLongestVarint = 10;

template <class T>
std::string Encoded(uint8_t* (*write)(T, uint8_t*), T value) {
  // The library's writers return the position after their last byte, which serves as the end of
  // the string's range.
  std::array<uint8_t, kLongestVarint> bytes;
  return {bytes.data(), write(value, bytes.data())};
}

struct SharedContent {
  // Built from an empty string, not by default, so that it has an array and streams can be opened
  // on it.
  std::shared_ptr<NetContent> empty = std::make_shared<NetContent>(std::string());
};

}  // namespace

void NetContent::Describe(TypeBuilder<NetContent>& type) {
  type.Constructor<>()
      .StaticProperty("EmptyContent", &NetContent::EmptyContent)
      .Property("LastTag", &NetContent::LastTag)
      .Property("ReachedLimit", &NetContent::ReachedLimit)
      .Method("InitOutputStream", &NetContent::InitOutputStream)
      .Method("InitInputStream", &NetContent::InitInputStream)
      .Method("WriteTag", &NetContent::WriteUInt32)
      .Method("WriteLength", &NetContent::WriteUInt32)
      .Method("WriteEnum", &NetContent::WriteInt32)
      .Method("WriteRawVarint32", &NetContent::WriteUInt32)
      .Method("WriteRawVarint64", &NetContent::WriteRawVarint64)
      .Method("WriteFixed32", &NetContent::WriteFixed32)
      .Method("WriteSFixed32", &NetContent::WriteFixed32)
      .Method("WriteFixed64", &NetContent::WriteFixed64)
      .Method("WriteSFixed64", &NetContent::WriteSFixed64)
      .Method("ReadFloat", &NetContent::ReadFloat)
      .Method("ReadDouble", &NetContent::ReadDouble)
      .Method("ReadFixed32", &NetContent::ReadFixed32)
      .Method("ReadFixed64", &NetContent::ReadFixed64)
      .Method("ReadSFixed32", &NetContent::ReadSFixed32)
      .Method("ReadSFixed64", &NetContent::ReadSFixed64)
      .Method("ReadLength", &NetContent::ReadLength)
      .Method("SkipLastField", &NetContent::SkipLastField)
      .Method("MaybeConsumeTag", &NetContent::MaybeConsumeTag)
      .Method("PushLimit", &NetContent::PushLimit)
      .Method("PopLimit", &NetContent::PopLimit);
}

std::shared_ptr<NetContent> NetContent::EmptyContent() { return Service<SharedContent>().empty; }

void NetContent::InitOutputStream() {
  // If the buffer gets another array later, writes still go to this one until the stream is opened
  // again.
  m_OutputArray = array();
  m_OutputPosition = 0;
}

void NetContent::WriteRawVarint64(uint64_t v) { WriteToStream(Encoded(&CodedOutputStream::WriteVarint64ToArray, v)); }

// The bits are kept as they are: 1.0 is 0x3F800000 and is stored as 00 00 80 3F.
void NetContent::WriteFloat(float v) { WriteFixed32(std::bit_cast<uint32_t>(v)); }
void NetContent::WriteDouble(double v) { WriteFixed64(std::bit_cast<uint64_t>(v)); }

void NetContent::WriteFixed32(int64_t v) {
  WriteToStream(Encoded(&CodedOutputStream::WriteLittleEndian32ToArray, static_cast<uint32_t>(v)));
}

void NetContent::WriteFixed64(uint64_t v) { WriteToStream(Encoded(&CodedOutputStream::WriteLittleEndian64ToArray, v)); }

void NetContent::WriteString(std::string_view v) {
  // "abc" becomes 03 61 62 63. The length goes out first, so it stays in the array if the text
  // then does not fit.
  WriteRawVarint64(v.size());
  WriteToStream(v);
}

WireReader& NetContent::input() {
  if (!m_InputStream) throw Error("there is no input stream yet: call InitInputStream first");
  return *m_InputStream;
}

void NetContent::WriteToStream(std::string_view bytes) {
  if (!m_OutputArray) throw Error("there is no output stream yet: call InitOutputStream first");
  WriteWithin(*m_OutputArray, m_OutputPosition, bytes);
}

}  // namespace orbis
