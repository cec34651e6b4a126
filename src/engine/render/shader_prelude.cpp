/*
 * Holds the GLSL that shaders build on, as one constant text. Its vertex part declares the inputs
 * and the transforms, its fragment part the clip test, lights, shadows and fog. VARYING is "out"
 * in the first and "in" in the second, so a shader can declare what passes between the stages once
 * for both. MainLight leaves out the shadow, which the shader multiplies in from MainLightShadow,
 * whereas AdditionalLights applies its own. Uniform names, array sizes and attribute locations are
 * a contract with the code that fills them.
 */
#include "engine/render/shader_prelude.h"

namespace orbis {

// VERTEX or FRAGMENT is defined before this, with PASS_<tag> and the keywords that are on.
std::string_view ShaderPrelude() {
  // The matrix at location 5 takes 5 to 8, so the next input is 9. _AdditionalLightCount must not
  // exceed the arrays' 8. A mirrored object has a negative determinant, which turns the cofactors
  // round; the sign in WorldNormal turns the normal back. Points outside a shadow map count as
  // lit. With range 10 a light at distance 5 has reach 1 - 25 * 0.01 = 0.75, squared 0.56. A cone
  // with cosine 0.5 at its edge is full from 0.6. Fog takes depth as positive view z: linear from
  // 0 to 300, depth 75 leaves 0.75 of the colour.
  return R"glsl(
precision highp float;
precision highp sampler2D;

uniform mat4 _ViewProjection;
uniform mat4 _View;
uniform vec3 _CameraPosition;
uniform vec2 _TargetSize;
uniform float _Time;

#ifdef VERTEX
#define VARYING out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aUV;
layout(location = 4) in vec2 aUV2;
layout(location = 5) in mat4 aObjectToWorld;
layout(location = 9) in vec4 aLightmapST;

vec3 WorldPosition() { return (aObjectToWorld * vec4(aPosition, 1.0)).xyz; }
vec4 WorldToClip(vec3 position) { return _ViewProjection * vec4(position, 1.0); }
vec4 ClipPosition() { return WorldToClip(WorldPosition()); }
vec2 TransformUV(vec2 uv, vec4 scaleOffset) { return uv * scaleOffset.xy + scaleOffset.zw; }
vec2 LightmapUV() { return TransformUV(aUV2, aLightmapST); }

// The cofactors keep a normal upright under uneven scale, without an inverse.
vec3 WorldNormal() {
  mat3 m = mat3(aObjectToWorld);
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  return normalize(cofactors * aNormal) * sign(dot(m[0], cofactors[0]));
}
#endif

#ifdef FRAGMENT
#define VARYING in
layout(location = 0) out vec4 oColor;

uniform vec4 _ClipRect;
// 1 inside the draw's clip rectangle and 0 outside; `position` is aPosition.xy.
float ClipFactor(vec2 position) {
  vec2 inside = step(_ClipRect.xy, position) * step(position, _ClipRect.zw);
  return inside.x * inside.y;
}

uniform vec3 _MainLightDirection;
uniform vec3 _MainLightColor;
uniform vec4 _AmbientProbe[9];
uniform sampler2D _Lightmap;
uniform float _ReceiveShadows;
uniform sampler2D _MainLightShadowmapTexture;
uniform sampler2D _ScreenSpaceShadowmapTexture;
uniform sampler2D _AdditionalLightsShadowmapTexture;
uniform mat4 _MainLightWorldToShadow;
uniform float _MainLightShadowStrength;
uniform int _AdditionalLightCount;
uniform vec4 _AdditionalLightPosition[8];   // w: 1 / range squared, or 0 for a direction
uniform vec4 _AdditionalLightColor[8];
uniform vec4 _AdditionalLightSpot[8];       // w: cosine of half the cone
uniform mat4 _AdditionalLightWorldToShadow[8];
uniform float _AdditionalLightShadowStrength[8];
uniform vec4 _FogColor;
uniform vec4 _FogParameters;                // mode (0: off), start, end, density

// 1 in the light and 0 in shadow, blended over the four nearest texels.
float SampleShadowmap(sampler2D map, mat4 worldToShadow, vec3 position) {
  vec4 projected = worldToShadow * vec4(position, 1.0);
  vec3 point = projected.xyz / projected.w;
  if (projected.w <= 0.0 || clamp(point, 0.0, 1.0) != point) return 1.0;
  vec2 size = vec2(textureSize(map, 0));
  vec2 texel = point.xy * size - 0.5;
  vec3 corner = vec3((floor(texel) + 0.5) / size, 0.0);
  vec3 next = vec3(1.0 / size, 0.0);
  vec4 lit = step(point.z, vec4(textureLod(map, corner.xy, 0.0).r, textureLod(map, corner.xy + next.xz, 0.0).r,
                                textureLod(map, corner.xy + next.zy, 0.0).r, textureLod(map, corner.xy + next.xy, 0.0).r));
  vec2 share = fract(texel);
  return mix(mix(lit.x, lit.y, share.x), mix(lit.z, lit.w, share.x), share.y);
}

float MainLightShadow(vec3 position) {
#if defined(_SCREEN_SPACE_SHADOWS)
  vec4 clip = _ViewProjection * vec4(position, 1.0);
  float lit = texture(_ScreenSpaceShadowmapTexture, clip.xy / clip.w * 0.5 + 0.5).r;
#elif defined(_MAIN_LIGHT_SHADOWS)
  float lit = SampleShadowmap(_MainLightShadowmapTexture, _MainLightWorldToShadow, position);
#else
  float lit = 1.0;
#endif
  return mix(1.0, lit, _MainLightShadowStrength * _ReceiveShadows);
}

vec3 MainLight(vec3 normal) { return _MainLightColor * max(dot(normal, _MainLightDirection), 0.0); }

vec3 AdditionalLights(vec3 position, vec3 normal) {
  vec3 sum = vec3(0.0);
#ifdef _ADDITIONAL_LIGHTS
  for (int i = 0; i < _AdditionalLightCount; ++i) {
    vec4 source = _AdditionalLightPosition[i];
    vec4 spot = _AdditionalLightSpot[i];
    vec3 toLight = source.w > 0.0 ? source.xyz - position : source.xyz;
    float reach = max(1.0 - dot(toLight, toLight) * source.w, 0.0);
    toLight = normalize(toLight);
    float cone = smoothstep(spot.w, mix(spot.w, 1.0, 0.2), dot(-toLight, spot.xyz));
    float strength = _AdditionalLightShadowStrength[i] * _ReceiveShadows;
    if (strength > 0.0) {
      float lit = SampleShadowmap(_AdditionalLightsShadowmapTexture, _AdditionalLightWorldToShadow[i], position);
      cone *= mix(1.0, lit, strength);
    }
    sum += _AdditionalLightColor[i].rgb * reach * reach * cone * max(dot(normal, toLight), 0.0);
  }
#endif
  return sum;
}

// The baked lightmap where the object has one, or else the ambient light.
vec3 IndirectLight(vec3 n, vec2 lightmapUV) {
#ifdef _LIGHTMAP
  return texture(_Lightmap, lightmapUV).rgb;
#else
  vec4 sum = _AmbientProbe[0] + _AmbientProbe[1] * n.y + _AmbientProbe[2] * n.z + _AmbientProbe[3] * n.x +
             _AmbientProbe[4] * n.x * n.y + _AmbientProbe[5] * n.y * n.z + _AmbientProbe[6] * (3.0 * n.z * n.z - 1.0) +
             _AmbientProbe[7] * n.x * n.z + _AmbientProbe[8] * (n.x * n.x - n.y * n.y);
  return max(sum.rgb, 0.0);
#endif
}

// How much of a surface's own colour the fog leaves.
float FogClarity(vec3 position) {
  float depth = (_View * vec4(position, 1.0)).z;
  float thickness = _FogParameters.w * depth;
  if (_FogParameters.x == 0.0) return 1.0;
  if (_FogParameters.x == 1.0) {
    return clamp((_FogParameters.z - depth) / max(_FogParameters.z - _FogParameters.y, 1e-5), 0.0, 1.0);
  }
  return min(exp(_FogParameters.x == 2.0 ? -thickness : -thickness * thickness), 1.0);
}

vec3 ApplyFog(vec3 color, vec3 position) { return mix(_FogColor.rgb, color, FogClarity(position)); }
#endif
)glsl";
}

}  // namespace orbis
