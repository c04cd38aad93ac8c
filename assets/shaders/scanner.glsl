// A sweep that spreads from a point over everything the camera sees: a bright rim at _ScanDistance from
// _WorldSpaceScannerPos, a band of colour that fades behind it, and a grid, rings and bars in the band that show the
// shape of what it passes. Each pixel is placed in the world by its depth along the ray of its corner.

#ifdef VERTEX

uniform vec3 _FrustumCorners[4];  // bottom left, bottom right, top right, top left
out vec2 place;
out vec3 ray;

void main() {
    // Of the square's corners, numbered across and then up.
    const int kCorners[6] = int[6](0, 1, 2, 2, 1, 3);
    const int kRays[4] = int[4](0, 1, 3, 2);
    int corner = kCorners[gl_VertexID];
    place = vec2(corner & 1, corner >> 1);
    ray = _FrustumCorners[kRays[corner]];
    gl_Position = vec4(place * 2.0 - 1.0, 0, 1);
}

#else

uniform sampler2D _MainTex;
uniform highp sampler2D _CameraDepthTexture;
uniform vec2 _NearFar;
uniform vec3 _CameraPos;
uniform vec4 _WorldSpaceScannerPos;
uniform float _ScanDistance;
uniform float _ScanWidth;     // of the band behind the rim
uniform float _RingSpacing;   // between the rings inside the band
uniform vec4 _LeadColor;      // the rim
uniform vec4 _MidColor;       // the band just behind it
uniform vec4 _TrailColor;     // where the band fades out
in vec2 place;
in vec3 ray;
out vec4 fragment;

void main() {
    vec4 seen = texture(_MainTex, place);
    float depth = texture(_CameraDepthTexture, place).r;
    float near = _NearFar.x;
    float far = _NearFar.y;
    float eyeDepth = 2.0 * near * far / (far + near - (depth * 2.0 - 1.0) * (far - near));
    vec3 world = _CameraPos + ray * (eyeDepth / far);
    float behind = _ScanDistance - distance(world, _WorldSpaceScannerPos.xyz);

    // The sky has nothing to be swept.
    if (depth >= 1.0 || behind < 0.0 || behind > _ScanWidth || _ScanWidth <= 0.0) {
        fragment = seen;
        return;
    }
    float share = 1.0 - behind / _ScanWidth;  // 1 at the rim, 0 where the band ends
    // Lines as wide as a pixel's footprint, so that they neither shimmer nor vanish in the distance.
    float rim = 1.0 - smoothstep(0.05, max(0.3, 2.0 * fwidth(behind)), behind);
    float glow = pow(share, 10.0);
    // The grid lies on the ground and on what is level, and not on walls, which would be striped by it.
    vec3 facing = normalize(cross(dFdx(world), dFdy(world)));
    vec2 cell = abs(fract(world.xz + 0.5) - 0.5) / max(fwidth(world.xz), vec2(1e-4));
    float grid = (1.0 - clamp(min(cell.x, cell.y) - 0.5, 0.0, 1.0)) * smoothstep(0.6, 0.9, abs(facing.y));
    float ring = abs(fract(behind / _RingSpacing + 0.5) - 0.5) * _RingSpacing / max(fwidth(behind), 1e-4);
    float rings = 1.0 - clamp(ring - 0.5, 0.0, 1.0);
    float bars = 0.8 + 0.2 * step(0.5, fract(world.y * 4.0));

    vec3 band = mix(_TrailColor.rgb, _MidColor.rgb, smoothstep(0.0, 0.8, share));
    float strength = (0.12 + 0.6 * share * share) * bars;
    vec3 color = mix(seen.rgb, band, strength);
    color += _MidColor.rgb * (0.5 * grid * share * share + 0.3 * rings * share);
    color = mix(color, _LeadColor.rgb, clamp(rim + 0.6 * glow, 0.0, 1.0));
    color = min(color, vec3(1.0));
    fragment = vec4(color, seen.a);
}

#endif
