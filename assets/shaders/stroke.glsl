// Unlit, see-through triangles with a colour at each corner.

#ifdef VERTEX

layout(location = 0) in vec3 position;
layout(location = 1) in vec4 cornerColor;
uniform mat4 viewProjection;
out vec4 color;

void main() {
    color = vec4(cornerColor.rgb * cornerColor.a, cornerColor.a);
    gl_Position = viewProjection * vec4(position, 1);
}

#else

in vec4 color;
out vec4 fragment;

void main() {
    fragment = color;
}

#endif
