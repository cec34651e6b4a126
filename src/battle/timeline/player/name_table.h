#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/error.h"
#include "engine/reflect/ref.h"

namespace orbis {

/// Objects by name. Content holds such a table as two parallel lists.
template <class T>
using NameTable = std::map<std::string, Ref<T>, std::less<>>;

/// Null for a key that the map lacks.
template <class Map, class Key>
typename Map::mapped_type EntryOrNull(const Map& map, const Key& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

/// Of two equal names the later wins.
template <class T>
NameTable<T> TableFromLists(const std::vector<std::string>& names, const std::vector<Ref<T>>& objects) {
  if (names.size() != objects.size()) throw Error("{} names have {} objects", names.size(), objects.size());
  NameTable<T> table;
  for (size_t place = 0; place < names.size(); ++place) table[names[place]] = objects[place];
  return table;
}

template <class T>
void TableToLists(const NameTable<T>& table, std::vector<std::string>& names, std::vector<Ref<T>>& objects) {
  names.clear();
  objects.clear();
  for (const auto& entry : table) {
    names.push_back(entry.first);
    objects.push_back(entry.second);
  }
}

}  // namespace orbis
