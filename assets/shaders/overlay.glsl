// Widgets. Colours are premultiplied. PICTURED is left out for large plain areas, which then cost no texture reads.
#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform mat4 toClip;
out vec2 vUv;
out vec4 vColor;

void main() {
    vUv = uv;
    vColor = color;
    gl_Position = toClip * vec4(position, 0.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 vUv;
in vec4 vColor;
uniform sampler2D picture;
out vec4 result;

void main() {
#ifdef PICTURED
    result = vColor * texture(picture, vUv);
#else
    result = vColor;
#endif
}
#endif
