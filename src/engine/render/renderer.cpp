/*
 * Manages a renderer's materials and its membership of the render scene. m_Materials is the list
 * in use, whether shared or copied; m_OwnMaterials remembers, slot by slot, which entries are this
 * renderer's copies. The shared setters replace entries without copying, and materials() clones
 * whatever is not yet its own. Enabling and disabling add the renderer to the scene and take it
 * out.
 */
#include "engine/render/renderer.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/render_scene.h"
#include "engine/scene/scene_object.h"

namespace orbis {

void Renderer::SetSharedMaterials(std::vector<Ref<Material>> materials) {
  m_Materials = std::move(materials);
  // Forgets the earlier copies, so the next call of materials() clones the new entries.
  m_OwnMaterials.clear();
}

Ref<Material> Renderer::sharedMaterial() const { return m_Materials.empty() ? Ref<Material>() : m_Materials[0]; }

// Leaves m_OwnMaterials alone: a different material no longer matches its slot there, so
// materials() will clone it, while the copies in other slots are kept.
void Renderer::SetSharedMaterial(Ref<Material> material) {
  if (m_Materials.empty()) m_Materials.emplace_back();
  m_Materials[0] = std::move(material);
}

// Works slot by slot, so it may be called again after any change. From {A, null} the first call
// makes {copy of A, new "Lit"} and the second changes nothing; after SetSharedMaterial(B) only
// slot 0 is cloned anew. The list is never empty afterwards, which material() relies on.
const std::vector<Ref<Material>>& Renderer::materials() {
  if (m_Materials.empty()) m_Materials.emplace_back();
  m_OwnMaterials.resize(m_Materials.size());
  for (size_t i = 0; i < m_Materials.size(); ++i) {
    Ref<Material>& material = m_Materials[i];
    // The null test matters, as resize fills new slots with null and an empty slot would otherwise
    // pass for a copy already made.
    if (material && material == m_OwnMaterials[i]) continue;
    // Puts the copy into both lists, so from now on sharedMaterials() returns it too.
    m_OwnMaterials[i] = material = material ? material->Clone() : Material::Create(Shader::Find("Lit"));
  }
  return m_Materials;
}

Matrix4 Renderer::meshToWorld() const { return transform().localToWorldMatrix(); }

// A subclass that overrides this or OnDisable has to call the base, or it is not culled and drawn,
// or stays listed after it is disabled.
void Renderer::OnEnable() { RenderScene::Get().Add(*this); }

void Renderer::OnDisable() { RenderScene::Get().Remove(*this); }

void Renderer::Describe(TypeBuilder<Renderer>& type) {
  // Names m_Materials itself, unlike the property "materials" below, whose getter clones. Storing
  // through that getter would replace shared materials by copies.
  type.Stored("materials", &Renderer::m_Materials)
      .Field("sortingOrder", &Renderer::sortingOrder)
      .Field("shadowCastingMode", &Renderer::shadowCastingMode)
      .Field("receiveShadows", &Renderer::receiveShadows)
      .Field("renderingLayerMask", &Renderer::renderingLayerMask)
      .Field("lightmapIndex", &Renderer::lightmapIndex)
      .Field("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
      .Field("realtimeLightmapIndex", &Renderer::realtimeLightmapIndex)
      .Field("realtimeLightmapScaleOffset", &Renderer::realtimeLightmapScaleOffset)
      .Property("sharedMaterial", &Renderer::sharedMaterial, &Renderer::SetSharedMaterial)
      .Property("sharedMaterials", &Renderer::sharedMaterials, &Renderer::SetSharedMaterials)
      .Property("material", &Renderer::material, &Renderer::SetSharedMaterial)
      .Property("materials", &Renderer::materials, &Renderer::SetSharedMaterials)
      .Property("bounds", &Renderer::bounds)
      .Property("isVisible", &Renderer::isVisible)
      .Property("onVisibilityChanged", &Renderer::onVisibilityChanged);
}

}  // namespace orbis
