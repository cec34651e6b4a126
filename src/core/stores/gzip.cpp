/*
 * Unpacks GZip data in memory with zlib, one block at a time, and joins the output of all members
 * into one string. Errors are thrown, and the zlib state is released on every way out.
 */
#include "core/stores/gzip.h"

#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>

#include "engine/base/error.h"

namespace orbis {
namespace {

// 64 * 2^20 = 67,108,864 bytes, counted over all members together.
constexpr size_t kMaxSize = 64 << 20;
// Added to the window bits, it makes zlib accept only the GZip wrapper.
constexpr int kGZipOnly = 16;

}  // namespace

std::string GZipDecompress(std::string_view bytes) {
  z_stream stream{.next_in = reinterpret_cast<const Bytef*>(bytes.data()), .avail_in = static_cast<uInt>(bytes.size())};
  if (inflateInit2(&stream, MAX_WBITS + kGZipOnly) != Z_OK) throw Error("cannot start the GZip decompressor");
  // Created only after a successful start, so `inflateEnd` never sees a stream that failed to
  // open.
  const std::unique_ptr<z_stream, decltype(&inflateEnd)> closer(&stream, inflateEnd);

  std::string text;
  std::array<char, 65536> block;
  while (true) {
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = block.size();
    const int status = inflate(&stream, Z_NO_FLUSH);
    // Input that is cut short ends up here as well: zlib can make no progress and reports an
    // error, usually without a message.
    if (status != Z_OK && status != Z_STREAM_END) {
      throw Error("the data is not GZip: {}", stream.msg ? stream.msg : "it ends too early");
    }
    text.append(block.data(), block.size() - stream.avail_out);
    // Tested after each block, so the text exceeds the limit by at most 64 KiB before this throws.
    if (text.size() > kMaxSize) throw Error("the GZip data unpacks to more than 64 MiB");
    if (status != Z_STREAM_END) continue;
    // A file may hold several members, one after another.
    if (!bytes.substr(bytes.size() - stream.avail_in).starts_with("\x1F\x8B")) return text;
    // Resets the decoder but leaves the input position alone, so the next round starts at the
    // following member.
    inflateReset(&stream);
  }
}

}  // namespace orbis
