/*
 * Enters the object-keeping components in the type registry under fixed names. The prefixes vary,
 * such as Game.Utils and Game.Utility, so a name cannot be derived from its class.
 */
#include "core/objects/registration.h"

#include "core/objects/data_dict_behaviour.h"
#include "core/objects/idle_position.h"
#include "core/objects/object_dict.h"
#include "core/objects/object_followers.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void RegisterObjectKeepingTypes(TypeRegistry& types) {
  types.Add<ObjectDict, Component>("Game.Utils.ObjectDict");
  // Its method is given here because ObjectTransfer has no Describe of its own, unlike ObjectDict
  // and PositionSynchronizer.
  types.Add<ObjectTransfer, Component>("ObjectTransfer").Method("AddBinder", &ObjectTransfer::AddBinder);
  types.Add<PositionSynchronizer, Component>("PositionSynchronizer");
  // The free positions are stored data: they must be there before the first IdlePosition wakes, or
  // its request throws.
  types.Add<IdlePositionManager, Component>("Game.Utility.IdlePositionManager")
      .Stored("UsedPositions", &IdlePositionManager::UsedPositions)
      .NotExported();
  types.Add<IdlePosition, Component>("Game.Utility.IdlePosition").NotExported();
  types.Add<DataDictBehaviour, Component>("Orbis.DataDictBehaviour").NotExported();
}

}  // namespace orbis
