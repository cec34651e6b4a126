#include "battle/timeline/references/node_path.h"

namespace orbis {

void NodePathDict::SetResolver(PropertyTablePtr table) {
  m_PropertyTable = std::move(table);
  for (const Entry& path : *this) {
    if (path.second) path.second->SetResolver(m_PropertyTable);
  }
}

void NodePathDict::SetPath(const std::string& name, std::shared_ptr<ReferenceTransformList> list) {
  if (!list) throw Error("the path \"{}\" needs a list", name);
  list->SetResolver(m_PropertyTable);
  Add(name, std::move(list));
}

void NodePathMapBehaviour::Describe(TypeBuilder<NodePathMapBehaviour>& type) {
  type.Stored("_PathDict", &NodePathMapBehaviour::m_PathDict)
      .Stored("_PropertyTable", &NodePathMapBehaviour::m_PropertyTable)
      .Method("SetupPropertyTable", &NodePathMapBehaviour::SetupPropertyTable);
}

void NodePathBehaviour::Describe(TypeBuilder<NodePathBehaviour>& type) {
  type.Stored("_NodeMapBehavior", &NodePathBehaviour::nodeMapBehavior)
      .Stored("_PathName", &NodePathBehaviour::pathName);
}

}  // namespace orbis
