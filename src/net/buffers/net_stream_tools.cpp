/*
 * Registers static functions that compute encoded sizes, so that a script can work out a length
 * before it writes the data. Varint sizes come from the Protocol Buffers library, and fixed fields
 * have constant sizes. Several names share a function where their encodings are the same.
 */
#include "net/buffers/net_stream_tools.h"

#include <google/protobuf/wire_format_lite.h>

#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

using google::protobuf::internal::WireFormatLite;

// The 32-bit kinds cut their value just as the writers do, so that a size and its write always agree.
int Int32Size(int64_t value) { return static_cast<int>(WireFormatLite::Int32Size(static_cast<int32_t>(value))); }
// Between one and five bytes: -1 is cut to 4294967295 and takes five, whereas `Int32Size` answers
// ten for it.
int UInt32Size(int64_t value) { return static_cast<int>(WireFormatLite::UInt32Size(static_cast<uint32_t>(value))); }
// Zigzag coding maps -1 to 1 and 1 to 2, so small negative values stay at one byte.
int SInt32Size(int64_t value) { return static_cast<int>(WireFormatLite::SInt32Size(static_cast<int32_t>(value))); }
int Int64Size(int64_t value) { return static_cast<int>(WireFormatLite::Int64Size(value)); }
int UInt64Size(uint64_t value) { return static_cast<int>(WireFormatLite::UInt64Size(value)); }
int SInt64Size(int64_t value) { return static_cast<int>(WireFormatLite::SInt64Size(value)); }
// Includes the length prefix: 3 bytes take 4, and 200 bytes take 202.
int BytesSize(std::string_view value) { return static_cast<int>(WireFormatLite::LengthDelimitedSize(value.size())); }
int TagSize(int fieldNumber) {
  // The wire type fills the low three bits and cannot alter the size, so any type would do. Field
  // 15 gives 120 and one byte; field 16 gives 128 and two.
  return UInt32Size(WireFormatLite::MakeTag(fieldNumber, WireFormatLite::WIRETYPE_VARINT));
}

// The value is unused, but gives these functions the same one-argument form as the others.
template <class Value, int kSize>
int FixedSize(Value /*value*/) {
  return kSize;
}

}  // namespace

void NetStreamTools::Describe(TypeBuilder<NetStreamTools>& type) {
  type.Static("ComputeDoubleSize", &FixedSize<double, 8>)
      .Static("ComputeFloatSize", &FixedSize<double, 4>)
      .Static("ComputeFixed64Size", &FixedSize<uint64_t, 8>)
      .Static("ComputeFixed32Size", &FixedSize<int64_t, 4>)
      .Static("ComputeSFixed64Size", &FixedSize<int64_t, 8>)
      .Static("ComputeSFixed32Size", &FixedSize<int64_t, 4>)
      .Static("ComputeBoolSize", &FixedSize<bool, 1>)
      .Static("ComputeInt32Size", &Int32Size)
      .Static("ComputeEnumSize", &Int32Size)
      .Static("ComputeUInt32Size", &UInt32Size)
      .Static("ComputeLengthSize", &UInt32Size)
      .Static("ComputeRawVarint32Size", &UInt32Size)
      .Static("ComputeSInt32Size", &SInt32Size)
      .Static("ComputeInt64Size", &Int64Size)
      .Static("ComputeUInt64Size", &UInt64Size)
      .Static("ComputeRawVarint64Size", &UInt64Size)
      .Static("ComputeSInt64Size", &SInt64Size)
      .Static("ComputeStringSize", &BytesSize)
      .Static("ComputeBytesSize", &BytesSize)
      .Static("ComputeTagSize", &TagSize);
}

}  // namespace orbis
