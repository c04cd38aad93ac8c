// One triangle over the whole view, behind everything: the sky, or with SUNBURST the menus' slowly turning rays.

#ifdef VERTEX

uniform vec2 halfView;
uniform vec2 centre;
out vec2 aside;

void main() {
    vec2 corner = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0;
    aside = (corner - centre) * halfView;
    gl_Position = vec4(corner, 1, 1);
}

#else

uniform vec3 top;
uniform vec3 bottom;
uniform vec3 up;  // as the camera sees it
uniform vec3 glow;
uniform float turn;
in vec2 aside;
out vec4 fragment;

void main() {
#ifdef SUNBURST
    float reach = length(aside);
    vec3 color = mix(mix(glow, bottom, smoothstep(0.05, 0.5, reach)), top, smoothstep(0.4, 1.1, reach));
    float wave = abs(fract(atan(aside.y, aside.x) * (14.0 / 6.2831853) + turn) - 0.5) - 0.25;
    color += 0.07 * clamp(wave * reach * 200.0 + 0.5, 0.0, 1.0) * (1.0 - smoothstep(0.1, 1.1, reach));
#else
    // It deepens quickly above the horizon, and gently below it for arenas that float.
    float rise = dot(normalize(vec3(aside, 1)), up);
    float pale = 1.0 - clamp(max(rise * 2.6, -rise * 0.4), 0.0, 1.0);
    vec3 color = mix(top, bottom, pale * pale);
#endif
    fragment = vec4(color, 1);
}

#endif
