/*
 * Checks whether bundles are read from the installed update folder or from those shipped with the
 * application. The fixture puts a "base" with other words into the update folder, so the text that
 * loads tells which copy was chosen. The choice depends on an installed version file compared with
 * the application's version.
 */
#include "core/content/resource_manager.h"

#include "bundled_game.h"
#include "core/content/resource_controller.h"
#include "engine/assets/zip.h"

namespace orbis {
namespace {

class BundleLocation : public BundledGame {
 protected:
  BundleLocation() { Install("base", WriteZip({{"Words.txt", "installed"}}, Compression::Stored)); }

  void Install(const std::string& file, std::string_view bytes) {
    folder.Write("Persistent/update/bundles/" + file, bytes);
  }

  std::optional<std::string> WordsAfterRestart() {
    // The verdict is kept between starts, so it has to be cleared for the version file to be read
    // again.
    ResourceManager::Required().SetToUnchecked();
    StartBundleManager();
    return ResourceController::LoadText("base", "Words");
  }
};

TEST_F(BundleLocation, PrefersInstalledBundlesUnlessTheApplicationIsNewer) {
  EXPECT_EQ(WordsAfterRestart(), "installed");
  // The application's version is 1.2.10.
  const std::pair<const char*, const char*> kCases[] = {
      {"1.2.9", "shipped"},  {"1.2.10", "installed"}, {"1.3.0\r\n", "installed"},
      {"0.9.99", "shipped"}, {"2.0.0.1", "shipped"},  {"", "shipped"},
  };
  for (const auto& [version, words] : kCases) {
    Install("version.txt", version);
    EXPECT_EQ(WordsAfterRestart(), words) << version;
  }
}

TEST_F(BundleLocation, DecidesOnceAStart) {
  Install("version.txt", "1.0.0");
  // The old version file arrived after the fixture's start had already decided, so the answer
  // stays true until the verdict is cleared.
  EXPECT_TRUE(Lua<bool>("return Game.GameUpdate.ResourceManager.Instance:CheckUserVersionValid()"));
  ResourceManager::Required().SetToUnchecked();
  EXPECT_FALSE(ResourceManager::Required().CheckUserVersionValid());
}

TEST_F(BundleLocation, StartsFromTheShippedBundlesWhenTheVersionFileIsDamaged) {
  Install("version.txt", "1.x.3");
  EXPECT_EQ(WordsAfterRestart(), "shipped");
  console.ExpectError("\"1.x.3\" is not a version");
  EXPECT_FALSE(ResourceManager::Required().CheckUserVersionValid());
}

}  // namespace
}  // namespace orbis
