/*
 * Reads or removes vector elements by position, with `at` as the bounds check behind each method.
 */
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace orbis {

/// Each throws `std::out_of_range` when the list has no such element.
struct OrbisListExtend {
  template <class T>
  static T& Last(std::vector<T>& list) {
    // On an empty list the unsigned subtraction wraps to the largest index, which `at` rejects.
    return list.at(list.size() - 1);
  }

  template <class T>
  static T Pop(std::vector<T>& list, size_t index) {
    T element = std::move(list.at(index));
    // Reached with a valid index, since `at` has thrown otherwise.
    list.erase(list.begin() + index);
    return element;
  }

  template <class T>
  static T PopFirst(std::vector<T>& list) {
    return Pop(list, 0);
  }

  template <class T>
  static T PopLast(std::vector<T>& list) {
    return Pop(list, list.size() - 1);
  }
};

}  // namespace orbis
