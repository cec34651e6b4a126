/*
 * Builds a small set of asset bundles, starts the bundle manager on them and gives tests the Lua
 * global `Content` to load through. Dependencies between bundles come from the "@bundle/Asset"
 * references inside the assets.
 */
#pragma once

#include "core/content/asset_bundle_manager.h"
#include "engine/assets/libraries.h"
#include "support/content_test.h"

namespace orbis {

/// A started game in which "units" depends on "gear", and that on "base".
class BundledGame : public ContentTest {
 protected:
  // Assets must be written before the manager starts; a test that adds its own calls
  // StartBundleManager again.
  BundledGame() {
    WriteAsset("Resources/TomlGameConfig.toml", "VersionCode = '1.2.10'\nIsEnableLog = true");
    WriteAsset("Bundles/base/Dot.json", "{}");
    WriteAsset("Bundles/base/Words.txt", "shipped");
    WriteAsset("Bundles/base/Data.json", R"({"type": "ScriptableObject"})");
    WriteAsset("Bundles/gear/Sword.json", R"({"children": [{"template": "@base/Dot"}]})");
    WriteAsset("Bundles/units/Hero.json", R"({"name": "Hero", "position": [1, 2, 3], "scale": [2, 2, 2],
                                              "children": [{"template": "@gear/Sword"}]})");
    WriteAsset("Bundles/levels/camp/Camp.json", R"({"objects": [{"template": "@units/Hero"}]})");
    StartBundleManager();
    Lua("Content = Game.ResourceController");
  }

  /// Without the manifest's.
  static std::vector<std::string> OpenNames() {
    std::vector<std::string> names;
    for (const auto& bundle : Service<Libraries>().Bundles()) names.push_back(bundle->name());
    std::erase(names, "Bundles");
    return names;
  }

  // Polls the Lua global `request`, so a script has to assign its table to that name and not to a
  // local.
  void AwaitRequest() {
    StepUntil([&] { return Lua<bool>("return request.finished == true"); });
  }
};

}  // namespace orbis
