#include "engine/render/builtin_shaders.h"

namespace orbis {
namespace {

// Models' materials may cut out pixels below _Cutoff, glow with _EmissionColor times _EmissionMap, and light the backs
// of their triangles as their own side.
constexpr std::string_view kSurface = R"glsl(
#pragma property _Color 1 1 1 1
#pragma property _MainTex
#pragma property _MainTex_ST 1 1 0 0
#pragma property _Cutoff 0.5
#pragma property _EmissionColor 0 0 0 1
#pragma property _EmissionMap
#pragma keywords _ALPHATEST_ON _EMISSION _DOUBLESIDED
VARYING vec3 vPosition;
VARYING vec4 vColor;
VARYING vec2 vUV;
#ifdef PASS_ForwardShading
VARYING vec3 vNormal;
VARYING vec2 vLightmapUV;
#endif

#ifdef VERTEX
uniform vec4 _Color;
uniform vec4 _MainTex_ST;
void main() {
  vPosition = WorldPosition();
  vColor = aColor * _Color;
  vUV = TransformUV(aUV, _MainTex_ST);
#ifdef PASS_ForwardShading
  vNormal = WorldNormal();
  vLightmapUV = LightmapUV();
#endif
  gl_Position = WorldToClip(vPosition);
}
#else
uniform sampler2D _MainTex;
#ifdef _ALPHATEST_ON
uniform float _Cutoff;
#endif
#ifdef _EMISSION
uniform vec4 _EmissionColor;
uniform sampler2D _EmissionMap;
#endif
void main() {
  oColor = vColor * texture(_MainTex, vUV);
#ifdef _ALPHATEST_ON
  if (oColor.a < _Cutoff) discard;
#endif
#ifdef PASS_ForwardShading
  vec3 normal = normalize(vNormal);
#ifdef _DOUBLESIDED
  if (!gl_FrontFacing) normal = -normal;
#endif
  oColor.rgb *= IndirectLight(normal, vLightmapUV) + MainLight(normal) * MainLightShadow(vPosition) +
                AdditionalLights(vPosition, normal);
#endif
#ifdef _EMISSION
  oColor.rgb += _EmissionColor.rgb * texture(_EmissionMap, vUV).rgb;
#endif
#ifdef ADDITIVE
  oColor.rgb *= FogClarity(vPosition);
#else
  oColor.rgb = ApplyFog(oColor.rgb, vPosition);
#endif
}
#endif
)glsl";

constexpr std::string_view kSkybox = R"glsl(
#pragma property _SkyColor 0.3 0.52 0.85 1
#pragma property _HorizonColor 0.78 0.86 0.93 1
#pragma property _GroundColor 0.37 0.35 0.34 1
#pragma property _Cubemap
#pragma pass PlainUnlit
#pragma cull Off
#pragma zwrite Off
VARYING vec3 vDirection;

#ifdef VERTEX
void main() {
  vDirection = aPosition;
  gl_Position = ClipPosition().xyww;
}
#else
uniform vec4 _SkyColor, _HorizonColor, _GroundColor;
uniform samplerCube _Cubemap;
void main() {
  float height = normalize(vDirection).y;
  oColor = mix(_HorizonColor, height > 0.0 ? _SkyColor : _GroundColor, sqrt(abs(height))) * texture(_Cubemap, vDirection);
}
#endif
)glsl";

// Copies `_MainTex`, or with `RESOLVE_SHADOWS` turns the camera's depth into a shadow value per
// pixel. That branch maps UV and depth from 0..1 to -1..1, so the middle of the screen at depth 1
// becomes (0, 0, 1), then goes back to world space through `_ClipToWorld`. The division by w must
// come before the shadow map is sampled, as the matrix may hold a perspective.
constexpr std::string_view kFullScreen = R"glsl(
#pragma pass PlainUnlit
#pragma cull Off
#pragma ztest Always
#pragma zwrite Off
VARYING vec2 vUV;

#ifdef VERTEX
void main() {
  vUV = aUV;
  gl_Position = ClipPosition();
}
#elif defined(RESOLVE_SHADOWS)
uniform sampler2D _CameraDepthTexture;
uniform mat4 _ClipToWorld;
void main() {
  vec4 position = _ClipToWorld * vec4(vec3(vUV, texture(_CameraDepthTexture, vUV).r) * 2.0 - 1.0, 1.0);
  oColor = vec4(SampleShadowmap(_MainLightShadowmapTexture, _MainLightWorldToShadow, position.xyz / position.w));
}
#else
uniform sampler2D _MainTex;
void main() { oColor = texture(_MainTex, vUV); }
#endif
)glsl";

// A canvas puts into each vertex's normal where its colour comes from: x the picture, y the font, z neither.
constexpr std::string_view kInterface = R"glsl(
#pragma property _Color 1 1 1 1
#pragma property _MainTex
#pragma queue 3000
#pragma pass PlainUnlit
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
flat VARYING vec3 vSource;
VARYING vec4 vColor;
VARYING vec4 vUV;

#ifdef VERTEX
uniform vec4 _Color;
void main() {
  vSource = aNormal;
  vColor = aColor * _Color;
  vUV = vec4(aUV, aUV2);
  gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex, _FontTex, _EmojiTex;
#ifdef DIAGONAL_GRAY
uniform float _TopLinePercent, _BottomLinePercent;
#endif
void main() {
  oColor = vColor * (vSource.x * texture(_MainTex, vUV.xy) + vSource.y * texture(_FontTex, vUV.xy) + vSource.z);
#ifdef EMOJI
  vec4 emoji = texture(_EmojiTex, vUV.zw);
  if (vUV.z > 0.0) oColor = vec4(emoji.rgb, emoji.a * vColor.a);
#endif
#ifdef DIAGONAL_GRAY
  // Grey between two lines that run from the upper left to the lower right of the picture.
  float along = (vUV.x + 1.0 - vUV.y) * 0.5;
  if (along >= _TopLinePercent && along <= _BottomLinePercent) oColor.rgb = vec3(dot(oColor.rgb, vec3(0.299, 0.587, 0.114)));
#endif
  // Clear pixels must not write the stencil, or a mask would have no shape.
  if (oColor.a < 0.004) discard;
}
#endif
)glsl";

/// A shader is a few lines of its own and a body that it shares.
struct BuiltinShader {
  std::string_view name;
  // Goes in front of the body, so that its defines are in place when the body's `#ifdef` lines are
  // reached. It may lack a final line break because every body starts with one.
  std::string_view head;
  std::string_view body;
};

// "Lit" alone names the `ForwardShading` pass, whose blocks in `kSurface` hold the lighting.
// `ADDITIVE` scales the colour by `FogClarity` where the others use `ApplyFog`, as its result is
// added to what is already there. For "UI/Diagonal-Gray", `along` is 0 at UV (0, 1), 0.5 in the
// centre and 1 at (1, 0), so the default limits 0 and 1 turn the whole picture grey.
constexpr BuiltinShader kShaders[] = {
    {"Lit", R"(
#pragma pass ForwardShading
#pragma pass ShadowCaster
#pragma pass DepthOnly)",
     kSurface},
    {"Unlit", R"(
#pragma pass PlainUnlit
#pragma pass ShadowCaster
#pragma pass DepthOnly)",
     kSurface},
    {"Unlit/Transparent", R"(
#pragma queue 3000
#pragma pass PlainUnlit
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off)",
     kSurface},
    {"Unlit/Additive", R"(
#define ADDITIVE
#pragma queue 3000
#pragma pass PlainUnlit
#pragma blend SrcAlpha One
#pragma cull Off
#pragma zwrite Off)",
     kSurface},
    {"UI/Default", "", kInterface},
    {"UI/Emoji", R"(
#define EMOJI
#pragma property _EmojiTex)",
     kInterface},
    {"UI/Diagonal-Gray", R"(
#define DIAGONAL_GRAY
#pragma property _TopLinePercent 0
#pragma property _BottomLinePercent 1)",
     kInterface},
    {"Skybox", "", kSkybox},
    {"Hidden/Copy", "", kFullScreen},
    {"Hidden/ScreenSpaceShadows", "#define RESOLVE_SHADOWS", kFullScreen},
};

}  // namespace

// Names must match exactly, including the part before the slash. An unknown one gives an empty
// text, which `ShaderOf` answers with a null shader, so no entry may have both head and body
// empty.
std::string BuiltinShaderText(std::string_view name) {
  for (const BuiltinShader& shader : kShaders) {
    if (shader.name == name) return std::string(shader.head) + std::string(shader.body);
  }
  return {};
}

}  // namespace orbis
