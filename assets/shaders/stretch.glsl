// A picture laid over the whole of the target, filtered: two triangles that make one rectangle, and one look-up each
// pixel, which a software renderer fills by its quickest road.

#ifdef VERTEX

out vec2 place;

void main() {
    // Of the square's corners, numbered across and then up.
    const int kCorners[6] = int[6](0, 1, 2, 2, 1, 3);
    int corner = kCorners[gl_VertexID];
    place = vec2(corner & 1, corner >> 1);
    gl_Position = vec4(place * 2.0 - 1.0, 0, 1);
}

#else

uniform sampler2D picture;
in vec2 place;
out vec4 fragment;

void main() {
    fragment = texture(picture, place);
}

#endif
