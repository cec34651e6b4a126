/*
 * Declares the call that registers the audio types and importers.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterAudioTypes(TypeRegistry& types);

}  // namespace orbis
