// One see-through colour over everything behind or before it: the darkened screen of a skill pause.
#pragma queue 4000
#pragma property _Color 0 0 0 0.7
#pragma pass PlainUnlit
#pragma blend SrcAlpha OneMinusSrcAlpha
#pragma cull Off
#pragma ztest Always
#pragma zwrite Off

#ifdef VERTEX
void main() { gl_Position = ClipPosition(); }
#else
uniform vec4 _Color;

void main() { oColor = _Color; }
#endif
