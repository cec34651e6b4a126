#pragma once

#include <fmt/format.h>

#include <functional>
#include <map>
#include <memory>

#include "engine/base/console.h"
#include "engine/scene/services.h"

namespace orbis {

/// Makes products by key; the running engine has one registry for each pair of types.
template <class Key, class Product>
class InstanceCreator {
 public:
  using Creator = std::function<std::shared_ptr<Product>()>;

  /// Replaces an earlier creator.
  static void Register(const Key& key, Creator creator) { Creators()[key] = std::move(creator); }

  /// Null, and logged, for an unknown key.
  static std::shared_ptr<Product> Create(const Key& key) {
    const auto found = Creators().find(key);
    if (found != Creators().end()) return Creator(found->second)();
    Console::Error(fmt::format("can not find creator {}", key));
    return nullptr;
  }

  template <class T>
  static std::shared_ptr<Product> NewInstance() {
    return std::make_shared<T>();
  }

 private:
  struct Registry {
    std::map<Key, Creator> creators;
  };

  static std::map<Key, Creator>& Creators() { return Service<Registry>().creators; }
};

}  // namespace orbis
