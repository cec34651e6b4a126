// Flattens an object onto the ground, away from a light. PlanarShadowPass sets every uniform.
#pragma pass ForwardShading
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
#pragma offset -1 -4
// A pixel darkens once, however many triangles fall on it. Interface masks count in the lower bits.
#pragma stencil 128 NotEqual Replace 128

VARYING float vHeight;

#ifdef VERTEX
uniform mat4 _World2Ground, _Ground2World;
uniform vec4 _LightPosition;  // towards a directional light (_LightType 0), or the place of any other (1)
uniform float _LightType;

void main() {
  vec3 point = (_World2Ground * vec4(WorldPosition(), 1.0)).xyz;
  vec3 toLight = (_World2Ground * vec4(_LightPosition.xyz, _LightType)).xyz - point * _LightType;
  vHeight = point.y;
  point -= toLight * point.y / max(toLight.y, 0.01);
  gl_Position = WorldToClip((_Ground2World * vec4(point.x, 0.0, point.z, 1.0)).xyz);
}
#else
uniform vec4 _ShadowColor;

void main() {
  // The ground itself, and what lies under it, throws no shadow.
  if (vHeight < 0.01) discard;
  oColor = _ShadowColor;
}
#endif
