#pragma once

#include <optional>

#include "engine/assets/content_request.h"

namespace orbis {

/// The assets that are built into the game, named by their paths below Assets/Resources without the extension.
class Resources {
 public:
  static void Describe(TypeBuilder<Resources>& type);

  /// Null when there is no such asset or it has nothing of the wanted type.
  static Ref<Object> Load(std::string_view name, const TypeInfo& wanted = TypeOf<Object>());
  template <class T>
  static Ref<T> Load(std::string_view name) {
    return Load(name, TypeOf<T>()).template As<T>();
  }
  /// The text of a file without making an asset of it, from any thread; empty if there is no such file.
  static std::optional<std::string> ReadText(std::string_view name);

  // These two hold for the assets of bundles as well.
  /// Stops keeping the asset, which then lives only while something uses it. Null is passed over.
  static void UnloadAsset(Ref<Object> asset);
  /// Frees, over the next frames, every loaded asset that nothing uses.
  static std::shared_ptr<AsyncOperation> UnloadUnusedAssets();
};

}  // namespace orbis
