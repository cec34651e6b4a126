/*
 * Measures the two directions of the message framing. Encoding a 64 KiB message is compared with
 * plain OpenSSL encryption of as many bytes, and decoding is compared with itself at two lengths
 * of backlog, to show whether the cost of a message grows with the number waiting.
 */
#include <openssl/evp.h>

#include "engine/scene/engine.h"
#include "harness/bench.h"
#include "net/buffers/net_buffer.h"
#include "net/framing/package_decode.h"
#include "net/framing/package_encode.h"

namespace orbis {
namespace {

constexpr int kMessageSize = 64 << 10;

void EncodeMessage(benchmark::State& state) {
  const RandCodeManaged cipher(1);
  const PackageEncode encoder(cipher, "tcp");
  const std::string plain(kMessageSize, 'm');
  for (auto _ : state) {
    // Encoding uses its message up, so the copy is counted against us.
    NetBuffer message(plain);
    benchmark::DoNotOptimize(encoder.Encode(message, "203.0.113.7"));
  }
}

void BareAes(benchmark::State& state) {
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  const std::vector<unsigned char> plain(kMessageSize, 'm');
  // Padding can add up to one block: 65,536 is a multiple of 16, so a full 16 bytes are added.
  std::vector<unsigned char> output(kMessageSize + EVP_MAX_BLOCK_LENGTH);
  EVP_EncryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, plain.data(), plain.data());
  for (auto _ : state) {
    int count = 0;
    // Null for the cipher and key keeps those set above; this call just restarts the chain with
    // the initial vector.
    EVP_EncryptInit_ex(context.get(), nullptr, nullptr, nullptr, plain.data());
    EVP_EncryptUpdate(context.get(), output.data(), &count, plain.data(), kMessageSize);
    EVP_EncryptFinal_ex(context.get(), output.data() + count, &count);
  }
}

/// Each step receives one message and takes one, with `backlog` more waiting throughout.
Claim::Body DecodeBehind(int backlog) {
  // Captures the number by value, as the body runs long after this function has returned.
  return [backlog](benchmark::State& state) {
    const Engine engine;
    const RandCodeManaged cipher(1);
    const std::string body = cipher.Encrypt(std::string(1000, 'm'));
    // The header holds the body's length in 16 bits, so the encrypted body must stay below 65,536
    // bytes.
    const std::string frame =
        FrameHeader{.IncludeEnd = true, .PackBodyLen = static_cast<uint16_t>(body.size())}.ToBytes() + body;
    PackageDecode decoder(cipher);
    int64_t delivered = 0;
    decoder.OnPackageDecoded = [&](const std::shared_ptr<NetBuffer>&) { ++delivered; };
    // Received without an update, so these messages wait in the decoder when the timing starts.
    for (int i = 0; i < backlog; ++i) decoder.OnReceiveData(frame);
    for (auto _ : state) {
      decoder.OnReceiveData(frame);
      decoder.Update();
    }
    // Equality holds just when an update delivers one message on average, which also keeps the
    // backlog at its length.
    if (delivered != state.iterations()) state.SkipWithError("messages were lost");
  };
}

const Benchmark kEncode(
    {.name = "Encode a 64 KiB message / bare AES-256-CBC", .ours = EncodeMessage, .baseline = BareAes, .atMost = 1.3});
const Benchmark kDecode({.name = "Decode 1 KB behind 8 MB of backlog / behind 1 MB",
                         .ours = DecodeBehind(8000),
                         .baseline = DecodeBehind(1000),
                         .atMost = 1.5});

}  // namespace
}  // namespace orbis
