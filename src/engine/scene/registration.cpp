#include "engine/scene/registration.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"

namespace orbis {

void RegisterSceneTypes(TypeRegistry& types) {
  types.Add<Object>("Engine.Object")
      .Static("Instantiate", &InstantiateObject)
      .Static("Instantiate", [](const SceneObject& original, Vector3 position, Quaternion rotation,
                                Transform* parent) { return &Instantiate(original, position, rotation, parent); })
      .Static("Destroy", &Destroy)
      .Defaults(0)
      .Static("DestroyImmediate", &DestroyImmediate)
      .Static("DontDestroyOnLoad", &DontDestroyOnLoad);
  types.Add<Asset, Object>("Engine.Asset");
  types.Add<ScriptableObject, Asset>("Engine.ScriptableObject");
  types.Add<SceneObject, Object>("Engine.SceneObject");
  types.Add<Component, Object>("Engine.Component");
  types.Add<Transform, Component>("Engine.Transform");
  types.Add<Scene>("Engine.Scene");
  types.AddEnum<LoadSceneMode>("Engine.LoadSceneMode",
                               {{"Single", LoadSceneMode::Single}, {"Additive", LoadSceneMode::Additive}});

  types.Add<Waitable>("Engine.Waitable");
  types.Add<AsyncOperation, Waitable>("Engine.AsyncOperation");
  types.Add<Routine>("Engine.Routine");
  types.Add<RunningRoutine, Waitable>("Engine.RunningRoutine").Method("Stop", &RunningRoutine::Stop);

  types.Add<Engine>("Engine.Application");
  types.Add<FrameClock>("Engine.Time");
  types.Add<Screen>("Engine.Screen");
  types.AddEnum<ScreenOrientation>("Engine.ScreenOrientation",
                                   {{"Portrait", ScreenOrientation::Portrait},
                                    {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
                                    {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
                                    {"LandscapeRight", ScreenOrientation::LandscapeRight},
                                    {"AutoRotation", ScreenOrientation::AutoRotation}});
  types.Add<Random>("Engine.Random")
      .StaticProperty("value", [] { return Engine::current().random().Value(); })
      .Static("Range", [](float min, float max) { return Engine::current().random().Range(min, max); })
      .Static("RangeInt", [](int min, int max) { return Engine::current().random().Range(min, max); })
      .Static("Seed", [](uint64_t seed) { Engine::current().random().Seed(seed); });
}

}  // namespace orbis
