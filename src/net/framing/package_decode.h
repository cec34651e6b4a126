#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/threads/lock_free_queue.h"
#include "net/framing/frame_header.h"
#include "net/framing/package_translator.h"

namespace orbis {

class NetBuffer;

/// Gathers received bytes into frames and frames into messages, and deciphers those.
class PackageDecode : public PackageTranslator {
 public:
  /// A longer message is dropped, so that one without an end cannot use up the memory.
  static constexpr size_t kMaxMessageSize = 16 << 20;

  using PackageTranslator::PackageTranslator;

  /// From the receiving thread.
  void OnReceiveData(std::string recData);
  /// From the receiving thread: so much is waiting to be taken that no more should be given.
  bool saturated() const { return m_Backlog >= kMaxBacklog; }

  /// Takes one frame at most. An error, also one of the hook, is logged and costs that message alone.
  void Update();
  /// Forgets every byte. No thread may be receiving.
  void Reset();

  /// Hears each whole message, deciphered.
  std::function<void(std::shared_ptr<NetBuffer>)> OnPackageDecoded;

 private:
  static constexpr size_t kMaxBacklog = 1 << 20;

  std::string_view unread() const { return std::string_view(m_Received).substr(m_ReadPosition); }
  void DrainQueue();
  std::string_view Take(size_t count);
  bool ReadHeader();
  void ReadBody();
  void EndMessage();

  LockFreeQueue<std::string> m_ReceivedBufferQueue;
  /// The memory held by queued chunks and unread bytes.
  std::atomic<size_t> m_Backlog = 0;
  std::string m_Received;
  size_t m_ReadPosition = 0;
  /// Bytes taken since the last message ended, headers included.
  size_t m_Taken = 0;
  /// Set while its body is awaited.
  std::optional<FrameHeader> m_Header;
  std::string m_Message;
};

}  // namespace orbis
