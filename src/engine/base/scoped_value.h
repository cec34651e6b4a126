#pragma once

#include <type_traits>
#include <utility>

namespace orbis {

/// Gives a variable another value until the scope ends, however it ends.
template <class T>
class ScopedValue {
 public:
  ScopedValue(T& variable, std::type_identity_t<T> value)
      : m_Variable(variable), m_Before(std::exchange(variable, std::move(value))) {}
  ScopedValue(const ScopedValue&) = delete;
  ScopedValue& operator=(const ScopedValue&) = delete;
  ~ScopedValue() { m_Variable = std::move(m_Before); }

 private:
  T& m_Variable;
  T m_Before;
};

}  // namespace orbis
