/*
 * Duplicates a set of objects in two phases. Add marks each original with its copy, and Finish
 * then walks the stored fields, turning a reference to a marked object into one to its copy, which
 * is why the whole set must be added before Finish. Values are copied by recursion over their
 * shapes, with plain assignment as the fallback.
 */
#include "engine/reflect/cloner.h"

#include "engine/base/error.h"
#include "engine/base/scoped_value.h"
#include "engine/reflect/event.h"

namespace orbis {
namespace {

constexpr int kDeepestRecord = 200;

}  // namespace

void Cloner::Add(const Object& original, Object& copy) {
  copy.m_Type = &original.type();
  original.m_Copy = &copy;
  m_Pairs.push_back({&original, &copy});
}

void Cloner::Finish() {
  for (const Pair& pair : m_Pairs) {
    pair.original->type().RunBeforeWrite(pair.original);
    CopyFields(pair.original->type(), pair.original, pair.copy);
  }
  // The callbacks may instantiate in their turn.
  Forget();
  // Runs once every pair has its fields, so a callback that follows a reference to another copy
  // finds it filled.
  for (const Pair& pair : m_Pairs) pair.copy->type().RunAfterRead(pair.copy);
}

void Cloner::CopyFields(const TypeInfo& type, const void* from, void* to) {
  type.ForEachField(
      [&](const StoredField& field) { CopyValue(*field.shape, field.In(from).address, field.In(to).address); });
}

void Cloner::CopyRecord(const TypeInfo& type, const void* from, void* to) {
  if (m_Depth >= kDeepestRecord) throw Error("cannot copy a {} that contains itself", type.name);
  const ScopedValue depth(m_Depth, m_Depth + 1);
  type.RunBeforeWrite(from);
  CopyFields(type, from, to);
  type.RunAfterRead(to);
}

void Cloner::CopyValue(const Shape& shape, const void* from, void* to) {
  switch (shape.kind) {
    case Kind::ObjectRef: {
      const Object* target = static_cast<const RefBase*>(from)->object();
      *static_cast<RefBase*>(to) = RefBase(target && target->m_Copy ? target->m_Copy : target);
      return;
    }
    case Kind::Record:
      // A record with nothing to destroy holds no reference.
      if (!shape.destroy && shape.assign) break;
      return CopyRecord(*shape.type, from, to);
    case Kind::Shared: {
      const auto original = shape.getShared(from);
      const TypeInfo* type = original ? &shape.type->MostDerived(original.get()) : nullptr;
      // A null pointer, or a class that cannot be created, falls back to plain assignment.
      // Otherwise each pointer gets its own copy: two fields that share one instance end up with
      // two.
      if (!type || !type->createShared) break;
      auto copy = type->createShared();
      CopyRecord(*type, original.get(), copy.get());
      return shape.setShared(to, std::move(copy));
    }
    case Kind::List:
    case Kind::Optional:
      shape.resize(to, shape.count(from));
      for (size_t index = 0; index < shape.count(from); ++index) {
        CopyValue(*shape.element, shape.at(from, index), shape.at(to, index));
      }
      return;
    case Kind::Map:
      shape.resize(to, 0);
      return shape.forEach(
          from, [&](const void* key, const void* value) { CopyValue(*shape.element, value, shape.insert(to, key)); });
    case Kind::Event: {
      const auto& event = *static_cast<const EventBase*>(from);
      if (event.wiredCalls().empty()) return;
      auto& calls = static_cast<EventBase*>(to)->listeners()->wiredCalls;
      calls.resize(event.wiredCalls().size());
      for (size_t index = 0; index < calls.size(); ++index) {
        // CopyRecord would run the after-read check of WiredCall, which looks at the target, and
        // that may be a copy not yet filled.
        CopyFields(TypeOf<WiredCall>(), &event.wiredCalls()[index], &calls[index]);
      }
      return;
    }
    default:
      break;
  }
  shape.assign(to, from);
}

void Cloner::Forget() {
  // Also reached from the destructor, so the marks go even when Finish throws.
  for (const Pair& pair : m_Pairs) pair.original->m_Copy = nullptr;
}

}  // namespace orbis
