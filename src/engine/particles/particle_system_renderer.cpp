/*
 * Makes one quad for each particle of the system on the same object, and gives the box that
 * encloses them. Both `bounds` and `Build` send every particle through `Place`, which applies the
 * size over its lifetime, the stretch and the way into world space, so the box and the quads
 * agree. The particles belong to the system and are only read here.
 */
#include "engine/particles/particle_system_renderer.h"

#include "engine/particles/gradient.h"
#include "engine/particles/particle_system.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

// How far through its life the particle is, for sampling the gradients: aged 1 second out of 4, it
// gives 0.25.
float LifeOf(const Particle& particle) { return InverseLerp(0, particle.lifetime, particle.age); }

/// `right` and `up` reach from the centre to the edges.
void AddQuad(MeshData& mesh, Vector3 centre, Vector3 right, Vector3 up, Color32 color) {
  // Has to come before the vertices are added, while the vertex count is still the index of the
  // quad's first corner.
  mesh.AddQuadTriangles(static_cast<uint32_t>(mesh.vertices.size()));
  for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
    // Maps 0 and 1 to -1 and 1, so corner (0, 1) lies at `centre - right + up`.
    mesh.vertices.push_back(centre + right * (corner.x * 2 - 1) + up * (corner.y * 2 - 1));
    mesh.uv.push_back(corner);
    mesh.colors.push_back(color);
  }
}

}  // namespace

void ParticleSystemRenderer::Describe(TypeBuilder<ParticleSystemRenderer>& type) {
  type.Field("renderMode", &ParticleSystemRenderer::renderMode)
      .Field("lengthScale", &ParticleSystemRenderer::lengthScale)
      .Field("velocityScale", &ParticleSystemRenderer::velocityScale);
}

Bounds ParticleSystemRenderer::bounds() {
  if (!m_System) m_System = object().GetComponent<ParticleSystem>();
  // Without particles the infinite limits below would never be narrowed, so an empty box at the
  // transform stands in.
  if (!m_System || m_System->particles().empty()) return {transform().position(), Vector3(0)};
  Vector3 min(kInfinity);
  Vector3 max(-kInfinity);
  for (const Particle& particle : m_System->particles()) {
    const Placed placed = Place(*m_System, particle);
    const Vector3 farEnd = placed.position + placed.stretch;
    // A turned quad of size 1 reaches about 0.71 from its centre to a corner, so the whole size is
    // enough at any rotation. `abs` keeps a negative size from shrinking the box.
    min = glm::min(min, glm::min(placed.position, farEnd) - std::abs(placed.size));
    max = glm::max(max, glm::max(placed.position, farEnd) + std::abs(placed.size));
  }
  return Bounds::FromMinMax(min, max);
}

void ParticleSystemRenderer::Build(const View& view, MeshData& mesh) const {
  const ParticleSystem* system = object().GetComponent<ParticleSystem>();
  if (!system) return;
  const bool flat = renderMode == ParticleRenderMode::Horizontal;
  const Vector3 right = flat ? kRight : view.right;
  const Vector3 up = flat ? kForward : view.up;

  for (const Particle& particle : system->particles()) {
    const Placed placed = Place(*system, particle);
    // The system's colour is read while drawing, so changing it also tints particles that are
    // already alive.
    const Color32 color = Color32::From(system->color * SampleGradient(system->colorOverLifetime, LifeOf(particle)));
    const float half = placed.size / 2;
    if (renderMode == ParticleRenderMode::Stretch) {
      const Vector3 along = placed.stretch / 2.0f;
      // A stretch of 4 puts the centre 2 along it with arms of 2, so the quad starts at the
      // particle and ends at the far end. The texture's x runs the same way.
      AddQuad(mesh, placed.position + along, along, view.Across(placed.position, along) * half, color);
    } else {
      // The two axes are turned together by the rotation in degrees, with the half size folded in.
      // At 90 degrees `right` becomes `up` and `up` becomes `-right`.
      const float cosine = std::cos(glm::radians(particle.rotation)) * half;
      const float sine = std::sin(glm::radians(particle.rotation)) * half;
      AddQuad(mesh, placed.position, right * cosine + up * sine, up * cosine - right * sine, color);
    }
  }
}

ParticleSystemRenderer::Placed ParticleSystemRenderer::Place(const ParticleSystem& system,
                                                             const Particle& particle) const {
  Placed placed{particle.position, Vector3(0),
                particle.size * SampleGradient(system.sizeOverLifetime, LifeOf(particle))};
  if (renderMode == ParticleRenderMode::Stretch) {
    // Size 0.5, `lengthScale` 2, `velocityScale` 0.1 and speed 10 give 1 + 1 = 2. The size is
    // already the one for this age, so the length changes with it.
    placed.stretch = particle.direction * (placed.size * lengthScale + glm::length(particle.velocity) * velocityScale);
  }
  if (system.space == SimulationSpace::World) return placed;
  const Matrix4& toWorld = transform().localToWorldMatrix();
  // Only the position takes the translation. The size follows the length of the first matrix
  // column, the x scale, so a scale of (2, 1, 1) doubles the quad both ways.
  return {MultiplyPoint(toWorld, placed.position), MultiplyVector(toWorld, placed.stretch),
          placed.size * glm::length(Vector3(toWorld[0]))};
}

}  // namespace orbis
