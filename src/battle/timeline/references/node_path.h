#pragma once

#include "battle/timeline/references/reference_data_list.h"
#include "engine/scene/transform.h"

namespace orbis {

/// Lists of nodes by name, which share one property table.
class NodePathDict : public SerializableDict<std::shared_ptr<ReferenceTransformList>> {
 public:
  const PropertyTablePtr& GetResolver() const { return m_PropertyTable; }
  /// Resolves every list against it.
  void SetResolver(PropertyTablePtr table);
  /// Resolves the list against the shared table.
  void SetPath(const std::string& name, std::shared_ptr<ReferenceTransformList> list);

 private:
  PropertyTablePtr m_PropertyTable;
};

/// Owns a map of paths and the table that their nodes are stored in.
class NodePathMapBehaviour : public Component {
 public:
  static void Describe(TypeBuilder<NodePathMapBehaviour>& type);

  NodePathDict& pathDict() { return m_PathDict; }
  void SetupPropertyTable() { m_PathDict.SetResolver(m_PropertyTable); }

 private:
  void Awake() override { SetupPropertyTable(); }

  NodePathDict m_PathDict;
  PropertyTablePtr m_PropertyTable = std::make_shared<ExposedPropertyTable>();
};

/// Names one path of a map.
class NodePathBehaviour : public Component {
 public:
  static void Describe(TypeBuilder<NodePathBehaviour>& type);

  Ref<NodePathMapBehaviour> nodeMapBehavior;
  std::string pathName;
};

}  // namespace orbis
