#pragma once

#include "engine/assets/importer.h"

namespace orbis {

class TypeRegistry;

/// A picture becomes a texture with a sprite of all of it, and with further named sprites if it is an atlas. A file
/// beside it, "Frame.import.json" for "Frame.png", may say how.
DecodedAsset ImportImage(AssetFile file);
void RegisterImageSettings(TypeRegistry& types);

}  // namespace orbis
