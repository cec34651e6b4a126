/*
 * Finds sprites by place or by name. SpriteSet shows one entry of its list on the image beside it.
 * ImageAssetLoader passes names on to its ImageAsset, whose lookup works from an index that Init
 * builds, so Init must run first and again after the list changes.
 */
#include "ui/image/sprite_sets.h"

#include "engine/base/console.h"
#include "engine/canvas/image/image.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void SpriteSet::Describe(TypeBuilder<SpriteSet>& type) {
  type.Field("dataList", &SpriteSet::dataList)
      .Stored("mIndex", &SpriteSet::mIndex)
      .Property("index", &SpriteSet::index, &SpriteSet::SetIndex)
      .Method("Refresh", &SpriteSet::Refresh)
      .Method("Get", &SpriteSet::Get)
      .Method("Add", &SpriteSet::Add)
      .Method("Set", &SpriteSet::Set);
}

void SpriteSet::SetIndex(int index) {
  // The place already held is passed over even if its sprite was replaced, or never shown, as with
  // place 0 at the start; Refresh covers those cases.
  if (index == mIndex || index < 0 || index >= static_cast<int>(dataList.size())) return;
  if (auto* image = object().GetComponent<Image>()) image->SetSprite(dataList[index]);
  // Recorded even without an image, so a later Refresh can show it.
  mIndex = index;
}

void SpriteSet::Refresh() {
  // The list can be changed from outside, so the held place may no longer exist.
  if (mIndex < 0 || mIndex >= static_cast<int>(dataList.size())) return;
  if (auto* image = object().GetComponent<Image>()) image->SetSprite(dataList[mIndex]);
}

void ImageAsset::Describe(TypeBuilder<ImageAsset>& type) {
  type.Field("spriteList", &ImageAsset::spriteList)
      .Method("Init", &ImageAsset::Init)
      .Method("GetSpriteByName", &ImageAsset::GetSpriteByName);
}

void ImageAsset::Init() {
  // Starting afresh lets Init run repeatedly, for instance when several loaders share an asset.
  m_NameKey.clear();
  for (size_t index = 0; index < spriteList.size(); ++index) {
    // Empty places are skipped but still counted: a sprite after one gap at place 1 keeps index 2.
    if (!spriteList[index]) continue;
    if (!m_NameKey.emplace(spriteList[index]->name(), static_cast<int>(index)).second) {
      Console::Error(fmt::format("{}: two sprites are named {}", name(), spriteList[index]->name()));
    }
  }
}

Sprite* ImageAsset::GetSpriteByName(const std::string& imgName) const {
  const auto found = m_NameKey.find(imgName);
  // Guards against a list that has become shorter since Init.
  return found != m_NameKey.end() && found->second < static_cast<int>(spriteList.size())
             ? spriteList[found->second].get()
             : nullptr;
}

void ImageAssetDictionary::Describe(TypeBuilder<ImageAssetDictionary>& type) {
  type.Stored("_Keys", &ImageAssetDictionary::_Keys)
      .Stored("_Values", &ImageAssetDictionary::_Values)
      .Method("Get", &ImageAssetDictionary::Get);
}

ImageAsset* ImageAssetDictionary::Get(const std::string& name) const {
  // Stops at the end of the shorter list. The first of two equal keys wins, even if its value is
  // empty.
  for (size_t index = 0; index < _Keys.size() && index < _Values.size(); ++index) {
    if (_Keys[index] == name) return _Values[index].get();
  }
  return nullptr;
}

void ImageAssetLoader::Describe(TypeBuilder<ImageAssetLoader>& type) {
  type.Stored("m_ImageAsset", &ImageAssetLoader::m_ImageAsset)
      .Field("_imageAssetDictionary", &ImageAssetLoader::_imageAssetDictionary)
      .Property("imageAsset", &ImageAssetLoader::imageAsset)
      .Property("ImageAssetDictionary", &ImageAssetLoader::_imageAssetDictionary)
      .Property("isInit", &ImageAssetLoader::isInit)
      .Method("GetSprite", &ImageAssetLoader::GetSprite);
}

void ImageAssetLoader::Awake() {
  // Without an asset isInit stays false, and GetSprite answers null.
  if (!m_ImageAsset) return;
  m_ImageAsset->Init();
  m_IsInit = true;
}

Sprite* ImageAssetLoader::GetSprite(const std::string& imgName) const {
  return m_ImageAsset ? m_ImageAsset->GetSpriteByName(imgName) : nullptr;
}

}  // namespace orbis
