#include "battle/timeline/references/reference_data_tree.h"

namespace orbis {

void ReferenceDataTreeBase::Describe(TypeBuilder<ReferenceDataTreeBase>& type) {
  type.Method("GetReferenceValue", &ReferenceDataTreeBase::GetReferenceValue)
      .Method("SetReferenceValue", &ReferenceDataTreeBase::SetReferenceValue)
      .Method("SetReferenceObject", &ReferenceDataTreeBase::SetReferenceObject)
      .Method("RemoveObject", &ReferenceDataTreeBase::RemoveObject)
      .Method("RemoveID", &ReferenceDataTreeBase::RemoveID)
      .Method("GetReferenceID", &ReferenceDataTreeBase::GetReferenceID);
}

void ReferenceDataTree::Describe(TypeBuilder<ReferenceDataTree>& type) {
  type.Stored("_refDataDict", &ReferenceDataTree::m_RefDataDict)
      .ReadOnly("refDataDict", &ReferenceDataTree::refDataDict)
      .Static("NewGuide", &ReferenceDataTree::NewGuide);
}

Ref<Object> ReferenceDataTree::GetReferenceValue(const std::string& name, const TypeInfo& kind) const {
  const Ref<Object> object = m_RefDataDict.TryGetValue(name).value_or(nullptr);
  return object && object->type().IsA(kind) ? object : nullptr;
}

std::string ReferenceDataTree::SetReferenceValue(Ref<Object> object) {
  if (const auto known = GetReferenceID(object)) return *known;
  const std::string name = NewGuide();
  m_RefDataDict.Add(name, std::move(object));
  return name;
}

void ReferenceDataTree::RemoveObject(Ref<Object> object) {
  if (const auto name = GetReferenceID(object)) RemoveID(*name);
}

void ReferenceDataTreeVirtualNode::Describe(TypeBuilder<ReferenceDataTreeVirtualNode>& type) {
  type.Stored("_dataRealTree", &ReferenceDataTreeVirtualNode::dataRealTree)
      .Property("dataRealTree", &ReferenceDataTreeVirtualNode::dataRealTree);
}

Ref<Object> ReferenceDataTreeVirtualNode::GetReferenceValue(const std::string& name, const TypeInfo& kind) const {
  return dataRealTree ? dataRealTree->GetReferenceValue(name, kind) : nullptr;
}

std::string ReferenceDataTreeVirtualNode::SetReferenceValue(Ref<Object> object) {
  return dataRealTree ? dataRealTree->SetReferenceValue(std::move(object)) : "";
}

void ReferenceDataTreeVirtualNode::RemoveObject(Ref<Object> object) {
  if (dataRealTree) dataRealTree->RemoveObject(std::move(object));
}

void ReferenceDataTreeVirtualNode::RemoveID(const std::string& name) {
  if (dataRealTree) dataRealTree->RemoveID(name);
}

std::optional<std::string> ReferenceDataTreeVirtualNode::GetReferenceID(Ref<Object> object) const {
  return dataRealTree ? dataRealTree->GetReferenceID(std::move(object)) : "";
}

}  // namespace orbis
