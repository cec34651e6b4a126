/*
 * Checks encoded frames byte by byte against known answers, then feeds such frames to a decoder in
 * pieces. Encoder and decoder share one cipher with a fixed seed, so the ciphertext of "hello" can
 * be written down once. The decoder keeps what it receives and works during Update, one frame a
 * call; finished messages land in `messages` through the callback.
 */
#include "engine/base/error.h"
#include "net/buffers/net_buffer.h"
#include "net/framing/package_decode.h"
#include "net/framing/package_encode.h"
#include "net/hex.h"
#include "support/engine_test.h"

namespace orbis {
namespace {

using testing::ElementsAre;

class FramingTest : public EngineTest {
 protected:
  FramingTest() {
    folder.Write("Assets/Resources/TomlGameConfig.toml", "IsEnableLog = true");
    RestartEngine();
    decoder.OnPackageDecoded = [this](const std::shared_ptr<NetBuffer>& message) {
      messages.push_back(message->bytes());
    };
  }

  static std::vector<std::string> Encode(const PackageEncode& encoder, std::string text,
                                         std::string_view address = "") {
    NetBuffer message(std::move(text));
    return encoder.Encode(message, address);
  }

  void Pump(int ticks) {
    for (int tick = 0; tick < ticks; ++tick) decoder.Update();
  }

  // "hello" under this seed, by a generator written in Python and `openssl enc -aes-256-cbc`; see docs/protocol.md.
  const RandCodeManaged cipher{123456789};
  const std::string hello = FromHex("2593c80af9f913f4656b8d557ac04f15");
  PackageDecode decoder{cipher};
  std::vector<std::string> messages;
};

// A frame is a two-byte header, the ciphertext, then the seed and the address if it has them. The
// header's low 12 bits are the ciphertext's length, here 0x010 = 16; above them 4 marks the last
// frame, 2 a seed and 1 an address. An address is led by its own length, 4 or 16.
TEST_F(FramingTest, FramesEqualTheKnownAnswers) {
  PackageEncode tcp(cipher, "tcp");
  EXPECT_THAT(Encode(tcp, "hello", "203.0.113.7\n"),
              ElementsAre(FromHex("7010") + hello + FromHex("075bcd15 04cb007107")));
  tcp.requireSecretKey = false;
  EXPECT_THAT(Encode(tcp, "hello"), ElementsAre(FromHex("4010") + hello));
  EXPECT_THAT(Encode(tcp, "hello", "::1"), ElementsAre(FromHex("5010") + hello + '\20' + std::string(15, 0) + '\1'));
  EXPECT_THROW(Encode(tcp, "hello", "<html>"), Error);
  EXPECT_THAT(Encode(PackageEncode(cipher, "udp"), "hello", "203.0.113.7"),
              ElementsAre(FromHex("6010") + hello + FromHex("075bcd15")));
}

TEST_F(FramingTest, ALongMessageIsCutAndOnlyItsFirstFrameHasTheSeed) {
  const PackageEncode tcp(cipher, "tcp");
  // Padding to blocks of 16 turns 4079 bytes into 4080, which fits the 4095 of one frame, but 4080
  // into 4096, which leaves one byte for a second.
  EXPECT_EQ(Encode(tcp, std::string(4079, 'x')).size(), 1u);

  const std::vector<std::string> frames = Encode(tcp, std::string(4080, 'x'), "1.2.3.4");
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].substr(0, 2), FromHex("3fff"));
  EXPECT_EQ(frames[0].substr(2 + 4095), FromHex("075bcd15 0401020304"));
  EXPECT_EQ(frames[1].substr(0, 2), FromHex("5001"));
  EXPECT_EQ(frames[1].substr(3), FromHex("0401020304"));
}

TEST_F(FramingTest, TakesOneFrameATickHoweverTheBytesArrive) {
  decoder.OnReceiveData(FromHex("4010") + hello + FromHex("8005") + hello.substr(0, 5) + FromHex("40"));
  Pump(1);
  EXPECT_THAT(messages, ElementsAre("hello"));
  // One tick takes the second frame; the other two find a single byte of a header.
  Pump(3);
  console.ExpectError("包头都不足", 2);

  // 0b completes the header 400b: 11 more bytes, of which 10 come now.
  decoder.OnReceiveData(FromHex("0b") + hello.substr(5, 10));
  Pump(2);
  EXPECT_EQ(messages.size(), 1u);
  decoder.OnReceiveData(hello.substr(15));
  Pump(1);
  EXPECT_THAT(messages, ElementsAre("hello", "hello"));
}

TEST_F(FramingTest, ABadMessageCostsOnlyItself) {
  decoder.OnReceiveData(FromHex("4003 010203") + FromHex("4010") + std::string(16, 'x') + FromHex("4010") + hello);
  Pump(3);
  console.ExpectError("cannot decipher", 2);

  const std::string endless = FromHex("0fff") + std::string(4095, 'x');
  for (size_t size = 0; size < PackageDecode::kMaxMessageSize + 10'000; size += 4095) {
    decoder.OnReceiveData(endless);
    decoder.Update();
  }
  // The last-frame mark ends the dropped message, so that the "hello" behind it is a message of
  // its own.
  decoder.OnReceiveData(FromHex("4001 00") + FromHex("4010") + hello);
  Pump(2);
  console.ExpectError("dropped a message");
  EXPECT_THAT(messages, ElementsAre("hello", "hello"));
}

}  // namespace
}  // namespace orbis
