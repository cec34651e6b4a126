/*
 * Gives engine objects their id, class lookup and the `Anchor` shared with their handles. The
 * object holds its anchor like a handle does, and whichever releases last deletes it.
 */
#include "engine/reflect/object.h"

#include "engine/base/object_pool.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

int NextId() {
  static std::atomic<int> last = 0;
  return ++last;
}

}  // namespace

void Anchor::Release() {
  // Read before the decrement, because afterwards another thread may delete the anchor.
  // `sawUnused` is static and needs no anchor.
  const int threshold = unusedAt;
  const int left = holders.fetch_sub(1, std::memory_order_acq_rel) - 1;
  if (left == 0) {
    delete this;
  } else if (left <= threshold) {
    sawUnused.store(true, std::memory_order_relaxed);
  }
}

void Object::Describe(TypeBuilder<Object>& type) {
  type.Property("name", &Object::name, &Object::SetName)
      .Method("GetInstanceID", &Object::id)
      .Method("GetTypeName", [](Object& self) { return self.type().name; })
      .Static("IsAlive", [](Ref<Object> object) { return static_cast<bool>(object); });
}

Object::Object() : m_Anchor(new Anchor{this}), m_Id(NextId()) {}

Object::~Object() {
  // Handles that remain now read null and count as expired.
  if (alive()) m_Anchor->object = nullptr;
  m_Anchor->Release();
}

void* Object::operator new(size_t size) { return pool::Allocate(size); }

void Object::operator delete(void* address, size_t size) { pool::Free(address, size); }

const TypeInfo& Object::type() const {
  if (!m_Type) m_Type = &TypeOf<Object>().MostDerived(this);
  return *m_Type;
}

Object* Object::FindFacet(const TypeInfo& wanted) {
  // The object itself wins before a list of facets is built.
  if (type().IsA(wanted)) return this;
  for (Object* facet : Facets()) {
    if (facet->type().IsA(wanted)) return facet;
  }
  return nullptr;
}

}  // namespace orbis
