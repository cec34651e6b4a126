#pragma once

#include <cstddef>
#include <new>

#include "engine/reflect/shape.h"

namespace orbis {

/// Room on the stack for the arguments and the result of one call.
class Slots {
 public:
  static constexpr size_t kCapacity = 16;

  // Not defaulted, so that no way of constructing it spends time on zeroing the buffer.
  Slots() {}
  Slots(const Slots&) = delete;
  Slots& operator=(const Slots&) = delete;
  ~Slots() {
    if (!m_Owning) return;
    while (m_Count-- > 0) {
      const Shape& shape = *m_Shapes[m_Count];
      if (shape.destroy) shape.destroy(m_Addresses[m_Count]);
      // The analyzer loses track of which slots `Add` took from the heap: exactly those of the large shapes.
      // NOLINTNEXTLINE(clang-analyzer-cplusplus.NewDelete)
      if (shape.size > kLargestInline) operator delete(m_Addresses[m_Count]);
    }
  }

  /// Appends a value as its type constructs it by default.
  ValueView Add(const Shape& shape) {
    void* address = shape.size > kLargestInline ? operator new(shape.size) : m_Buffer[m_Count];
    m_Owning |= shape.size > kLargestInline || shape.destroy;
    shape.construct(address);
    m_Shapes[m_Count] = &shape;
    m_Addresses[m_Count++] = address;
    return {&shape, address};
  }

  /// Appends a value that the caller writes before anything reads it, so that a number need not be cleared first.
  ValueView AddToWrite(const Shape& shape) {
    if (shape.kind != Kind::Real && shape.kind != Kind::Integer && shape.kind != Kind::Bool) return Add(shape);
    void* address = m_Buffer[m_Count];
    m_Shapes[m_Count] = &shape;
    m_Addresses[m_Count++] = address;
    return {&shape, address};
  }

  void** addresses() { return m_Addresses; }

 private:
  static constexpr size_t kLargestInline = 64;

  size_t m_Count = 0;
  /// Whether a value needs to be destroyed or freed; most calls hold only numbers.
  bool m_Owning = false;
  const Shape* m_Shapes[kCapacity];
  void* m_Addresses[kCapacity];
  alignas(std::max_align_t) std::byte m_Buffer[kCapacity][kLargestInline];
};

}  // namespace orbis
