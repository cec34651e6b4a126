// An image or a text drained of its colour, for what cannot be had or used yet.
#pragma property _MainTex
#pragma queue 3000
#pragma pass PlainUnlit
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off
// Where the colour comes from: x the picture, y the font, z neither.
flat VARYING vec3 vSource;
VARYING vec4 vColor;
VARYING vec2 vUV;

#ifdef VERTEX
void main() {
  vSource = aNormal;
  vColor = aColor;
  vUV = aUV;
  gl_Position = ClipPosition();
}
#else
uniform sampler2D _MainTex, _FontTex;
void main() {
  vec4 color = vColor * (vSource.x * texture(_MainTex, vUV) + vSource.y * texture(_FontTex, vUV) + vSource.z);
  oColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
#endif
