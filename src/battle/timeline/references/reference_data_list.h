#pragma once

#include "battle/timeline/references/exposed_property_table.h"
#include "battle/timeline/references/reference_name.h"

namespace orbis {

class Transform;

/// The side of a reference list that is stored: the names, and the table in which they are looked up.
class ReferenceDataListBase {
 public:
  static void Describe(TypeBuilder<ReferenceDataListBase>& type) {
    type.Stored("_RefNames", &ReferenceDataListBase::m_RefNames).NotExported();
  }

  const std::vector<std::string>& refNames() const { return m_RefNames; }
  const PropertyTablePtr& PropertyTable() const { return m_PropertyTable; }

  /// The object's name in the table, or else a new one; the table is not changed.
  std::string GetReferenceName(const Ref<Object>& object) const {
    const auto known = m_PropertyTable ? m_PropertyTable->GetReferenceKey(object) : std::nullopt;
    return known ? *known : NewReferenceName();
  }

 protected:
  /// The object's name, which is put into the table if it is new.
  std::string Register(const Ref<Object>& object) {
    const std::string name = GetReferenceName(object);
    m_PropertyTable->SetReferenceValue(name, object);
    return name;
  }

  std::vector<std::string> m_RefNames;
  PropertyTablePtr m_PropertyTable;
};

/// A list of objects that is stored as their names. It has objects only once it has been resolved, and takes new ones
/// only while it has a table, which a copy shares. An index out of range throws.
template <class T>
class ReferenceDataList : public ReferenceDataListBase {
 public:
  auto begin() const { return m_Objects.cbegin(); }
  auto end() const { return m_Objects.cend(); }
  int Count() const { return static_cast<int>(m_Objects.size()); }
  bool IsReadOnly() const { return false; }
  const Ref<T>& operator[](int index) const { return m_Objects[Checked(index, Count())]; }
  bool Contains(const Ref<T>& object) const { return IndexOf(object) >= 0; }

  /// -1 for an object that it lacks.
  int IndexOf(const Ref<T>& object) const {
    const auto found = std::find(begin(), end(), object);
    return found == end() ? -1 : static_cast<int>(found - begin());
  }

  void CopyTo(std::span<Ref<T>> objects, int index) const {
    std::copy(begin(), end(), objects.begin() + Checked(index, std::ssize(objects) - Count() + 1));
  }

  void Add(const Ref<T>& object) {
    if (!m_PropertyTable) return;
    m_RefNames.push_back(Register(object));
    m_Objects.push_back(object);
  }

  /// Without a table, the name stays that of the object before.
  void Set(int index, const Ref<T>& object) {
    m_Objects[Checked(index, Count())] = object;
    if (m_PropertyTable) m_RefNames[index] = Register(object);
  }

  void Insert(int index, const Ref<T>& object) {
    if (!m_PropertyTable) return;
    m_Objects.insert(m_Objects.begin() + Checked(index, Count() + 1), object);
    m_RefNames.insert(m_RefNames.begin() + index, Register(object));
  }

  bool Remove(const Ref<T>& object) {
    const int index = IndexOf(object);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }

  void RemoveAt(int index) {
    m_Objects.erase(m_Objects.begin() + Checked(index, Count()));
    m_RefNames.erase(m_RefNames.begin() + index);
  }

  void Exchange(int from, int to) {
    std::swap(m_Objects[Checked(from, Count())], m_Objects[Checked(to, Count())]);
    std::swap(m_RefNames[from], m_RefNames[to]);
  }

  /// The table keeps its entries.
  void Clear() {
    m_Objects.clear();
    m_RefNames.clear();
  }

  void SetResolver(PropertyTablePtr table) {
    m_PropertyTable = std::move(table);
    Resolve();
  }

  void Resolve() { Resolve(m_PropertyTable.get()); }

  /// An object of another kind becomes null. Throws at a name that the resolver lacks, keeping the objects before it.
  void Resolve(const IExposedPropertyTable* resolver) {
    if (!resolver) return;
    m_Objects.clear();
    for (const std::string& name : m_RefNames) {
      bool valid = false;
      const Ref<Object> object = resolver->GetReferenceValue(name, valid);
      if (!valid) throw Error("Can not find reference id {}", name);
      m_Objects.push_back(object.As<T>());
    }
  }

 private:
  static int Checked(int index, ptrdiff_t limit) {
    if (index < 0 || index >= limit) throw Error("the index {} is out of range", index);
    return index;
  }

  /// Never more than there are names.
  std::vector<Ref<T>> m_Objects;
};

using ReferenceTransformList = ReferenceDataList<Transform>;

}  // namespace orbis
