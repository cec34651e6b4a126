#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

namespace orbis {

class Object;
struct TypeInfo;
template <class T>
class TypeBuilder;

/// What an object and its handles share. It outlives the object, which is how a handle knows that the object is gone.
struct Anchor {
  Object* object = nullptr;
  /// The handles, plus one for the object itself.
  std::atomic<int> holders = 1;
  /// With no more holders than this, nothing outside the object's own asset uses it; 0 for an object in a scene.
  int unusedAt = 0;

  /// Raised when an asset may have lost its last user, so that frames in which none did search for none.
  static inline std::atomic<bool> sawUnused = false;

  void Release();
};

/// Something that the engine owns and that can be destroyed: a scene object, a component or an asset. Keep it in a
/// `Ref`. A plain pointer or reference stays safe to use until the end of the frame, even if the object is destroyed.
class Object {
 public:
  static void Describe(TypeBuilder<Object>& type);

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object();

  static void* operator new(size_t size);
  static void operator delete(void* address, size_t size);

  /// An identity number that no other object of this process ever has.
  int id() const { return m_Id; }
  bool alive() const { return m_Anchor->object == this; }
  /// The description of the object's class; that of `Object` if the class was never registered.
  const TypeInfo& type() const;
  virtual const std::string& name() const = 0;
  virtual void SetName(std::string name) = 0;

  /// The object first, then whatever else a reference to it may mean: its scene object and that object's components.
  virtual std::vector<Object*> Facets() { return {this}; }
  /// The first of the facets that is a `wanted`, or null.
  Object* FindFacet(const TypeInfo& wanted);

 protected:
  Object();

 private:
  friend class Cloner;
  friend class ObjectStore;
  friend class RefBase;

  /// Takes the object apart and hands it to `ObjectStore::Bury`.
  virtual void Dismantle() = 0;

  Anchor* m_Anchor;
  mutable const TypeInfo* m_Type = nullptr;
  /// While a tree is being copied, the copy of this object.
  mutable Object* m_Copy = nullptr;
  int m_Id;
  int m_StoreIndex = -1;
};

}  // namespace orbis
