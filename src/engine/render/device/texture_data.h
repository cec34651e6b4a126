#pragma once

#include "engine/render/device/device_copy.h"
#include "engine/render/picture.h"

namespace orbis {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class TextureWrapMode { Repeat, Clamp, Mirror };
/// A depth texture holds the stencil too.
enum class TextureFormat { Color, Depth };
/// A cube's picture is its six square faces side by side: +x, -x, +y, -y, +z, -z.
enum class TextureDimension { Flat, Cube };

/// The make of a texture that is drawn into.
struct RenderTextureDescriptor {
  int width = 1;
  int height = 1;
  TextureFormat format = TextureFormat::Color;
  int samples = 1;
  TextureDimension dimension = TextureDimension::Flat;

  bool operator==(const RenderTextureDescriptor&) const = default;
};

/// A texture as a device sees it.
struct TextureData {
  RenderTextureDescriptor descriptor;
  /// Empty for a texture that is drawn into.
  Picture picture;
  /// `Trilinear` also gives the texture its smaller levels.
  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Clamp;
  mutable DeviceCopy copy;
};

}  // namespace orbis
