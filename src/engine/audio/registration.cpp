/*
 * Adds the audio asset and component to the type registry and gives .wav and .ogg files one
 * importer.
 */
#include "engine/audio/registration.h"

#include "engine/assets/importer.h"
#include "engine/audio/audio_source.h"
#include "engine/reflect/type_builder.h"

namespace orbis {
namespace {

// The capture decodes while this runs, so a broken file throws here; the returned function only
// moves the sound into its asset.
DecodedAsset ImportSound(AssetFile file) {
  return {
      [sound = DecodeSound(file.bytes)]() mutable { return ImportedAsset{CreateAsset<AudioClip>(std::move(sound))}; }};
}

}  // namespace

void RegisterAudioTypes(TypeRegistry& types) {
  types.Add<AudioClip, Asset>("Engine.AudioClip").Property("length", &AudioClip::length);
  types.Add<AudioSource, Component>("Engine.AudioSource");
  Importers::Add(".wav", ImportSound);
  Importers::Add(".ogg", ImportSound);
}

}  // namespace orbis
