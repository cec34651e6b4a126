#include "net/framing/package_decode.h"

#include "core/log/gated_console.h"
#include "engine/base/error.h"
#include "net/buffers/net_buffer.h"

namespace orbis {
namespace {

/// What a chunk costs in the queue besides its bytes, which matters when a peer sends them one by one.
constexpr size_t kChunkOverhead = 64;

}  // namespace

void PackageDecode::OnReceiveData(std::string recData) {
  m_Backlog += recData.size() + kChunkOverhead;
  m_ReceivedBufferQueue.Enqueue(std::move(recData));
}

void PackageDecode::Update() {
  try {
    DrainQueue();
    if (m_Taken + unread().size() <= 1) return;
    if (!m_Header && !ReadHeader()) return;
    if (unread().size() < m_Header->PackBodyLen) return;
    ReadBody();
    if (std::exchange(m_Header, std::nullopt)->IncludeEnd) EndMessage();
  } catch (const std::exception& error) {
    GatedConsole::Error(error.what());
  }
}

void PackageDecode::Reset() {
  m_ReceivedBufferQueue.Clear();
  m_Backlog = 0;
  m_Received.clear();
  m_ReadPosition = 0;
  m_Taken = 0;
  m_Header.reset();
  m_Message.clear();
}

void PackageDecode::DrainQueue() {
  // Moving the rest only once it is the smaller part keeps the cost of a byte independent of the backlog.
  if (m_ReadPosition >= unread().size()) m_Received.erase(0, std::exchange(m_ReadPosition, 0));
  for (std::string chunk; m_ReceivedBufferQueue.Dequeue(chunk); m_Backlog -= kChunkOverhead) m_Received += chunk;
}

std::string_view PackageDecode::Take(size_t count) {
  const std::string_view bytes = unread().substr(0, count);
  m_ReadPosition += count;
  m_Taken += count;
  m_Backlog -= count;
  return bytes;
}

bool PackageDecode::ReadHeader() {
  if (unread().size() < FrameHeader::kSize) {
    GatedConsole::Error("包头都不足，继续等吧！！！！！！！！！！");
    return false;
  }
  GatedConsole::Info(fmt::format("网络层 _nativeNetBuffer {} {}", m_Taken, m_Taken + unread().size()));
  m_Header = FrameHeader::Parse(Take(FrameHeader::kSize));
  GatedConsole::Info(
      fmt::format("网络层 PackBodyLen is {}  IncludeEnd {}", m_Header->PackBodyLen, m_Header->IncludeEnd));
  return true;
}

void PackageDecode::ReadBody() {
  const std::string_view body = Take(m_Header->PackBodyLen);
  if (m_Message.size() <= kMaxMessageSize) m_Message += body;
  GatedConsole::Info(fmt::format("网络层 _decodedNetBuffer {}", m_Message.size()));
}

void PackageDecode::EndMessage() {
  m_Taken = 0;
  GatedConsole::Info(fmt::format("剩余长度为{}", unread().size()));
  GatedConsole::Info(unread().empty() ? "网络层 _native已经没有数据了"
                                      : fmt::format("网络层 拷贝新缓存长度为： {}", unread().size()));

  const auto message = std::make_shared<NetBuffer>(std::exchange(m_Message, {}));
  if (message->bytes().size() > kMaxMessageSize)
    throw Error("dropped a message of more than {} bytes", kMaxMessageSize);
  message->UnpackRand(randGenerator());
  if (OnPackageDecoded) OnPackageDecoded(message);
}

}  // namespace orbis
