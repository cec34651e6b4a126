/*
 * Keeps released elements on a stack and hands out the latest one first, creating a new one when
 * the stack is empty. Optional hooks run on an element as it leaves and as it comes back.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/console.h"

namespace orbis::HypertextHelper {

/// Hands out elements again that were given back to it.
template <class T>
class ObjectPool {
 public:
  using Element = std::shared_ptr<T>;
  using Hook = std::function<void(T&)>;

  explicit ObjectPool(std::function<Element()> onCreate = {}, Hook onGet = {}, Hook onRelease = {})
      : m_OnCreate(std::move(onCreate)), m_OnGet(std::move(onGet)), m_OnRelease(std::move(onRelease)) {}

  int CountAll() const { return m_CountAll; }
  int CountInactive() const { return static_cast<int>(m_Stack.size()); }
  // With 3 elements created and 1 back on the stack, 2 are active. This holds as long as callers
  // release just what Get gave them.
  int CountActive() const { return CountAll() - CountInactive(); }

  Element Get() {
    if (m_Stack.empty()) {
      // A new element passes through the stack too, so both cases share the code below.
      m_Stack.push_back(m_OnCreate ? m_OnCreate() : std::make_shared<T>());
      ++m_CountAll;
    }
    Element element = std::move(m_Stack.back());
    m_Stack.pop_back();
    if (m_OnGet) m_OnGet(*element);
    return element;
  }

  void Release(Element element) {
    if (!m_Stack.empty() && m_Stack.back() == element) {
      return Console::Error("Internal error. Trying to destroy object that is already released to pool.");
    }
    // The hook runs before the element is on the stack, so Get can't hand it out before it has
    // been reset.
    if (m_OnRelease) m_OnRelease(*element);
    m_Stack.push_back(std::move(element));
  }

 private:
  std::vector<Element> m_Stack;
  std::function<Element()> m_OnCreate;
  Hook m_OnGet;
  Hook m_OnRelease;
  int m_CountAll = 0;
};

}  // namespace orbis::HypertextHelper
