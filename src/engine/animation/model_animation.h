#pragma once

namespace orbis {

struct ModelImport;

/// Gives an imported model its skinned renderers, its animations as clips among its parts, and an animator with one
/// looping state for each of them.
void AddSkinsAndAnimations(ModelImport& import);

}  // namespace orbis
