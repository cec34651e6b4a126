/*
 * Turns the bytes of a picture into a texture and its sprites, in two steps. ImportImage decodes
 * the picture and reads the optional settings at once, and returns a function that creates the
 * assets when it is called. The settings are plain structs filled from JSON by the field names
 * that RegisterImageSettings declares, so those names are the format of the settings file.
 */
#include "engine/render/import/image_importer.h"

#include "engine/assets/asset_source.h"
#include "engine/reflect/json.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"

namespace orbis {
namespace {

struct SpriteSettings {
  Rect rect;
  Vector2 pivot{0.5f};
  float pixelsPerUnit = 100;
  Vector4 border;
  Vector4 padding;
  std::vector<Vector2> points;
  std::vector<int> triangles;

  Ref<Sprite> Make(const Ref<Texture>& texture, const std::string& name) const {
    const Ref<Sprite> sprite = Sprite::Create(texture, rect, pivot, pixelsPerUnit, border);
    sprite->SetName(name);
    sprite->SetPadding(padding);
    sprite->OverrideGeometry(points, triangles);
    return sprite;
  }
};

// Inherits the sprite fields, so that the top level of the file describes the main sprite, while
// `sprites` holds the parts of an atlas by name.
struct ImageSettings : SpriteSettings {
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;
  TextureDimension dimension = TextureDimension::Flat;
  std::map<std::string, SpriteSettings> sprites;
};

ImageSettings ReadSettings(const AssetFile& image) {
  const std::string* file = image.source.FindFile(AssetNameOf(image.path) + ".import.json");
  try {
    return file ? FromJson<ImageSettings>(image.source.Read(*file)) : ImageSettings();
  } catch (const Error& error) {
    // Only the branch that has a file can fail to parse, so `file` is not null here.
    throw Error("{}: {}", *file, error.what());
  }
}

ImportedAsset MakeTexture(Picture picture, const ImageSettings& settings, const std::string& name) {
  const Ref<Texture> texture = CreateAsset<Texture>();
  texture->SetPicture(std::move(picture), settings.dimension);
  texture->SetFilterMode(settings.filterMode);
  texture->SetWrapMode(settings.wrapMode);
  // The main sprite comes first, under the file's own name; those of an atlas follow in the map's
  // alphabetical order.
  ImportedAsset imported{texture, {{name, settings.Make(texture, name)}}};
  for (const auto& [partName, sprite] : settings.sprites)
    imported.parts.emplace_back(partName, sprite.Make(texture, partName));
  return imported;
}

}  // namespace

DecodedAsset ImportImage(AssetFile file) {
  // The picture is shared because a lambda's own captures are const and could not be moved from.
  // The move empties it, so the function is good for one call.
  return {[picture = std::make_shared<Picture>(Picture::Decode(file.bytes)), settings = ReadSettings(file),
           name = file.assetName()] { return MakeTexture(std::move(*picture), settings, name); }};
}

void RegisterImageSettings(TypeRegistry& types) {
  types.Add<SpriteSettings>("Engine.SpriteSettings")
      .NotExported()
      .Stored("rect", &SpriteSettings::rect)
      .Stored("pivot", &SpriteSettings::pivot)
      .Stored("pixelsPerUnit", &SpriteSettings::pixelsPerUnit)
      .Stored("border", &SpriteSettings::border)
      .Stored("padding", &SpriteSettings::padding)
      .Stored("points", &SpriteSettings::points)
      .Stored("triangles", &SpriteSettings::triangles);
  types.Add<ImageSettings, SpriteSettings>("Engine.ImageSettings")
      .NotExported()
      .Stored("filterMode", &ImageSettings::filterMode)
      .Stored("wrapMode", &ImageSettings::wrapMode)
      .Stored("dimension", &ImageSettings::dimension)
      .Stored("sprites", &ImageSettings::sprites);
}

}  // namespace orbis
