#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>

namespace orbis {

struct Shape;
struct TypeInfo;

enum class Kind : uint8_t {
  Nil,
  Bool,
  Integer,
  Real,
  Enum,
  String,
  StringView,
  /// A described class held by value.
  Record,
  /// A `Ref`.
  ObjectRef,
  /// A plain pointer to a described class; as a parameter also a reference to one.
  Pointer,
  Shared,
  /// A pointer to a `TypeInfo`.
  Type,
  List,
  Map,
  Optional,
  /// Several results of one call.
  Tuple,
  Function,
  Event,
  // The handles of engine/script.
  ScriptTable,
  ScriptFunction,
  ScriptThread,
  ScriptValue,
};

struct Parameter {
  const Shape* shape = nullptr;
  /// A reference, so never null.
  bool required = false;
  /// Written by the call; scripts get it as a further result.
  bool out = false;
};

struct Signature {
  std::span<const Parameter> parameters;
  /// Null when there is none.
  const Shape* result = nullptr;
};

/// A function that is called with the addresses of values shaped as a signature says.
class Callee {
 public:
  virtual ~Callee() = default;
  virtual void Call(const Signature& signature, void** arguments, void* result) const = 0;
};

/// How to handle values of one C++ type without knowing it. Content, copying and the Lua bridge are each one plain
/// function over shapes, which is what keeps the templates that describe a class thin.
struct Shape {
  using Visitor = std::function<void(const void* key, const void* value)>;

  Kind kind = Kind::Nil;
  bool isSigned = false;
  uint32_t size = 0;
  void (*construct)(void* memory) = nullptr;
  /// Null when there is nothing to do.
  void (*destroy)(void* value) = nullptr;
  /// Null for a type that cannot be copied.
  void (*assign)(void* to, const void* from) = nullptr;

  /// The class or enumeration that the value is or refers to.
  const TypeInfo* type = nullptr;
  const Shape* element = nullptr;
  const Shape* key = nullptr;
  /// A function's own; for a tuple, its parts as parameters.
  const Signature* signature = nullptr;

  // Lists, optionals and tuples. `resize` answers false for a size that the container cannot have; it empties a map.
  size_t (*count)(const void* container) = nullptr;
  void* (*at)(const void* container, size_t index) = nullptr;
  bool (*resize)(void* container, size_t count) = nullptr;

  void (*forEach)(const void* map, const Visitor& visit) = nullptr;
  void* (*insert)(void* map, const void* key) = nullptr;

  // Shared pointers; for a function, what is shared is a `Callee`.
  std::shared_ptr<void> (*getShared)(const void* value) = nullptr;
  void (*setShared)(void* value, std::shared_ptr<void> shared) = nullptr;
};

/// A value of any shape that lives elsewhere.
struct ValueView {
  const Shape* shape = nullptr;
  void* address = nullptr;

  template <class T>
  T& as() const {
    return *static_cast<T*>(address);
  }
};

}  // namespace orbis
