/*
 * Checks the ciphers, digests, key generator and Base64 forms against known results and round
 * trips. Invalid input is checked beside valid input, because the forms differ in how they treat
 * it: some throw, the lenient Base64 decoder drops or replaces characters, and the text forms log
 * an error and return an empty string.
 */
#include <gmock/gmock.h>

#include "core/crypto/aes.h"
#include "core/crypto/base64.h"
#include "core/crypto/digest.h"
#include "core/crypto/proto_rand_generator.h"
#include "engine/base/console.h"
#include "engine/base/error.h"

namespace orbis {
namespace {

// The cipher texts are from `openssl enc`.
TEST(Aes, AgreesWithOpenSslAndRefusesWhatItCannotDecipher) {
  // Sixteen bytes select AES-128, and the doubled key of 32 bytes selects AES-256. The text has 19
  // bytes and is padded to two blocks of 16.
  const std::string key = "0123456789abcdef";
  EXPECT_EQ(ToBase64(Aes::Ecb(key + key).Encrypt("hold the line, hold")),
            "VUksRp3KLObJVVDu454VxMs3gh5IKiYzEQUBcEBoRk8=");

  const Aes chained = Aes::Cbc(key, key);
  const std::string cipher = chained.Encrypt("hold the line, hold");
  EXPECT_EQ(ToBase64(cipher), "+mheu3V+mE7FUcX4dJXIYV5Nfobt6Sf+kELTt0orVrM=");
  // 31 bytes are not a whole number of blocks.
  EXPECT_THROW(chained.Decrypt(cipher.substr(1)), Error);
  // One whole block, but it deciphers to the start of the text, whose last byte is no valid
  // padding.
  EXPECT_THROW(chained.Decrypt(cipher.substr(0, 16)), Error);
  EXPECT_EQ(chained.Decrypt(cipher), "hold the line, hold");
  // Padding is always added, so an empty text fills one block.
  EXPECT_EQ(chained.Encrypt("").size(), 16u);
  EXPECT_THROW(Aes::Ecb("short"), Error);
}

TEST(Digest, MatchesTheVectorsOfRfc1321AndRfc2202) {
  EXPECT_EQ(MD5Utils::GetMD5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(MD5Utils::GetMD5(std::nullopt), std::nullopt);
  EXPECT_EQ(ToHex(HmacSha1("Jefe", "what do ya want for nothing?")), "effcdf6ae5eb2fa2d27416d5f184df9c259a7c79");
}

TEST(ProtoRandGenerator, StepsLikeLfsr113) {
  ProtoRandGenerator generator(10);
  // The seed 10 is raised by 2, 8, 16 and 128, the smallest values that LFSR113 permits for its
  // four words.
  EXPECT_THAT((std::array{generator.S1, generator.S2, generator.S3, generator.S4}),
              testing::ElementsAre(12, 18, 26, 138));

  // The published outputs for four words of 12345.
  generator.S1 = generator.S2 = generator.S3 = generator.S4 = 12345;
  EXPECT_EQ(generator.Rand(), 3338197162u);
  // Goes on from the state that Rand left, so the key takes the low bytes of the second and third
  // outputs, 152 and 78.
  generator.Generate(2);
  EXPECT_EQ(generator.key, (std::string{static_cast<char>(227261592 % 256), static_cast<char>(1979908174 % 256)}));
}

TEST(Base64, UrlSafeFormIsPaddedAndReadLeniently) {
  for (const auto& [bytes, text] : {std::pair{"abc", "YWJj"}, {"ab", "YWI="}, {"a", "YQ=="}, {"\xFB\xFF", "-_8="}}) {
    EXPECT_EQ(Base64Encoder::GetEncoded(bytes), text);
    EXPECT_EQ(Base64Decoder::GetDecoded(text), bytes);
  }
  EXPECT_EQ(Base64Encoder::GetEncoded(""), "");
  // The last two characters do not fill a group of four and are dropped.
  EXPECT_EQ(Base64Decoder::GetDecoded("YWJjZA"), "abc");
  // Characters outside the URL-safe alphabet, the standard + and / among them, count as zero bits.
  EXPECT_EQ(Base64Decoder::GetDecoded("+/!?"), std::string(3, '\0'));
  // Input without one full group is an error, even for the lenient reader.
  EXPECT_THROW(Base64Decoder::GetDecoded("Y"), Error);
  EXPECT_THROW(Base64Decoder::GetDecoded("=="), Error);
}

TEST(Base64, StandardFormIsReadStrictly) {
  EXPECT_EQ(FromBase64("+/8=\r\n"), "\xFB\xFF");
  EXPECT_EQ(FromBase64(""), "");
  // Missing padding, too much of it, data after it in the same group or a further one, and
  // URL-safe characters are all refused.
  for (const char* text : {"YQ", "Y===", "YQ=a", "-_8=", "YQ==YQ==", "YWJ-"})
    EXPECT_THROW(FromBase64(text), Error) << text;
}

TEST(Base64, TextFormsReportAFailureAndAnswerNothing) {
  // The bytes are UTF-16 with the low byte first: 61 00 E9 00.
  EXPECT_EQ(Base64::EncodeUnicode("aé"), "YQDpAA==");
  EXPECT_EQ(Base64::DecodeUnicode("YQDpAA=="), "aé");
  EXPECT_EQ(Base64::DecodeUTF8(Base64::EncodeUTF8("aé")), "aé");

  int errors = 0;
  const auto listening =
      Console::Subscribe([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  EXPECT_EQ(Base64::DecodeUTF8("not Base64!"), "");
  // This decodes to a single byte, which is half a UTF-16 unit.
  EXPECT_EQ(Base64::DecodeUnicode("YQ=="), "");
  EXPECT_EQ(errors, 2);
}

}  // namespace
}  // namespace orbis
