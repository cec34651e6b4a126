#pragma once

#include <any>
#include <map>
#include <string>

#include "engine/base/error.h"
#include "engine/scene/component.h"

namespace orbis {

/// Values of any type that code attaches to a scene object.
class DataDictBehaviour : public Component {
 public:
  /// Throws for a key that is taken.
  void Add(const std::string& key, std::any value) {
    if (!m_DataDict.try_emplace(key, std::move(value)).second) throw Error("the key \"{}\" is taken", key);
  }

  /// `defaultValue` for an unknown key, and an empty `T` for an empty value. Throws for a value of another type.
  template <class T>
  T Get(const std::string& key, T defaultValue = {}) const {
    const auto found = m_DataDict.find(key);
    if (found == m_DataDict.end()) return defaultValue;
    if (!found->second.has_value()) return {};
    if (const T* value = std::any_cast<T>(&found->second)) return *value;
    throw Error("the value of \"{}\" is of another type", key);
  }

 private:
  std::map<std::string, std::any> m_DataDict;
};

}  // namespace orbis
