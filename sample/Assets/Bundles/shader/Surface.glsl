// Lit, solid things: ground, buildings, heroes. In the queues from 20000 on they show in front of everything solid,
// and with _Highlight at 1 they show through a darkened screen.
#pragma property _Color 1 1 1 1
#pragma property _MainTex
#pragma property _MainTex_ST 1 1 0 0
#pragma property _LampColor 0 0 0 1
#pragma property _Highlight 0
#pragma keywords _DAYNIGHT _LIGHT_SHADOW_COLOR
#pragma pass ForwardShading
#pragma pass ForwardShadingOverlay
#pragma pass ForwardShadingHightlight
#pragma pass ShadowCaster
#pragma pass DepthOnly

VARYING vec3 vPosition;
VARYING vec3 vNormal;
VARYING vec4 vColor;
VARYING vec2 vUV;
VARYING vec2 vLightmapUV;

#ifdef VERTEX
uniform vec4 _Color, _MainTex_ST;
uniform float _Highlight;
// The highlight draw must meet exactly the depth that the first draw left.
invariant gl_Position;

void main() {
  vPosition = WorldPosition();
  vNormal = WorldNormal();
  vColor = aColor * _Color;
  vUV = TransformUV(aUV, _MainTex_ST);
  vLightmapUV = LightmapUV();
  gl_Position = WorldToClip(vPosition);
#ifdef PASS_ForwardShadingHightlight
  if (_Highlight == 0.0) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
#endif
}
#elif defined(PASS_ShadowCaster) || defined(PASS_DepthOnly)
void main() { oColor = vec4(1.0); }
#else
uniform sampler2D _MainTex;
uniform vec4 _LampColor, _LightShadowColor, _OcclusionColor;
uniform float _IsLampOn, _LightShadowColorIntensity, _OcclusionColorIntensity;

void main() {
  vec3 normal = normalize(vNormal);
  float lit = MainLightShadow(vPosition);
  vec3 light = IndirectLight(normal, vLightmapUV) + MainLight(normal) * lit + AdditionalLights(vPosition, normal);
#ifdef _LIGHT_SHADOW_COLOR
  light += _LightShadowColor.rgb * _LightShadowColorIntensity * (1.0 - lit);
  light += _OcclusionColor.rgb * _OcclusionColorIntensity * max(-dot(normal, _MainLightDirection), 0.0);
#endif
  oColor = vColor * texture(_MainTex, vUV) * vec4(light, 1.0);
#ifdef _DAYNIGHT
  oColor.rgb += _LampColor.rgb * _IsLampOn;
#endif
  oColor.rgb = ApplyFog(oColor.rgb, vPosition);
}
#endif
