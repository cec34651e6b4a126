/*
 * Turns JSON documents into templates, data assets and scenes. `BuildObject` and `Apply` walk the
 * tree, create objects and components and queue an entry for each component; `FillComponents` then
 * reads the queued fields, once the ids and names are known. References in those fields come back
 * through `ReadReference`, which searches the document for "#" and asks the source for "@". The
 * entries point into the JSON, so it must stay unchanged until they are filled. The finished tree
 * leaves the builder only after all reading has succeeded.
 */
#include <charconv>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/document.h"
#include "engine/scene/engine.h"
#include "engine/scene/tree_builder.h"

namespace orbis {
namespace {

/// The member, which must be of the given type; an empty one when it is missing.
const Json& Member(const Json& json, const char* key, Json::value_t type) {
  // Being null, it gives a loop nothing to visit and lets callers test `is_null`. A member written
  // as an explicit `null` does not count as missing: it fails the type check below.
  static const Json kNothing;
  const auto found = json.find(key);
  if (found == json.end()) return kNothing;
  if (found->type() != type) throw Error("\"{}\" must be of type {}", key, Json(type).type_name());
  return *found;
}

/// Builds every object and component first and fills their fields afterwards, so references may point anywhere.
class DocumentReader : public JsonReader {
 public:
  explicit DocumentReader(const DocumentSource& source) : m_Source(source) {}

  TreeBuilder& builder() { return m_Builder; }

  /// Runs `read`, and puts the file and the object that was being read in front of its error.
  template <class Read>
  auto Naming(const Read& read) {
    try {
      return read();
    } catch (const std::exception& error) {
      // Without a current object, as in a data asset, only the file can be named.
      if (!m_Current) throw Error("{}: {}", m_Source.fileName, error.what());
      throw Error("{}: object \"{}\": {}", m_Source.fileName, m_Current->transform().path(), error.what());
    }
  }

  void BuildObject(const Json& json, Transform* parent) {
    if (!json.is_object()) throw Error("an object must be a JSON object");
    const Json& original = Member(json, "template", Json::value_t::string);
    // Without a template the object starts out new; a null `parent` puts it at the top.
    if (original.is_null()) return Apply(json, m_Builder.AddObject(parent));
    const RefBase found = FindAsset(original.get<std::string>(), TypeOf<SceneObject>());
    Apply(json, m_Builder.AddCopy(static_cast<SceneObject&>(*found.object()), parent));
  }

  void FillComponents() {
    for (const Entry& entry : m_Entries) {
      m_Current = entry.object;
      Component& component = *entry.component;
      // An entry without fields is a transform that the document did not list; it is here only for
      // its hook in the second loop.
      if (!entry.fields) continue;
      try {
        ReadFields(*entry.fields, component.type(), &component);
      } catch (const Error& error) {
        // Adds the class, and `Naming` adds the rest, so the message reads: file, object, class,
        // cause.
        throw Error("{}: {}", component.type().shortName(), error.what());
      }
    }
    // A second loop, so that a hook which looks at another component finds its fields already
    // filled.
    for (const Entry& entry : m_Entries) {
      m_Current = entry.object;
      entry.component->type().RunAfterRead(entry.component.get());
    }
    m_Current = nullptr;
    m_Entries.clear();
  }

  // Serves both a whole document and an asset written in place of a reference. In a data asset
  // document there are no objects, so a "#" reference fails there.
  Ref<Asset> ReadAsset(const Json& json, const TypeInfo& wanted) {
    Ref<Asset> asset = CreateAsset(NamedType(json, wanted));
    ReadFields(json, asset->type(), asset.get());
    asset->type().RunAfterRead(asset.get());
    return asset;
  }

 private:
  struct Entry {
    SceneObject* object;
    Ref<Component> component;
    const Json* fields;
  };

  /// Applies what the JSON says to an object that is new or comes from a template.
  void Apply(const Json& json, SceneObject& object) {
    // Set before the checks, so that their errors name this object.
    m_Current = &object;
    // Overrides arrive here without passing through `BuildObject`, so the check is needed again.
    if (!json.is_object()) throw Error("an object must be a JSON object");
    // Ahead of the other fields, so that an error in one of them can name the object.
    if (const Json& name = Member(json, "name", Json::value_t::string); !name.is_null()) object.SetName(name);
    // The listed keys are handled by `BuildObject` or by the steps below. The object's own fields
    // are read at once, not queued like those of components.
    ReadFields(json, object.type(), &object,
               {"id", "template", "overrides", "position", "rotation", "scale", "components", "children"});
    object.type().RunAfterRead(&object);
    if (const Json& id = Member(json, "id", Json::value_t::string); !id.is_null()) {
      // Ids must be unique, but names may repeat: a shared name is an error only when a reference
      // uses it as its label.
      if (!m_ById.emplace(id.get<std::string>(), &object).second) throw Error("two objects have the id {}", id.dump());
    }
    m_ByName.emplace(object.name(), &object);
    ReadPose(json, "position", object.transform(), &Transform::SetLocalPosition);
    ReadPose(json, "rotation", object.transform(), &Transform::SetLocalRotation);
    ReadPose(json, "scale", object.transform(), &Transform::SetLocalScale);
    AddComponents(json, object);

    // Overrides go before this object's own children are built, so a path cannot lead to one of
    // those by mistake.
    for (const auto& change : Member(json, "overrides", Json::value_t::object).items()) {
      Transform* inner = object.transform().Find(change.key());
      if (!inner) throw Error("its template has no object \"{}\"", change.key());
      Apply(change.value(), inner->object());
      // The nested call made the inner object current; without this, a later error would name the
      // wrong one.
      m_Current = &object;
    }
    for (const Json& child : Member(json, "children", Json::value_t::array)) {
      BuildObject(child, &object.transform());
      m_Current = &object;
    }
  }

  void AddComponents(const Json& json, SceneObject& object) {
    // An entry takes the first component of its class that the template or a requirement has put there, if one is left.
    std::vector<Ref<Component>> taken;
    for (const Json& fields : Member(json, "components", Json::value_t::array)) {
      if (!fields.contains("type")) throw Error("a component needs a \"type\"");
      const TypeInfo& type = NamedType(fields, TypeOf<Component>());
      // Looked up afresh for each entry, because `AddComponent` may also have added components
      // that the class requires.
      const auto& present = object.components();
      const auto found = std::find_if(present.begin(), present.end(), [&](Component* component) {
        // The class must match exactly. If a template has two components of a class and the
        // document lists three, the first two entries fill those and the third adds one.
        return &component->type() == &type && std::find(taken.begin(), taken.end(), component) == taken.end();
      });
      taken.emplace_back(found != present.end() ? **found : object.AddComponent(type));
      m_Entries.push_back({&object, taken.back(), &fields});
    }
    // The pose was set directly on the transform, so its after-read hook must run even if no entry
    // names it.
    if (std::find(taken.begin(), taken.end(), &object.transform()) == taken.end()) {
      m_Entries.push_back({&object, object.transform(), nullptr});
    }
  }

  template <class Value>
  void ReadPose(const Json& json, const char* key, Transform& transform, void (Transform::*set)(Value)) {
    // A missing key keeps the pose that the template or a new object has.
    if (!json.contains(key)) return;
    Value value;
    Read(json[key], ViewOf(value));
    (transform.*set)(value);
  }

  RefBase ReadReference(const Json& json, const TypeInfo& wanted) override {
    if (json.is_object()) return ReadAsset(json, wanted);
    if (!json.is_string()) throw Error("expected a reference to a {}", wanted.name);
    const auto& text = json.get_ref<const std::string&>();
    return text.starts_with('#') ? FindLocal(text, wanted) : FindAsset(text, wanted);
  }

  RefBase FindAsset(std::string_view reference, const TypeInfo& wanted) const {
    if (!reference.starts_with('@')) throw Error("the reference \"{}\" must begin with \"#\" or \"@\"", reference);
    // A source without a `findAsset` function is treated like one that finds nothing.
    const Ref<Object> asset = m_Source.findAsset ? m_Source.findAsset(reference.substr(1), wanted) : nullptr;
    if (!asset) throw Error("there is no asset \"{}\"", reference);
    // The source may answer with a whole template where one of its components is wanted, or the
    // reverse; the facet is the part of the wanted class.
    Object* facet = asset->FindFacet(wanted);
    if (!facet) throw Error("\"{}\" is no {}", reference, wanted.name);
    return RefBase(facet);
  }

  /// "#label/path/below:Class:index", of which everything after the "#" may be left out.
  RefBase FindLocal(std::string_view reference, const TypeInfo& wanted) const {
    // "#Arm/Hand:Light:1" splits into "Arm/Hand", "Light" and "1": the object labelled "Arm", its
    // descendant "Hand", and there the second facet that is a `Light`.
    const std::vector<std::string_view> pieces = Split(reference.substr(1), ':');
    const size_t slash = pieces[0].find('/');
    SceneObject* object = FindLabelled(pieces[0].substr(0, slash));
    if (object && slash != std::string_view::npos) {
      const Transform* below = object->transform().Find(pieces[0].substr(slash + 1));
      object = below ? &below->object() : nullptr;
    }
    if (!object) throw Error("there is no object \"{}\"", reference);

    // An unknown class gives null, which matches no facet and so ends in the error below.
    const TypeInfo* type = pieces.size() > 1 ? TypeRegistry::global().Find(pieces[1]) : &wanted;
    int skip = 0;
    // Text that is not a number leaves `skip` at 0, which means the first match.
    if (pieces.size() > 2) std::from_chars(pieces[2].data(), pieces[2].data() + pieces[2].size(), skip);
    for (Object* facet : object->Facets()) {
      // `skip` is counted down only for facets that pass both class tests, so the index ignores
      // the others.
      if (type && facet->type().IsA(*type) && facet->type().IsA(wanted) && skip-- == 0) return RefBase(facet);
    }
    throw Error("\"{}\" is no {}", reference, wanted.name);
  }

  SceneObject* FindLabelled(std::string_view label) const {
    // A bare "#", or one followed directly by a slash, starts at the object being read.
    if (label.empty()) return m_Current;
    // Ids win over names, so an id settles which of several objects with one name is meant.
    if (const auto found = m_ById.find(label); found != m_ById.end()) return found->second;
    if (m_ByName.count(label) > 1)
      throw Error("several objects are named \"{}\"; give the one that is meant an id", label);
    const auto found = m_ByName.find(label);
    return found == m_ByName.end() ? nullptr : found->second;
  }

  const DocumentSource& m_Source;
  TreeBuilder m_Builder;
  std::vector<Entry> m_Entries;
  std::map<std::string, SceneObject*, std::less<>> m_ById;
  std::multimap<std::string, SceneObject*, std::less<>> m_ByName;
  SceneObject* m_Current = nullptr;
};

}  // namespace

DocumentKind KindOf(const Json& document) {
  // "type" is tested first, so a document that has both keys counts as a data asset.
  if (document.contains("type")) return DocumentKind::DataAsset;
  return document.contains("objects") ? DocumentKind::Scene : DocumentKind::Template;
}

Ref<SceneObject> ReadTemplate(const Json& document, const DocumentSource& source) {
  DocumentReader reader(source);
  reader.Naming([&] {
    reader.BuildObject(document, nullptr);
    reader.FillComponents();
  });
  // Reached only if nothing threw; otherwise the tree is never taken from the builder.
  return reader.builder().KeepAsTemplate();
}

Ref<Asset> ReadDataAsset(const Json& document, const DocumentSource& source) {
  DocumentReader reader(source);
  return reader.Naming([&] {
    if (KindOf(document) != DocumentKind::DataAsset) throw Error("a data asset needs a \"type\"");
    return reader.ReadAsset(document, TypeOf<Asset>());
  });
}

Scene& ReadScene(const Json& document, const DocumentSource& source, std::string name, LoadSceneMode mode) {
  DocumentReader reader(source);
  reader.Naming([&] {
    if (KindOf(document) != DocumentKind::Scene || document.size() != 1) throw Error("a scene has just \"objects\"");
    for (const Json& object : Member(document, "objects", Json::value_t::array)) reader.BuildObject(object, nullptr);
    reader.FillComponents();
  });
  // Opened after `Naming` has returned, so a faulty document leaves the loaded scenes alone.
  Scene& scene = Engine::current().scenes().Open(std::move(name), mode);
  // What the old scenes' objects did as they went may have replaced this one already.
  if (scene.isLoaded()) reader.builder().Release(scene);
  // May already be unloaded, in which case no objects were released into it.
  return scene;
}

}  // namespace orbis
