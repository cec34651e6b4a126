#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace orbis {

/// Reads the Protocol Buffers wire format from an array. Malformed or truncated input throws and moves nothing.
class WireReader {
 public:
  explicit WireReader(std::shared_ptr<const std::string> array) : m_Array(std::move(array)) {}

  uint32_t lastTag() const { return m_LastTag; }
  /// Without a pushed limit, the end of the array is the limit, so that a loop until the limit ends there.
  bool reachedLimit() const { return available() == 0; }

  /// 0 at the end of the array and at the limit.
  uint32_t ReadTag();
  bool MaybeConsumeTag(uint32_t tag);
  void SkipLastField();

  uint64_t ReadVarint();
  uint32_t ReadFixed32();
  uint64_t ReadFixed64();
  std::string ReadBytes();

  /// Makes the input end after `length` bytes, and answers the limit to give to `PopLimit`.
  int PushLimit(int length);
  void PopLimit(int oldLimit) { m_Limit = oldLimit; }

 private:
  int available() const;
  /// Runs `read` on a coded stream over the available bytes, and moves past what it took.
  template <class Read>
  void Consume(Read read);

  std::shared_ptr<const std::string> m_Array;
  int m_Position = 0;
  int m_Limit = std::numeric_limits<int>::max();
  uint32_t m_LastTag = 0;
};

}  // namespace orbis
