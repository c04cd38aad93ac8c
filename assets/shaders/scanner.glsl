// A sweep that spreads from a point over everything the camera sees: a bright rim at _ScanDistance from
// _WorldSpaceScannerPos, a band of colour that fades behind it, and rings and bars in the band that show the ground's
// shape. Each pixel is placed in the world by its depth along the ray of its corner.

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
    // A rim one pixel wide shimmers, so it is as wide as the pixel's footprint on the ground allows.
    float pixel = max(fwidth(behind), 1e-4);
    float rim = 1.0 - smoothstep(0.0, max(0.12, 1.5 * pixel), behind);
    float rings = 1.0 - smoothstep(0.0, 1.5 * pixel, abs(fract(behind / _RingSpacing + 0.5) - 0.5) * _RingSpacing - 0.02);
    float bars = 0.75 + 0.25 * step(0.5, fract(world.y * 5.0));

    vec3 band = mix(_TrailColor.rgb, _MidColor.rgb, share * share);
    float strength = share * share * bars * 0.55 + rings * share * 0.35;
    vec3 color = mix(seen.rgb, band, clamp(strength, 0.0, 0.8));
    color = mix(color, _LeadColor.rgb, rim);
    fragment = vec4(color, seen.a);
}

#endif
