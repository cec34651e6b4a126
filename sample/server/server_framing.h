#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/buffers/rand_code_managed.h"

namespace orbis {

/// The server's side of the frames and the cipher of one connection.
class ServerFraming {
 public:
  void Feed(std::string_view bytes) { m_Received += bytes; }
  /// The next whole message, deciphered. Throws when the client has broken the protocol.
  std::optional<std::string> NextMessage();
  /// All the frames of a message. Throws before the client has sent its seed.
  std::string Encode(std::string_view message) const;

  /// The 4 or 16 bytes of the last address trailer; empty before the first.
  const std::string& address() const { return m_Address; }

 private:
  const RandCodeManaged& cipher() const;

  std::string m_Received;
  std::string m_Message;
  std::string m_Address;
  std::optional<RandCodeManaged> m_Cipher;
};

}  // namespace orbis
