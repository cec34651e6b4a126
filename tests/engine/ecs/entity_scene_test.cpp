/*
 * Runs entity systems inside the engine and checks what they draw and how they exchange transforms
 * with scene objects. The fixture makes a test world the active one and the one that is updated,
 * so a Step also runs the world's systems. Drawing is tied to a camera's begin event instead,
 * where the systems run for the camera being rendered.
 */
#include "engine/ecs/mesh_instance_renderer.h"
#include "engine/ecs/scene_object_entity.h"
#include "engine/ecs/worlds.h"
#include "engine/render/graphics.h"
#include "engine/render/primitives.h"
#include "support/engine_test.h"
#include "support/pixels.h"

namespace orbis {
namespace {

// The world is declared before the entities reference, which is initialised from it, so these
// members must keep their order.
class EntityScene : public EngineTest {
 protected:
  EntityScene() {
    Worlds::Get().active = world;
    Worlds::Get().updated = {world};
  }

  Entity AddCube(const Ref<Material>& material, Vector3 position) {
    const Entity entity = entities.CreateEntity(entities.CreateArchetype<Position, MeshInstanceRenderer>());
    entities.SetComponent(entity, Position{position});
    entities.SetComponent(entity, MeshInstanceRenderer{.mesh = cube, .material = material});
    return entity;
  }

  // The level-of-detail system runs before the renderer, so that levels are chosen for this camera
  // before its cubes are drawn. The active camera is set just for the length of each update.
  void DrawFor(Camera& camera) {
    Graphics::Get().onBeginCamera.Subscribe(camera, [this](Camera& rendering) {
      CameraSystem* systems[] = {&world->GetOrCreateSystem<LODGroupSystem>(),
                                 &world->GetOrCreateSystem<MeshInstanceRendererSystem>()};
      for (CameraSystem* system : systems) {
        const ScopedValue active(system->ActiveCamera, rendering);
        system->Update();
      }
    });
  }

  std::shared_ptr<World> world = std::make_shared<World>("test");
  EntityManager& entities = world->entities();
  Ref<Mesh> cube = Mesh::Create(PrimitiveMeshData(PrimitiveType::Cube));
};

TEST_F(EntityScene, EntitiesAreDrawnWhereTheyAreAtTheirLevelOfDetail) {
  DrawRealPixels(64, 64);
  Camera& camera = AddCamera({0, 0, -6});
  DrawFor(camera);
  // Both cubes stand at the origin and meet at a distance of 8. From 6 away the red one shows, and
  // from 9 away the green one.
  entities.AddComponent(AddCube(Colored(kRed), {}), MeshLOD{.maxDistance = 8});
  entities.AddComponent(AddCube(Colored(kGreen), {}), MeshLOD{.minDistance = 8});
  // Far outside the view at first, so that its later move shows whether drawing follows a changed
  // position.
  const Entity wanderer = AddCube(Colored(kBlue), {500, 0, 0});
  Step();
  EXPECT_THAT(PixelAt(camera, {}), LooksLike(kRed));
  EXPECT_THAT(PixelAt(camera, {2, 0, 0}), LooksLike(kBlack));

  camera.transform().SetPosition({0, 0, -9});
  entities.SetComponent(wanderer, Position{{2, 0, 0}});
  Step();
  EXPECT_THAT(PixelAt(camera, {}), LooksLike(kGreen));
  EXPECT_THAT(PixelAt(camera, {2, 0, 0}), LooksLike(kBlue));
}

TEST_F(EntityScene, EntitiesThatShareARendererAreOneDraw) {
  DrawFor(AddCamera({0, 0, -50}));
  const Ref<Material> materials[] = {Colored(kRed), Colored(kBlue)};
  // Ten cubes for each material, and one draw for each.
  for (int i = 0; i < 20; ++i) AddCube(materials[i % 2], {0, i - 10, 0});
  // Behind the camera, which stands at -50 and looks forward. It must be left out, or the red draw
  // would have 11 instances.
  AddCube(materials[0], {0, 0, -100});
  Step(2);

  ASSERT_EQ(RecordedFrame().draws().size(), 2u);
  for (const auto& draw : RecordedFrame().draws()) EXPECT_EQ(draw.instances, 10u);
}

TEST_F(EntityScene, ASceneObjectCarriesAnEntityAndTheirTransformsAreCopiedAsMarked) {
  // The systems are created up front, so that each Step runs them. Which one touches the entity
  // depends on the marker components added below.
  world->GetOrCreateSystem<CopyInitialTransformFromSceneObjectSystem>();
  world->GetOrCreateSystem<CopyTransformFromSceneObjectSystem>();
  world->GetOrCreateSystem<CopyTransformToSceneObjectSystem>();
  SceneObject& object = SceneObject::Create("Carrier");
  // Set before the entity exists, so the entity must start with this position.
  object.AddComponent<ComponentDataWrapper<Position>>().SetValue({{1, 0, 0}});
  const Entity entity = object.AddComponent<SceneObjectEntity>().entity();
  object.AddComponent<ComponentDataWrapper<Rotation>>();
  // Moves the object, lets the systems run and returns the height that the entity then has.
  const auto heightAfterMovingObjectTo = [&](float height) {
    object.transform().SetPosition({0, height, 0});
    Step();
    return entities.GetComponent<Position>(entity).value.y;
  };
  EXPECT_EQ(entities.GetComponent<Position>(entity).value.x, 1);

  entities.AddComponent<CopyInitialTransformFromSceneObject>(entity);
  EXPECT_EQ(heightAfterMovingObjectTo(2), 2);
  // The initial copy happens once: the object goes on to 3, but the entity stays at 2.
  EXPECT_EQ(heightAfterMovingObjectTo(3), 2);
  entities.AddComponent<CopyTransformFromSceneObject>(entity);
  EXPECT_EQ(heightAfterMovingObjectTo(4), 4);
  // The marker for the other direction goes first, or the object's new height would still be
  // copied to the entity.
  entities.RemoveComponent<CopyTransformFromSceneObject>(entity);
  entities.AddComponent<CopyTransformToSceneObject>(entity);
  EXPECT_EQ(heightAfterMovingObjectTo(5), 4);
  // The object was moved to 5, and the entity's 4 was written back over it.
  EXPECT_EQ(object.transform().position().y, 4);

  // Deactivating the object takes its entity out of the world, and it was the only one.
  object.SetActive(false);
  EXPECT_EQ(entities.entityCount(), 0u);
}

}  // namespace
}  // namespace orbis
