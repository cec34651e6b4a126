#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas/rect_transform.h"

namespace orbis {

/// The holder of one item that a virtual list or grid view shows. A view adds one to each copy of a template that lacks
/// it, and keeps the copy for another index of the same template once it scrolls out of sight.
class VirtualItem : public Component {
 public:
  static void Describe(TypeBuilder<VirtualItem>& type);

  RectTransform& rectTransform() const { return *RectTransform::Of(&transform()); }

  /// From 0, while the item is shown; -1 in the pool.
  int itemIndex = -1;
  /// Of the grid view; -1 in a list.
  int row = -1;
  int column = -1;
  /// The name of the template it was copied from.
  std::string templateName;
  /// False on a new holder: whoever fills it sets this once it has been made ready for the first time.
  bool isInitHandlerCalled = false;
};

/// The templates of a view and the copies of them that are out of sight, by the template's name.
class ItemPool {
 public:
  /// Templates are kept inactive. Names are compared exactly.
  void SetTemplates(std::vector<Ref<SceneObject>> templates);

  /// A copy of the named template under `parent`, active, from the pool when there is one there. Null and an error in
  /// the console for a name without a template.
  VirtualItem* Take(std::string_view name, RectTransform& parent);
  /// Hides it until it is taken again; an item given back twice is kept once.
  void Give(VirtualItem& item);
  /// How many copies have been made since the templates were set.
  int created() const { return m_Created; }

 private:
  struct Kind {
    Ref<SceneObject> source;
    std::vector<Ref<VirtualItem>> free;
  };

  std::vector<Kind> m_Kinds;
  int m_Created = 0;
};

}  // namespace orbis
