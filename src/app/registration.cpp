/*
 * Fills the global type registry by calling the registration function of one module after another.
 * The registry itself is the only record that this has been done: once it holds a type, the whole
 * function is skipped. The program calls it after the command line is parsed and before it packs
 * or runs a game, so both commands work with the same types.
 */
#include "app/registration.h"

#include "battle/report/registration.h"
#include "battle/sandtable/registration.h"
#include "battle/timeline/registration.h"
#include "core/audio/registration.h"
#include "core/content/loading/registration.h"
#include "core/content/registration.h"
#include "core/objects/registration.h"
#include "core/picking/registration.h"
#include "core/registration.h"
#include "editors/battle/registration.h"
#include "editors/controls/registration.h"
#include "editors/skill/registration.h"
#include "engine/animation/registration.h"
#include "engine/assets/registration.h"
#include "engine/audio/registration.h"
#include "engine/canvas/registration.h"
#include "engine/ecs/registration.h"
#include "engine/gestures/registration.h"
#include "engine/input/registration.h"
#include "engine/particles/registration.h"
#include "engine/physics/registration.h"
#include "engine/reflect/registration.h"
#include "engine/reflect/type_registry.h"
#include "engine/render/registration.h"
#include "engine/scene/registration.h"
#include "engine/script/registration.h"
#include "engine/timeline/registration.h"
#include "engine/tween/registration.h"
#include "map/camera/registration.h"
#include "map/forts/registration.h"
#include "map/lines/registration.h"
#include "map/render/registration.h"
#include "map/scene/registration.h"
#include "map/world/registration.h"
#include "net/registration.h"
#include "platform/registration.h"
#include "ui/billboards/registration.h"
#include "ui/binding/registration.h"
#include "ui/debug/registration.h"
#include "ui/events/registration.h"
#include "ui/fitting/registration.h"
#include "ui/image/registration.h"
#include "ui/kit/registration.h"
#include "ui/lists/registration.h"
#include "ui/panels/registration.h"
#include "ui/rewards/registration.h"
#include "ui/rows/registration.h"
#include "ui/text/registration.h"
#include "ui/virtual/registration.h"

namespace orbis {

void RegisterAllTypes() {
  TypeRegistry& types = TypeRegistry::global();
  // Tests for any type at all, not for a finished run. A type put into the global registry before
  // the first call would therefore make this skip everything below, and so would an earlier call
  // that threw halfway. The test and the calls share no lock here, so the first call should have
  // returned before another thread makes one.
  if (!types.types().empty()) return;

  // Every module gets the same registry, and the calls run strictly in this order, the base types
  // first. A module whose registration looks up another's types has to come after it.
  RegisterBaseTypes(types);
  RegisterSceneTypes(types);
  RegisterAssetTypes(types);
  RegisterScriptTypes(types);
  RegisterTweenTypes(types);
  RegisterInputTypes(types);
  RegisterAudioTypes(types);
  RegisterPhysicsTypes(types);
  RegisterRenderTypes(types);
  RegisterCanvasTypes(types);
  RegisterGestureTypes(types);
  RegisterContentTypes(types);
  RegisterCoreTypes(types);
  RegisterLoadingTypes(types);
  RegisterDebugTypes(types);
  RegisterGameAudioTypes(types);
  RegisterPickingTypes(types);
  RegisterObjectKeepingTypes(types);
  RegisterNetTypes(types);
  RegisterTextWidgetTypes(types);
  RegisterImageWidgetTypes(types);
  RegisterAnimationTypes(types);
  RegisterParticleTypes(types);
  RegisterTimelineTypes(types);
  RegisterEcsTypes(types);
  RegisterPlatformTypes(types);
  RegisterPanelTypes(types);
  RegisterBindingTypes(types);
  RegisterRowTypes(types);
  RegisterListTypes(types);
  RegisterVirtualListTypes(types);
  RegisterFittingTypes(types);
  RegisterKitTypes(types);
  RegisterUIEventTypes(types);
  RegisterBillboardTypes(types);
  RegisterRewardTypes(types);
  RegisterMapRenderTypes(types);
  RegisterMapWorldTypes(types);
  RegisterFortTypes(types);
  RegisterMarchLineTypes(types);
  RegisterMapCameraTypes(types);
  RegisterMapSceneTypes(types);
  RegisterBattleTimelineTypes(types);
  RegisterBattleReportTypes(types);
  RegisterSandTableTypes(types);
  RegisterEditorControlTypes(types);
  RegisterSkillEditorTypes(types);
  // A new module needs its call in this list as well as its header above; including the header
  // alone registers nothing. Placed before the early return, a call would run again each time.
  RegisterBattleEditorTypes(types);
}

}  // namespace orbis
