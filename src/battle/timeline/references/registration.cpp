#include "battle/timeline/references/registration.h"

#include "battle/timeline/references/node_path.h"
#include "battle/timeline/references/reference_data.h"
#include "battle/timeline/references/text_serializers.h"

namespace orbis {

void RegisterReferenceDataTypes(TypeRegistry& types) {
  ReferenceDataDict::DescribeLists(types.Add<ReferenceDataDict>("ReferenceDataDict"));
  ExposedPropertyTable::DescribeLists(types.Add<ExposedPropertyTable>("ExposedPropertyTable"));
  NodePathDict::DescribeLists(types.Add<NodePathDict>("NodePathDict"));

  types.Add<ReferenceDataBase>("ReferenceDataBase");
  types.Add<ReferenceAnimator, ReferenceDataBase>("ReferenceAnimator").NotExported();
  types.Add<ReferenceObject, ReferenceDataBase>("ReferenceObject").NotExported();
  types.Add<ReferenceTransform, ReferenceDataBase>("ReferenceTransform").NotExported();
  types.Add<ReferenceDataListBase>("ReferenceDataListBase");
  types.Add<ReferenceTransformList, ReferenceDataListBase>("ReferenceTransformList").NotExported();
  types.Add<SerializationData>("SerializationData");

  types.Add<ReferenceDataTreeBase, Component>("ReferenceDataTreeBase");
  types.Add<ReferenceDataTree, ReferenceDataTreeBase>("ReferenceDataTree");
  types.Add<ReferenceDataTreeVirtualNode, ReferenceDataTreeBase>("ReferenceDataTreeVirtualNode");
  types.Add<NodePathMapBehaviour, Component>("NodePathMapBehaviour");
  types.Add<NodePathBehaviour, Component>("NodePathBehaviour");
}

}  // namespace orbis
