#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/reflect/type_builder.h"

namespace orbis {

/// A dictionary, in the order of addition, that is stored as two parallel lists. Its keys are texts or property names,
/// which are texts too.
template <class Value>
class SerializableDict {
 public:
  using Entry = std::pair<std::string, Value>;

  /// Also describes the classes that derive from it.
  template <class Self>
  static void DescribeLists(TypeBuilder<Self> type) {
    type.Stored("_Keys", &SerializableDict::m_Keys)
        .Stored("_Values", &SerializableDict::m_Values)
        .BeforeWrite(&SerializableDict::RefreshLists)
        .AfterRead(&SerializableDict::RefreshDict)
        .NotExported();
    // Scripts only read one; what changes it goes through its owner.
    type.ReadOnly("Count", &SerializableDict::Count)
        .ReadOnly("Keys", &SerializableDict::Keys)
        .ReadOnly("Values", &SerializableDict::Values)
        .Method("ContainsKey", &SerializableDict::ContainsKey)
        .Method("ContainsValue", &SerializableDict::ContainsValue)
        .Method("TryGetValue", &SerializableDict::TryGetValue)
        .Method("TryGetKey", &SerializableDict::TryGetKey);
  }

  // The live dictionary.
  auto begin() const { return m_Entries.cbegin(); }
  auto end() const { return m_Entries.cend(); }
  size_t Count() const { return m_Entries.size(); }
  bool IsReadOnly() const { return false; }
  std::vector<std::string> Keys() const { return Column(&Entry::first); }
  std::vector<Value> Values() const { return Column(&Entry::second); }
  void CopyTo(std::span<Entry> entries, size_t index) const {
    if (index > entries.size() || Count() > entries.size() - index) throw Error("the entries do not fit");
    std::copy(begin(), end(), entries.begin() + index);
  }

  bool ContainsKey(const std::string& key) const { return m_Places.contains(key); }
  bool ContainsValue(const Value& value) const { return TryGetKey(value).has_value(); }
  bool Contains(const Entry& entry) const { return TryGetValue(entry.first) == std::optional(entry.second); }

  /// Throws for a key that it lacks.
  const Value& operator[](const std::string& key) const {
    if (!ContainsKey(key)) throw Error("the dictionary has no key \"{}\"", key);
    return m_Entries[m_Places.at(key)].second;
  }

  std::optional<Value> TryGetValue(const std::string& key) const {
    return ContainsKey(key) ? std::optional((*this)[key]) : std::nullopt;
  }

  /// The first key that holds the value.
  std::optional<std::string> TryGetKey(const Value& value) const {
    const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.second == value; });
    return found == end() ? std::nullopt : std::optional(found->first);
  }

  /// Replaces the value of a key that it has.
  void Add(const std::string& key, Value value) {
    const auto placed = m_Places.emplace(key, m_Entries.size());
    if (placed.second) m_Entries.emplace_back(key, Value());
    m_Entries[placed.first->second].second = std::move(value);
  }

  /// Throws for a key that it has.
  void Add(const Entry& entry) {
    if (ContainsKey(entry.first)) throw Error("the dictionary has the key \"{}\" already", entry.first);
    Add(entry.first, entry.second);
  }

  bool Remove(const std::string& key) {
    const auto removed = m_Places.extract(key);
    if (!removed) return false;
    m_Entries.erase(m_Entries.begin() + removed.mapped());
    for (size_t place = removed.mapped(); place < m_Entries.size(); ++place) m_Places[m_Entries[place].first] = place;
    return true;
  }

  bool Remove(const Entry& entry) { return Contains(entry) && Remove(entry.first); }

  /// Empties the stored lists too.
  void Clear() {
    m_Keys.clear();
    m_Values.clear();
    RefreshDict();
  }

  // The stored lists alone: the dictionary sees a change at `RefreshDict`, and saving overwrites it.
  Value GetValue(const std::string& key) const {
    const size_t place = PlaceInLists(key);
    return place < m_Keys.size() ? m_Values[place] : Value();
  }

  void SetValue(const std::string& key, Value value) {
    const size_t place = PlaceInLists(key);
    if (place == m_Keys.size()) m_Keys.push_back(key);
    m_Values.resize(m_Keys.size());
    m_Values[place] = std::move(value);
  }

  void DelValue(const std::string& key) {
    const size_t place = PlaceInLists(key);
    if (place == m_Keys.size()) return;
    m_Keys.erase(m_Keys.begin() + place);
    m_Values.erase(m_Values.begin() + place);
  }

  /// Fills the dictionary from the lists; of two equal keys the later wins.
  void RefreshDict() {
    if (m_Keys.size() != m_Values.size()) throw Error("{} keys have {} values", m_Keys.size(), m_Values.size());
    m_Entries.clear();
    m_Places.clear();
    for (size_t place = 0; place < m_Keys.size(); ++place) Add(m_Keys[place], m_Values[place]);
  }

 private:
  template <class Part>
  std::vector<Part> Column(Part Entry::*part) const {
    std::vector<Part> column;
    for (const Entry& entry : m_Entries) column.push_back(entry.*part);
    return column;
  }

  size_t PlaceInLists(const std::string& key) const {
    return std::find(m_Keys.begin(), m_Keys.end(), key) - m_Keys.begin();
  }

  void RefreshLists() {
    m_Keys = Keys();
    m_Values = Values();
  }

  std::vector<std::string> m_Keys;
  std::vector<Value> m_Values;
  std::vector<Entry> m_Entries;
  std::unordered_map<std::string, size_t> m_Places;
};

}  // namespace orbis
