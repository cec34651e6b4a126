#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/error.h"

namespace orbis {

class JavaObject;
class JavaProxy;

/// A handle to an object or class of the Android side, released with its last copy.
using JavaHandle = std::shared_ptr<JavaObject>;
/// What crosses the bridge; the first alternative stands for null and for no result.
using JavaValue =
    std::variant<std::monostate, bool, int32_t, int64_t, std::string, JavaHandle, std::shared_ptr<JavaProxy>>;
using JavaArguments = std::vector<JavaValue>;

/// A failure of the bridge itself, such as a value of the wrong type. A fault that the Android side raises, a missing
/// class or method included, is a plain `Error`.
class BridgeError : public Error {
 public:
  using Error::Error;
};

class JavaObject {
 public:
  virtual ~JavaObject() = default;
  virtual JavaValue Call(std::string_view method, const JavaArguments& arguments = {}) = 0;
  virtual JavaValue CallStatic(std::string_view method, const JavaArguments& arguments = {}) = 0;
  virtual JavaValue GetStatic(std::string_view field) = 0;
};

/// An object of ours that implements an Android interface. The Android side keeps it as long as it likes.
class JavaProxy {
 public:
  virtual ~JavaProxy() = default;
  virtual std::string_view interfaceName() const = 0;
  /// From any thread. Throws `BridgeError` for a method or arguments that the interface does not have.
  virtual void Invoke(std::string_view method, const JavaArguments& arguments) = 0;

 protected:
  [[noreturn]] void ThrowUnknownMethod(std::string_view method) const;
  /// Null reads as the empty text.
  static std::string TextAt(const JavaArguments& arguments, size_t index);
  static int32_t IntAt(const JavaArguments& arguments, size_t index);
};

/// The Android runtime, reached by class name.
class JavaBridge {
 public:
  virtual ~JavaBridge() = default;
  virtual JavaHandle FindClass(std::string_view className) = 0;
  virtual JavaHandle New(std::string_view className, const JavaArguments& arguments = {}) = 0;
};

/// Throws `BridgeError` when the value is of another type.
template <class T>
T JavaCast(const JavaValue& value) {
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw BridgeError("the Android side gave a value of an unexpected type");
}

/// Nothing for null.
std::optional<std::string> JavaText(const JavaValue& value);

}  // namespace orbis
