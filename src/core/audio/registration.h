/*
 * Declares the call that adds the audio components to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterGameAudioTypes(TypeRegistry& types);

}  // namespace orbis
