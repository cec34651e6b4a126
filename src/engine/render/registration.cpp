/*
 * Makes the rendering types known to the type registry under their Engine names.
 * RegisterRenderTypes is the sole entry point: it adds the enumerations, then the value types and
 * assets, then the importers, and last the components, settings and static functions. Base types
 * are added ahead of the types that name them as a base, as Texture is before RenderTexture and
 * Renderer before MeshRenderer. Keep to that order when adding a type.
 */
#include "engine/render/registration.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/builtin_assets.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/image_effect.h"
#include "engine/render/import/importers.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline/forward_renderer.h"
#include "engine/render/render_settings.h"
#include "engine/render/sprite.h"
#include "engine/render/static_batching.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

// The names are written out by hand beside the enumerators. A value added to one of the C++ enums
// stays unknown to the registry until it is listed here too, and the compiler does not point out
// the gap.
void RegisterEnumerations(TypeRegistry& types) {
  types.AddEnum<CompareFunction>("Engine.CompareFunction", {{"Never", CompareFunction::Never},
                                                            {"Less", CompareFunction::Less},
                                                            {"Equal", CompareFunction::Equal},
                                                            {"LessEqual", CompareFunction::LessEqual},
                                                            {"Greater", CompareFunction::Greater},
                                                            {"NotEqual", CompareFunction::NotEqual},
                                                            {"GreaterEqual", CompareFunction::GreaterEqual},
                                                            {"Always", CompareFunction::Always}});
  types.AddEnum<StencilOp>("Engine.StencilOp", {{"Keep", StencilOp::Keep},
                                                {"Zero", StencilOp::Zero},
                                                {"Replace", StencilOp::Replace},
                                                {"Increment", StencilOp::Increment},
                                                {"Decrement", StencilOp::Decrement},
                                                {"Invert", StencilOp::Invert}});
  types.AddEnum<FilterMode>(
      "Engine.FilterMode",
      {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}, {"Trilinear", FilterMode::Trilinear}});
  types.AddEnum<TextureWrapMode>(
      "Engine.TextureWrapMode",
      {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}, {"Mirror", TextureWrapMode::Mirror}});
  types.AddEnum<TextureDimension>("Engine.TextureDimension",
                                  {{"Flat", TextureDimension::Flat}, {"Cube", TextureDimension::Cube}});
  // A new shape needs more than this entry: kPrimitiveNames repeats the names in the order of the
  // enum, and PrimitiveMeshData needs a case, without which it returns an empty mesh.
  types.AddEnum<PrimitiveType>("Engine.PrimitiveType", {{"Quad", PrimitiveType::Quad},
                                                        {"Plane", PrimitiveType::Plane},
                                                        {"Cube", PrimitiveType::Cube},
                                                        {"Sphere", PrimitiveType::Sphere},
                                                        {"Cylinder", PrimitiveType::Cylinder},
                                                        {"Cone", PrimitiveType::Cone}});
  // The drawing passes read these as two questions. Skybox and SolidColor clear the colour, and
  // all but Nothing clear the depth.
  types.AddEnum<CameraClearFlags>("Engine.CameraClearFlags", {{"Skybox", CameraClearFlags::Skybox},
                                                              {"SolidColor", CameraClearFlags::SolidColor},
                                                              {"Depth", CameraClearFlags::Depth},
                                                              {"Nothing", CameraClearFlags::Nothing}});
  types.AddEnum<ShadowCastingMode>("Engine.ShadowCastingMode", {{"Off", ShadowCastingMode::Off},
                                                                {"On", ShadowCastingMode::On},
                                                                {"ShadowsOnly", ShadowCastingMode::ShadowsOnly}});
  // The kind also decides about shadow maps: among the additional lights, just Spot gets a tile
  // from AdditionalLightsShadowCasterPass.
  types.AddEnum<LightType>(
      "Engine.LightType",
      {{"Directional", LightType::Directional}, {"Point", LightType::Point}, {"Spot", LightType::Spot}});
  types.AddEnum<AmbientMode>("Engine.AmbientMode", {{"Skybox", AmbientMode::Skybox},
                                                    {"Gradient", AmbientMode::Gradient},
                                                    {"Flat", AmbientMode::Flat},
                                                    {"Custom", AmbientMode::Custom}});
  // SetSurroundings sends the number behind the enumerator, plus one, to the shaders. Reordering
  // the C++ enum would therefore change the fog that shaders see, even though the names here still
  // matched.
  types.AddEnum<FogMode>("Engine.FogMode", {{"Linear", FogMode::Linear},
                                            {"Exponential", FogMode::Exponential},
                                            {"ExponentialSquared", FogMode::ExponentialSquared}});
  // Skybox takes the reflection cube from the skybox material's cubemap, and Custom takes it from
  // the settings' own customReflection.
  types.AddEnum<DefaultReflectionMode>("Engine.DefaultReflectionMode", {{"Skybox", DefaultReflectionMode::Skybox},
                                                                        {"Custom", DefaultReflectionMode::Custom}});
  types.AddEnum<LightmapsMode>("Engine.LightmapsMode", {{"NonDirectional", LightmapsMode::NonDirectional},
                                                        {"CombinedDirectional", LightmapsMode::CombinedDirectional}});
}

void RegisterAssets(TypeRegistry& types) {
  // The strings and the member pointers are separate. Renaming a member in C++ breaks the build
  // here, but a changed string compiles without complaint and gives the field another name in the
  // registry.
  types.Add<StencilState>("Engine.StencilState")
      .Field("reference", &StencilState::reference)
      .Field("compare", &StencilState::compare)
      .Field("pass", &StencilState::pass)
      .Field("readMask", &StencilState::readMask)
      .Field("writeMask", &StencilState::writeMask);
  // Unlike the types around it, MeshData is marked NotExported and lists its members with Stored
  // instead of Field. A vertex array added to MeshData has to be listed here as well to be
  // registered.
  types.Add<MeshData>("Engine.MeshData")
      .NotExported()
      .Stored("vertices", &MeshData::vertices)
      .Stored("normals", &MeshData::normals)
      .Stored("colors", &MeshData::colors)
      .Stored("uv", &MeshData::uv)
      .Stored("uv2", &MeshData::uv2)
      .Stored("subMeshes", &MeshData::subMeshes);
  // These assets are registered by name and base alone, with no fields of their own listed.
  types.Add<Texture, Asset>("Engine.Texture");
  types.Add<RenderTexture, Texture>("Engine.RenderTexture");
  types.Add<Sprite, Asset>("Engine.Sprite");
  types.Add<Mesh, Asset>("Engine.Mesh");
  types.Add<Shader, Asset>("Engine.Shader");
  types.Add<Material, Asset>("Engine.Material");
  // The one type here that brings its own constructor, so that a new object comes from
  // CreateAsset. Its fields are the quality settings for sampling, lights, shadows and batching.
  types.Add<RenderPipelineAsset, Asset>("Engine.RenderPipelineAsset")
      .Constructor([] { return CreateAsset<RenderPipelineAsset>(); })
      .Field("msaaSamples", &RenderPipelineAsset::msaaSamples)
      .Field("renderScale", &RenderPipelineAsset::renderScale)
      .Field("maxAdditionalLights", &RenderPipelineAsset::maxAdditionalLights)
      .Field("mainLightShadows", &RenderPipelineAsset::mainLightShadows)
      .Field("additionalLightShadows", &RenderPipelineAsset::additionalLightShadows)
      .Field("screenSpaceShadows", &RenderPipelineAsset::screenSpaceShadows)
      .Field("shadowDistance", &RenderPipelineAsset::shadowDistance)
      .Field("shadowResolution", &RenderPipelineAsset::shadowResolution)
      .Field("dynamicBatching", &RenderPipelineAsset::dynamicBatching);
}

}  // namespace

// The two local helpers cannot be reached from outside, so a caller gets the rendering types
// through this one call.
void RegisterRenderTypes(TypeRegistry& types) {
  RegisterEnumerations(types);
  RegisterAssets(types);
  RegisterRenderImporters(types);
  types.Add<Camera, Component>("Engine.Camera");
  types.Add<Light, Component>("Engine.Light");
  types.Add<MeshFilter, Component>("Engine.MeshFilter");
  types.Add<Renderer, Component>("Engine.Renderer");
  types.Add<MeshRenderer, Renderer>("Engine.MeshRenderer");
  types.Add<SceneLightmaps, Component>("Engine.SceneLightmaps");
  // A component, but kept out of the exported types, as MeshData is.
  types.Add<RendererSetup, Component>("Engine.RendererSetup").NotExported();
  // PostProcessPass compares opaqueOnly with its own flag, so the field decides which of the two
  // effect passes runs the effect.
  types.Add<ImageEffect, Component>("Engine.ImageEffect").Field("opaqueOnly", &ImageEffect::opaqueOnly);
  // No base is named for this type or for Graphics below; they are neither assets nor components.
  types.Add<RenderSettings>("Engine.RenderSettings");
  // Graphics lists just static functions, bound by address. Overloading one of them in C++ would
  // make its address ambiguous and require a cast here.
  types.Add<Graphics>("Engine.Graphics")
      .Static("CreatePrimitive", &CreatePrimitive)
      .Static("CombineStaticMeshes", &CombineStaticMeshes);
}

}  // namespace orbis
