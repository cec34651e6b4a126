/*
 * Declares the single entry point that registers the canvas types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterCanvasTypes(TypeRegistry& types);

}  // namespace orbis
