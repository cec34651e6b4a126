/*
 * Builds one constant `Shape` for each C++ type at compile time. `kShapeOf` asks the matching
 * `ShapeMaker`, whose function pointers cast an untyped address back to the real type; containers
 * and signatures point to the shapes of their parts. `Apply` turns untyped arguments into a C++
 * call and `WithAddresses` does the reverse, and the maker for `std::function` uses both.
 */
#pragma once

#include <array>
#include <initializer_list>
#include <tuple>

#include "engine/reflect/ref.h"
#include "engine/reflect/storage.h"
#include "engine/reflect/type_info.h"

// Works out the shape of a C++ type: booleans, numbers, enumerations, strings, described classes, `Ref`, pointers,
// shared pointers, vectors, arrays, maps, optionals, tuples, `std::function`, events and the script handles.
namespace orbis {
namespace detail {

// Declared early because `kShapeOf` needs it and the makers below in turn need `kShapeOf`. The
// body comes last, after all the specializations.
template <class T>
constexpr Shape MakeShape();

}  // namespace detail

template <class T>
inline constexpr Shape kShapeOf = detail::MakeShape<T>();

namespace detail {

// The last two flags exclude each other: a parameter passed by address is required and is never an
// extra result.
template <class P>
inline constexpr Parameter kParameter{&kShapeOf<Storage<P>>, ByAddress<P>, MutableReference<P> && !ByAddress<P>};

template <class... P>
inline constexpr std::array<Parameter, sizeof...(P)> kParameters{kParameter<P>...};

template <class R>
inline constexpr const Shape* kResultShape = &kShapeOf<Storage<R>>;
// `void` has no size and so no shape; a null result stands for it.
template <>
inline constexpr const Shape* kResultShape<void> = nullptr;

}  // namespace detail

template <class R, class... P>
inline constexpr Signature kSignatureOf{detail::kParameters<P...>, detail::kResultShape<R>};

/// Only for values in their stored form; see `ToStorage`.
template <class T>
ValueView ViewOf(const T& value) {
  // A `ValueView` has only a mutable address, so whoever gets a view of a constant must only read
  // it. The view does not keep the value alive.
  return {&kShapeOf<T>, const_cast<T*>(std::addressof(value))};
}

template <class T>
Any MakeAny(const T& value) {
  using Stored = Storage<const T&>;
  // Unlike `ViewOf`, this makes a stored value of its own that does not depend on the argument's
  // lifetime.
  return {&kShapeOf<Stored>, std::make_shared<Stored>(ToStorage<const T&>(value))};
}

namespace detail {

/// Calls `function` with the stored arguments and stores what it answers.
template <class R, class... P, class Function>
void Apply(const Function& function, [[maybe_unused]] void** arguments, [[maybe_unused]] void* result) {
  [&]<size_t... I>(std::index_sequence<I...>) {
    if constexpr (std::is_void_v<R>) {
      function(FromStorage<P>(arguments[I])...);
    } else {
      *static_cast<Storage<R>*>(result) = ToStorage<R>(function(FromStorage<P>(arguments[I])...));
    }
  }
  (std::index_sequence_for<P...>());
}

/// Hands `use` an array of the addresses of `stored`.
template <class Use, class... Stored>
void WithAddresses(const Use& use, const Stored&... stored) {
  // The closing null keeps the array from having no elements when there are no arguments, which
  // C++ forbids.
  void* addresses[] = {const_cast<Stored*>(std::addressof(stored))..., nullptr};
  use(addresses);
}

template <class T>
T& Cast(const void* value) {
  return *static_cast<T*>(const_cast<void*>(value));
}

template <class T>
constexpr Shape Basic(Kind kind) {
  // `memory` must be raw, large enough and aligned for T. `T()` clears plain numbers to zero.
  Shape shape{.kind = kind, .size = sizeof(T), .construct = [](void* memory) { new (memory) T(); }};
  if constexpr (!std::is_trivially_destructible_v<T>) shape.destroy = [](void* value) { Cast<T>(value).~T(); };
  if constexpr (std::is_copy_assignable_v<T>) {
    // Assigns to a value that already exists; raw memory has to go through `construct` first.
    shape.assign = [](void* to, const void* from) { Cast<T>(to) = Cast<const T>(from); };
  }
  return shape;
}

constexpr Shape OfType(Shape shape, const TypeInfo& type) {
  // Keeps only the address, so the shape can be a constant before the class is described.
  shape.type = &type;
  return shape;
}

template <class T>
struct ShapeMaker {
  // The order matters: bool is also an integral type and has to be caught first, and whatever no
  // branch claims is taken for a described class.
  static constexpr Shape Make() {
    if constexpr (std::is_null_pointer_v<T>) {
      return Basic<T>(Kind::Nil);
    } else if constexpr (std::is_same_v<T, bool>) {
      return Basic<T>(Kind::Bool);
    } else if constexpr (std::is_integral_v<T>) {
      Shape shape = Basic<T>(Kind::Integer);
      shape.isSigned = std::is_signed_v<T>;
      return shape;
    } else if constexpr (std::is_floating_point_v<T>) {
      return Basic<T>(Kind::Real);
    } else if constexpr (std::is_enum_v<T>) {
      // Starts from the underlying type to get its size and sign: an enumeration over uint8_t is
      // one unsigned byte. Only the kind is then replaced.
      Shape shape = OfType(MakeShape<std::underlying_type_t<T>>(), TypeOf<T>());
      shape.kind = Kind::Enum;
      return shape;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return Basic<T>(Kind::String);
    } else if constexpr (std::is_same_v<T, std::string_view>) {
      return Basic<T>(Kind::StringView);
    } else if constexpr (IsEvent<T>) {
      // Types can name their own kind in `kShapeKind`, which spares this header from knowing them.
      return Basic<T>(Kind::Event);
    } else if constexpr (requires { Kind{T::kShapeKind}; }) {
      return Basic<T>(T::kShapeKind);
    } else {
      return OfType(Basic<T>(Kind::Record), TypeOf<T>());
    }
  }
};

template <class T>
struct ShapeMaker<Ref<T>> {
  // `Ref<T>` adds no data to `RefBase`, so all handles share one set of functions and differ only
  // in `type`.
  static constexpr Shape Make() { return OfType(Basic<RefBase>(Kind::ObjectRef), TypeOf<T>()); }
};

template <class T>
struct ShapeMaker<T*> {
  static constexpr Shape Make() {
    // Adding const to both sides lets `TypeInfo*` and `const TypeInfo*` both count as `Type`.
    return OfType(Basic<void*>(std::is_same_v<const T, const TypeInfo> ? Kind::Type : Kind::Pointer), TypeOf<T>());
  }
};

template <class T>
struct ShapeMaker<std::shared_ptr<T>> {
  using Pointer = std::shared_ptr<T>;
  static constexpr Shape Make() {
    Shape shape = OfType(Basic<Pointer>(Kind::Shared), TypeOf<T>());
    shape.getShared = [](const void* value) -> std::shared_ptr<void> {
      // A pointer to const does not convert to `void`, so the const is dropped here.
      return std::const_pointer_cast<std::remove_const_t<T>>(Cast<Pointer>(value));
    };
    shape.setShared = [](void* value, std::shared_ptr<void> shared) {
      // Nothing is checked: the pointer must have been made from a T, not from another class in
      // its hierarchy.
      Cast<Pointer>(value) = std::static_pointer_cast<T>(std::move(shared));
    };
    return shape;
  }
};

/// Not `std::vector<bool>`, whose elements have no address; a `std::deque<bool>` serves instead.
template <class T>
concept IsList = !std::is_convertible_v<T, std::string_view> && !HasDescribe<T> && requires(T list) {
  &list.front();
  // Only has to compile and never runs, so the index past the end is harmless. It rules out
  // containers without indexing.
  list[list.size()];
};

template <class T>
concept IsMap = !HasDescribe<T> && requires {
  typename T::mapped_type;
};

template <IsList List>
struct ShapeMaker<List> {
  static constexpr Shape Make() {
    Shape shape = Basic<List>(Kind::List);
    shape.element = &kShapeOf<typename List::value_type>;
    shape.count = [](const void* list) { return Cast<List>(list).size(); };
    shape.at = [](const void* list, size_t index) -> void* { return &Cast<List>(list)[index]; };
    shape.resize = [](void* list, size_t count) {
      // A `std::array` cannot be resized, so one of three elements answers true for 3 and false
      // for 2.
      if constexpr (requires { Cast<List>(list).resize(count); }) Cast<List>(list).resize(count);
      return Cast<List>(list).size() == count;
    };
    return shape;
  }
};

template <IsMap Map>
struct ShapeMaker<Map> {
  using Key = typename Map::key_type;
  static constexpr Shape Make() {
    Shape shape = Basic<Map>(Kind::Map);
    shape.key = &kShapeOf<Key>;
    shape.element = &kShapeOf<typename Map::mapped_type>;
    // Ignores the count and only empties the map; entries are then added by `insert`.
    shape.resize = [](void* map, size_t) {
      Cast<Map>(map).clear();
      return true;
    };
    shape.forEach = [](const void* map, const Shape::Visitor& visit) {
      for (const auto& entry : Cast<Map>(map)) visit(&entry.first, &entry.second);
    };
    // Creates a default value if the key is new. A key that is present gives the address of its
    // existing value.
    shape.insert = [](void* map, const void* key) -> void* { return &Cast<Map>(map)[Cast<const Key>(key)]; };
    return shape;
  }
};

template <class T>
struct ShapeMaker<std::optional<T>> {
  using Optional = std::optional<T>;
  static constexpr Shape Make() {
    Shape shape = Basic<Optional>(Kind::Optional);
    shape.element = &kShapeOf<T>;
    shape.count = [](const void* optional) -> size_t { return Cast<Optional>(optional).has_value(); };
    // Ignores the index and needs a value to be there, so check `count` first, as `JsonWriter`
    // does.
    shape.at = [](const void* optional, size_t) -> void* { return &*Cast<Optional>(optional); };
    shape.resize = [](void* optional, size_t count) {
      // Any old value is dropped first, so the new one starts from its default. A count of 2
      // leaves one value and answers false.
      Cast<Optional>(optional).reset();
      if (count > 0) Cast<Optional>(optional).emplace();
      return count <= 1;
    };
    return shape;
  }
};

template <class Tuple, class... Parts>
struct TupleShapeMaker {
  static constexpr Shape Make() {
    Shape shape = Basic<Tuple>(Kind::Tuple);
    // The parts stand as the parameters of a signature without a result; their number comes from
    // there, as `count` stays null.
    shape.signature = &kSignatureOf<void, Parts...>;
    shape.at = [](const void* tuple, size_t index) {
      const auto addresses = [](Parts&... parts) { return std::array<void*, sizeof...(Parts)>{&parts...}; };
      // The array is temporary, but the address picked from it points into the tuple itself.
      return std::apply(addresses, Cast<Tuple>(tuple))[index];
    };
    return shape;
  }
};
template <class... Parts>
struct ShapeMaker<std::tuple<Parts...>> : TupleShapeMaker<std::tuple<Parts...>, Parts...> {};
template <class First, class Second>
struct ShapeMaker<std::pair<First, Second>> : TupleShapeMaker<std::pair<First, Second>, First, Second> {};

template <class R, class... P>
struct ShapeMaker<std::function<R(P...)>> {
  using Function = std::function<R(P...)>;

  /// A `Callee` as a C++ function.
  struct Forwarder {
    // Copies of the function share this one callee.
    std::shared_ptr<Callee> callee;

    R operator()(P... arguments) const {
      std::conditional_t<std::is_void_v<R>, int, R> result{};
      // The stored arguments are temporaries that last until this statement ends, so the callee
      // must not keep their addresses.
      WithAddresses([&](void** addresses) { callee->Call(kSignatureOf<R, P...>, addresses, &result); },
                    ToStorage<P>(arguments)...);
      return static_cast<R>(result);
    }
  };

  /// A C++ function as a `Callee`.
  struct Native : Callee {
    explicit Native(Function wrapped) : function(std::move(wrapped)) {}
    void Call(const Signature&, void** arguments, void* result) const override {
      Apply<R, P...>(function, arguments, result);
    }
    Function function;
  };

  static constexpr Shape Make() {
    Shape shape = Basic<Function>(Kind::Function);
    shape.signature = &kSignatureOf<R, P...>;
    shape.getShared = [](const void* value) -> std::shared_ptr<void> {
      const Function& function = Cast<Function>(value);
      // Hands back the callee that was set, so passing a function back and forth does not pile up
      // wrappers.
      if (const auto* forwarder = function.template target<Forwarder>()) return forwarder->callee;
      // Made as a pointer to `Callee` before it becomes `void`, because `setShared` casts it back
      // to exactly that. An empty function gives null, which `setShared` turns into an empty
      // function again.
      return std::shared_ptr<Callee>(function ? new Native(function) : nullptr);
    };
    shape.setShared = [](void* value, std::shared_ptr<void> callee) {
      Cast<Function>(value) = callee ? Function(Forwarder{std::static_pointer_cast<Callee>(callee)}) : Function();
    };
    return shape;
  }
};

template <class T>
constexpr Shape MakeShape() {
  return ShapeMaker<T>::Make();
}

}  // namespace detail
}  // namespace orbis
