#pragma once

namespace orbis {

/// Describes every type of the engine and the framework. Call it before the first engine starts; later calls do
/// nothing.
void RegisterAllTypes();

}  // namespace orbis
