/*
 * Turns a client's byte stream into deciphered messages, and messages into frames. Feed appends
 * bytes, and NextMessage is then called until it answers nothing; partial frames and messages wait
 * in the buffers between calls. The cipher comes from a seed that the client sends, so Encode
 * works only after NextMessage has read one.
 */
#include "server/server_framing.h"

#include "engine/base/error.h"
#include "net/framing/frame_header.h"

namespace orbis {
namespace {

constexpr size_t kMaxMessageSize = 16 << 20;

}  // namespace

std::optional<std::string> ServerFraming::NextMessage() {
  while (m_Received.size() >= FrameHeader::kSize) {
    const FrameHeader header = FrameHeader::Parse(m_Received);
    const size_t seedAt = FrameHeader::kSize + header.PackBodyLen;
    const size_t addressAt = seedAt + (header.IncludeSecret ? sizeof(uint32_t) : 0);
    if (header.IncludeIP && m_Received.size() <= addressAt) break;
    // One length byte precedes the address. A body of 10 with a seed and a 4-byte address ends at
    // kSize + 10 + 4 + 1 + 4. The cast keeps lengths above 127 from turning negative.
    const size_t end = addressAt + (header.IncludeIP ? 1 + static_cast<uint8_t>(m_Received[addressAt]) : 0);
    if (m_Received.size() < end) break;

    const std::string_view frame = std::string_view(m_Received).substr(0, end);
    m_Message += frame.substr(FrameHeader::kSize, header.PackBodyLen);
    // Set before the decryption below, so a seed already applies to the message whose frame
    // carries it.
    if (header.IncludeSecret) m_Cipher.emplace(FromBigEndian<uint32_t>(frame.substr(seedAt)));
    if (header.IncludeIP) m_Address = frame.substr(addressAt + 1);
    m_Received.erase(0, end);

    if (m_Message.size() > kMaxMessageSize) throw Error("a client's message is too long");
    if (header.IncludeEnd) return cipher().Decrypt(std::exchange(m_Message, {}));
  }
  return std::nullopt;
}

std::string ServerFraming::Encode(std::string_view message) const {
  const std::string ciphertext = cipher().Encrypt(message);
  std::string frames;
  for (size_t start = 0; start < ciphertext.size(); start += FrameHeader::ContentLenKey) {
    const std::string body = ciphertext.substr(start, FrameHeader::ContentLenKey);
    const bool isLast = start + body.size() == ciphertext.size();
    frames += FrameHeader{.IncludeEnd = isLast, .PackBodyLen = static_cast<uint16_t>(body.size())}.ToBytes() + body;
  }
  return frames;
}

const RandCodeManaged& ServerFraming::cipher() const {
  if (!m_Cipher) throw Error("the client has sent no seed");
  return *m_Cipher;
}

}  // namespace orbis
