#pragma once

#include <memory>
#include <vector>

#include "engine/reflect/ref.h"

namespace orbis {

/// Owns every object of an engine. A destroyed one keeps its memory until the frame has ended, which is why a callback
/// may destroy anything, even the object that it runs on.
class ObjectStore {
 public:
  template <class T>
  T& Adopt(std::unique_ptr<T> object) {
    T& adopted = *object;
    Insert(std::move(object));
    return adopted;
  }

  /// From now on the object is destroyed once nothing refers to it or to one of its `parts`. What refers to them at
  /// this moment counts as references among themselves.
  void CollectWhenUnused(Object& object, const std::vector<Object*>& parts = {});
  /// How many handles refer to such an object or to its parts from outside; 0 for any other object.
  int Users(const Object& object) const;

  void DestroyNow(Object& object);
  void DestroyAt(Object& object, double time);
  void DestroyDue(double now);
  void DestroyUnused();
  void DestroyAll();

  /// Turns every handle to the object null.
  void Bury(Object& object);
  /// Lets `successor` take over the identity of `object` and the handles to it, and buries `object`.
  void Replace(Object& object, Object& successor);
  void FreeBuried();

  size_t count() const { return m_Objects.size(); }
  /// Every object that it has taken in so far, those since destroyed too: a new object shows here even when another
  /// one went in the same frame.
  size_t adoptedCount() const { return m_Adopted; }

 private:
  struct Collectable {
    Ref<Object> object;
    std::vector<Ref<Object>> parts;
  };
  struct Doomed {
    Ref<Object> object;
    double time;
  };

  void Insert(std::unique_ptr<Object> object);
  static int CountUsers(const Collectable& collectable);

  std::vector<std::unique_ptr<Object>> m_Objects;
  std::vector<std::unique_ptr<Object>> m_Buried;
  std::vector<Collectable> m_Collectables;
  std::vector<Doomed> m_Doomed;
  size_t m_Adopted = 0;
};

/// Destroys the object at the end of this frame, or of the one in which `delay` seconds of scaled time have passed.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyImmediate(Ref<Object> object);

/// Those of the running engine.
ObjectStore& CurrentObjects();

}  // namespace orbis
