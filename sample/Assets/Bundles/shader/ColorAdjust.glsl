// For the material of a ColorAdjustEffect.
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
#else
uniform sampler2D _MainTex;
uniform float _Brightness, _Saturation, _Contrast;

void main() {
  vec4 source = texture(_MainTex, vUV);
  vec3 color = source.rgb * _Brightness;
  color = mix(vec3(dot(color, vec3(0.2126, 0.7152, 0.0722))), color, _Saturation);
  oColor = vec4(mix(vec3(0.5), color, _Contrast), source.a);
}
#endif
