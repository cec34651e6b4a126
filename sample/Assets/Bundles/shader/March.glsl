// A march on the map: chevrons that flow from its start to its end. The line's mesh carries its colour in every vertex,
// and in uv2 how many chevrons fit on it and how fast they go.
#pragma queue 3000
#pragma pass PlainUnlit
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma zwrite Off

VARYING vec4 vColor;
VARYING vec2 vUV;
VARYING vec2 vFlow;

#ifdef VERTEX
void main() {
  vColor = aColor;
  vUV = aUV;
  vFlow = aUV2;
  gl_Position = ClipPosition();
}
#else
void main() {
  float across = abs(vUV.x - 0.5) * 2.0;
  // Each repeat is one chevron, pointing along the line; its tip is at the centre line.
  float along = fract(vUV.y * vFlow.x - _Time * vFlow.y + across * 0.35);
  float chevron = smoothstep(0.0, 0.08, along) * (1.0 - smoothstep(0.38, 0.46, along));
  float edge = 1.0 - smoothstep(0.8, 1.0, across);
  oColor = vec4(vColor.rgb, vColor.a * edge * mix(0.35, 1.0, chevron));
}
#endif
