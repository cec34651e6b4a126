#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/render/sprite.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"

namespace orbis {

/// A list of things set on a template, to choose from by place.
template <class T>
class ResourceSet : public Component {
 public:
  /// Null for a place outside the list.
  T* Get(int index) const {
    return index >= 0 && index < static_cast<int>(dataList.size()) ? dataList[index].get() : nullptr;
  }
  /// Answers the new count.
  int Add(Ref<T> element) {
    dataList.push_back(std::move(element));
    return static_cast<int>(dataList.size());
  }
  /// Does nothing for a place outside the list.
  void Set(int index, Ref<T> element) {
    if (index >= 0 && index < static_cast<int>(dataList.size())) dataList[index] = std::move(element);
  }

  std::vector<Ref<T>> dataList;
};

/// Puts one of its sprites on the image of its object, by place.
class SpriteSet : public ResourceSet<Sprite> {
 public:
  static void Describe(TypeBuilder<SpriteSet>& type);

  int index() const { return mIndex; }
  /// A place outside the list, before it or after it, is passed over, and so is the one already shown.
  void SetIndex(int index);
  void Refresh();

  int mIndex = 0;
};

/// Sprites by name, for a set of pictures that content keeps together.
class ImageAsset : public ScriptableObject {
 public:
  static void Describe(TypeBuilder<ImageAsset>& type);

  /// Learns the names; the first sprite of a name wins, and a second is an error in the console.
  void Init();
  /// Null for a name it does not have.
  Sprite* GetSpriteByName(const std::string& imgName) const;

  std::vector<Ref<Sprite>> spriteList;

 private:
  std::map<std::string, int, std::less<>> m_NameKey;
};

/// Image assets by name, stored as two lists of the same length.
struct ImageAssetDictionary {
  static void Describe(TypeBuilder<ImageAssetDictionary>& type);

  /// Null for a name it does not have.
  ImageAsset* Get(const std::string& name) const;

  std::vector<std::string> _Keys;
  std::vector<Ref<ImageAsset>> _Values;
};

/// Reaches the sprites of an image asset by name.
class ImageAssetLoader : public Component {
 public:
  static void Describe(TypeBuilder<ImageAssetLoader>& type);

  Sprite* GetSprite(const std::string& imgName) const;
  ImageAsset* imageAsset() const { return m_ImageAsset.get(); }
  bool isInit() const { return m_IsInit; }

  Ref<ImageAsset> m_ImageAsset;
  ImageAssetDictionary _imageAssetDictionary;

 private:
  void Awake() override;

  bool m_IsInit = false;
};

}  // namespace orbis
