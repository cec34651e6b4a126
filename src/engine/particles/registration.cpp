/*
 * Makes the particle and trail types known to the registry under their "Engine." names, and offers
 * two effect materials as engine assets. The enums and `ParticleBurst` go in ahead of the
 * components whose fields use them.
 */
#include "engine/particles/registration.h"

#include "engine/assets/importer.h"
#include "engine/particles/effect_materials.h"
#include "engine/particles/particle_system.h"
#include "engine/particles/particle_system_renderer.h"
#include "engine/particles/trail_renderer.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"

namespace orbis {

void RegisterParticleTypes(TypeRegistry& types) {
  types.AddEnum<EmitterShape>("Engine.EmitterShape", {{"Cone", EmitterShape::Cone},
                                                      {"Sphere", EmitterShape::Sphere},
                                                      {"Ring", EmitterShape::Ring},
                                                      {"Box", EmitterShape::Box}});
  types.AddEnum<SimulationSpace>("Engine.SimulationSpace",
                                 {{"Local", SimulationSpace::Local}, {"World", SimulationSpace::World}});
  types.AddEnum<ParticleRenderMode>("Engine.ParticleRenderMode", {{"Billboard", ParticleRenderMode::Billboard},
                                                                  {"Stretch", ParticleRenderMode::Stretch},
                                                                  {"Horizontal", ParticleRenderMode::Horizontal}});
  // The fields of a burst are given on the spot, as stored values.
  types.Add<ParticleBurst>("Engine.ParticleBurst")
      .Stored("time", &ParticleBurst::time)
      .Stored("count", &ParticleBurst::count)
      .NotExported();
  // The base given to the registry is `Renderer`, although the class derives directly from
  // `EffectRenderer`; the trail below is entered the same way.
  types.Add<ParticleSystemRenderer, Renderer>("Engine.ParticleSystemRenderer");
  types.Add<ParticleSystem, Component>("Engine.ParticleSystem");
  types.Add<TrailRenderer, Renderer>("Engine.TrailRenderer");

  // The lambda reaches for the material service only when it is called, so registering does not
  // touch the materials.
  Importers::AddEngineAsset("EffectBlended", []() -> Ref<Object> { return Service<EffectMaterials>().blended; });
  Importers::AddEngineAsset("EffectAdditive", []() -> Ref<Object> { return Service<EffectMaterials>().additive; });
}

}  // namespace orbis
