#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/error.h"
#include "engine/scene/document.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

class DocumentWriter : public JsonWriter {
 public:
  explicit DocumentWriter(const AssetPathOf& pathOf) : m_PathOf(pathOf) {}

  Json WriteTree(const SceneObject& root) {
    m_Root = &root;
    // Only objects that are referred to get an id, and the first round is what finds them.
    WriteObject(root);
    return WriteObject(root);
  }

 private:
  Json WriteObject(const SceneObject& object) {
    Json json{{"name", Write(ViewOf(object.name()))}};
    if (const auto id = m_Ids.find(&object); id != m_Ids.end()) json["id"] = id->second;
    if (!object.activeSelf()) json["active"] = false;
    if (object.layer() != 0) json["layer"] = object.layer();
    if (!object.tag().empty()) json["tag"] = Write(ViewOf(object.tag()));
    for (const Component* component : object.components()) {
      if (!component->type().createObject) throw Error("\"{}\" has a component that is not described", object.name());
      Json fields = WriteFields(component->type(), component, true);
      const bool saysNothing = fields.size() == 1 && &component->type() == &TypeOf<Transform>();
      if (!saysNothing) json["components"].push_back(std::move(fields));
    }
    for (const Transform* child : object.transform().children())
      json["children"].push_back(WriteObject(child->object()));
    return json;
  }

  Json WriteReference(Object& object, const TypeInfo& declared) override {
    auto* const owner = static_cast<SceneObject*>(object.FindFacet(TypeOf<SceneObject>()));
    if (owner && m_Root && owner->transform().IsChildOf(m_Root->transform()))
      return LocalName(*owner, object, declared);
    if (const std::string path = m_PathOf ? m_PathOf(owner ? *owner : object) : ""; !path.empty()) return "@" + path;
    return owner ? Json() : WriteFields(object.type(), &object, true);
  }

  std::string LocalName(SceneObject& owner, const Object& object, const TypeInfo& declared) {
    const std::string& id = m_Ids.emplace(&owner, std::to_string(m_Ids.size() + 1)).first->second;
    if (owner.FindFacet(declared) == &object) return "#" + id;
    const std::vector<Object*> facets = owner.Facets();
    const auto before = std::count_if(facets.begin(), std::find(facets.begin(), facets.end(), &object),
                                      [&](const Object* facet) { return facet->type().IsA(object.type()); });
    return fmt::format("#{}:{}:{}", id, object.type().name, before);
  }

  const AssetPathOf& m_PathOf;
  const SceneObject* m_Root = nullptr;
  std::map<const SceneObject*, std::string> m_Ids;
};

}  // namespace

Json WriteTemplate(const SceneObject& root, const AssetPathOf& pathOf) {
  return DocumentWriter(pathOf).WriteTree(root);
}

Json WriteDataAsset(const Asset& asset, const AssetPathOf& pathOf) {
  return DocumentWriter(pathOf).WriteFields(asset.type(), &asset, true);
}

}  // namespace orbis
