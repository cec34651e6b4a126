#pragma once

namespace orbis {

class Transform;

/// The children leave at once and are destroyed at the end of the frame.
void DestroyChildren(Transform& t);

/// What a use of an existing "Inverse" child sets besides its rotation; a new one always starts at rest.
enum class InverseReset { Rotation, Placement };

/// The direct child "Inverse" of `t`, made if it is missing, turned so as to undo `t`'s own local rotation: what hangs
/// there follows `t` without spinning with it.
Transform& GetInverseNode(Transform& t, InverseReset reset = InverseReset::Placement);

}  // namespace orbis
