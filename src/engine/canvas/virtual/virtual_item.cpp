/*
 * Keeps hidden copies of item templates so that scrolling can reuse them. Take hands out a waiting
 * copy or instantiates a new one, and Give switches an item off and files it under its
 * templateName, which Take wrote when the copy was made. SetTemplates swaps the set of templates
 * and carries over the copies of those that remain. Items in use are not tracked here, so each
 * must come back through Give to be reused.
 */
#include "engine/canvas/virtual/virtual_item.h"

#include "engine/base/console.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void VirtualItem::Describe(TypeBuilder<VirtualItem>& type) {
  type.ReadOnly("itemIndex", &VirtualItem::itemIndex)
      .ReadOnly("row", &VirtualItem::row)
      .ReadOnly("column", &VirtualItem::column)
      .ReadOnly("templateName", &VirtualItem::templateName)
      .Property("isInitHandlerCalled", &VirtualItem::isInitHandlerCalled);
}

void ItemPool::SetTemplates(std::vector<Ref<SceneObject>> templates) {
  std::vector<Kind> kinds;
  for (Ref<SceneObject>& source : templates) {
    // The views place their items by their rectangles.
    if (!source || !RectTransform::Of(&source->transform())) continue;
    source->SetActive(false);
    const auto kept =
        std::find_if(m_Kinds.begin(), m_Kinds.end(), [&](const Kind& kind) { return kind.source == source; });
    // A template that was there before keeps its waiting copies; they are moved out of the old
    // entry, which matters for the loop below.
    kinds.push_back(
        {std::move(source), kept != m_Kinds.end() ? std::move(kept->free) : std::vector<Ref<VirtualItem>>()});
  }
  // The old entries of kept templates have been emptied, so only copies of templates that are gone
  // are destroyed.
  for (const Kind& dropped : std::exchange(m_Kinds, std::move(kinds))) {
    for (const Ref<VirtualItem>& item : dropped.free) {
      if (item) Destroy(Ref<Object>(&item->object()));
    }
  }
}

VirtualItem* ItemPool::Take(std::string_view name, RectTransform& parent) {
  // When two templates share a name, the first one is used.
  const auto kind = std::find_if(m_Kinds.begin(), m_Kinds.end(),
                                 [&](const Kind& each) { return each.source && each.source->name() == name; });
  if (kind == m_Kinds.end()) {
    Console::Error(fmt::format("{}: there is no item template named \"{}\"", parent.name(), name));
    return nullptr;
  }
  while (!kind->free.empty()) {
    Ref<VirtualItem> item = std::move(kind->free.back());
    // The entry leaves the pool before it is checked, so copies that are destroyed or have moved
    // to another parent are dropped for good and the loop ends.
    kind->free.pop_back();
    // A script may have destroyed an item while it waited.
    if (!item || item->transform().parent() != &parent) continue;
    item->object().SetActive(true);
    return item.get();
  }
  SceneObject& copy = Instantiate(*kind->source, &parent);
  ++m_Created;
  auto* item = copy.GetComponent<VirtualItem>();
  if (!item) item = &copy.AddComponent<VirtualItem>();
  item->templateName = kind->source->name();
  // Templates are kept inactive, so a copy has to be switched on.
  copy.SetActive(true);
  return item;
}

void ItemPool::Give(VirtualItem& item) {
  // The indices are cleared first, so a pooled item no longer claims a place in the view.
  item.itemIndex = item.row = item.column = -1;
  for (Kind& kind : m_Kinds) {
    if (!kind.source || kind.source->name() != item.templateName) continue;
    // A second entry for one item would let Take hand it out for two indices at once.
    for (const Ref<VirtualItem>& free : kind.free) {
      if (free == &item) return;
    }
    item.object().SetActive(false);
    kind.free.emplace_back(&item);
    return;
  }
  // Its template is no longer one of the view's.
  Destroy(Ref<Object>(&item.object()));
}

}  // namespace orbis
