#pragma once

#include <vector>

#include "engine/reflect/object.h"
#include "engine/reflect/shape.h"

namespace orbis {

/// Copies the stored fields of a set of objects, so that references among the originals become references among the
/// copies. References to anything else are kept, and shared records are copied.
class Cloner {
 public:
  Cloner() = default;
  Cloner(const Cloner&) = delete;
  Cloner& operator=(const Cloner&) = delete;
  ~Cloner() { Forget(); }

  /// `copy` is a new object of the same class.
  void Add(const Object& original, Object& copy);
  /// Copies the fields of every pair, then runs the copies' after-read callbacks.
  void Finish();

 private:
  struct Pair {
    const Object* original;
    Object* copy;
  };

  void CopyFields(const TypeInfo& type, const void* from, void* to);
  void CopyRecord(const TypeInfo& type, const void* from, void* to);
  void CopyValue(const Shape& shape, const void* from, void* to);
  void Forget();

  std::vector<Pair> m_Pairs;
  int m_Depth = 0;
};

}  // namespace orbis
