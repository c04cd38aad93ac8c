// Glossy toys in the sun. All sums are on sRGB values, and the result has premultiplied alpha.
// Without a GPU every value that passes between the stages costs, so each variant declares only what it uses.

#ifdef VERTEX
#define PASS out
#else
#define PASS in
#endif

#ifndef DEPTH_ONLY
PASS vec3 normal;
PASS vec3 toEye;
flat PASS vec4 paint;
flat PASS vec4 finish;  // gloss, unlit, and two numbers for the pattern
#ifdef SHADOWS
PASS vec3 inShadowMap;
#endif
#ifndef PLAIN
PASS vec4 place;  // in the pattern
flat PASS vec4 paint2;
#endif
#endif

#ifdef VERTEX

layout(location = 0) in vec3 meshPosition;
layout(location = 1) in vec3 meshNormal;
layout(location = 2) in vec4 row0;
layout(location = 3) in vec4 row1;
layout(location = 4) in vec4 row2;
layout(location = 5) in vec4 pieceColor;
layout(location = 6) in vec4 pieceFinish;
layout(location = 7) in vec4 pieceColor2;
layout(location = 8) in vec4 pattern;

uniform mat4 viewProjection;
uniform vec3 eye;
uniform mat4 toShadowMap;
uniform float shadowLift;

invariant gl_Position;

vec3 WorldNormal() {
    vec3 across = cross(row1.xyz, row2.xyz);
    vec3 turned = meshNormal * mat3(across, cross(row2.xyz, row0.xyz), cross(row0.xyz, row1.xyz));
    return normalize(dot(row0.xyz, across) < 0.0 ? -turned : turned);
}

vec4 PlaceInPattern() {
#if defined(STRIPES)
    return vec4(dot(meshPosition, pattern.xyz) - pattern.w, 0, 0, 0);
#elif defined(PICTURE)
    return vec4((pieceFinish.z > 0.0 ? meshPosition.xz : meshPosition.xy) * pattern.xy + pattern.zw, 0, 0);
#elif defined(GAUGE)
    return vec4(meshPosition * pattern.xyz, pattern.w);
#else
    // An axis without stripes rests in the middle of one.
    vec3 striped = abs(sign(pattern.xyz));
    vec3 cells = mix(vec3(0.5), meshPosition * pattern.xyz, striped);
#if defined(WEDGES)
    return vec4(meshPosition.x, cells.y, meshPosition.z, pattern.w);
#else
    vec3 sliding = striped * vec3((1.0 - striped.y) * (1.0 - striped.z), 1.0 - striped.z, 1);
    return vec4(cells - sliding * pattern.w, 0);
#endif
#endif
}

void main() {
    vec3 world = vec4(meshPosition, 1) * mat3x4(row0, row1, row2);
    gl_Position = viewProjection * vec4(world, 1);
#ifndef DEPTH_ONLY
    normal = WorldNormal();
    toEye = eye - world;
    paint = pieceColor;
    finish = pieceFinish;
#ifdef SHADOWS
    inShadowMap = (toShadowMap * vec4(world + normal * shadowLift, 1)).xyz;
#endif
#ifndef PLAIN
    place = PlaceInPattern();
    paint2 = pieceColor2;
#endif
#endif
}

#elif defined(DEPTH_ONLY)

void main() {}

#else

uniform vec3 sun;
uniform vec3 light;
uniform vec4 fog;
uniform vec2 fogRamp;  // where it starts, and its slope
uniform highp sampler2DShadow shadowMap;
uniform float shadowReach;
uniform float shadowTexel;
uniform sampler2D picture;

out vec4 fragment;

const float kTurn = 6.2831853;

// 1 in even stripes and -1 in odd ones, softened over a pixel.
vec3 Stripes(vec3 cells, vec3 pixel) {
    vec3 wave = 1.0 - 2.0 * abs(fract(cells * 0.5 + 0.25) * 2.0 - 1.0);
    return clamp(wave / (pixel + 1e-5), -1.0, 1.0);
}

vec4 Paint() {
#if defined(PLAIN)
    return paint;
#elif defined(STRIPES)
    return mix(paint2, paint, Stripes(place.xxx, vec3(fwidth(place.x))).x * 0.5 + 0.5);
#elif defined(PICTURE)
    vec4 over = texture(picture, vec2(place.x, 1.0 - place.y)) * paint2.a;
    vec4 both = over + vec4(paint.rgb, 1) * paint.a * (1.0 - over.a);
    return vec4(both.rgb / max(both.a, 1e-4), both.a);
#elif defined(GAUGE)
    // In the order of Gauge.
    float reached[6] = float[](0.0, length(place.xz), atan(-place.x, -place.z) / kTurn + 0.5, place.x * 0.5 + 0.5,
                               place.y * 0.5 + 0.5, place.z * 0.5 + 0.5);
    return place.w > 0.0 && min(reached[int(finish.z)], 1.0) <= place.w ? paint : paint2;
#elif defined(WEDGES)
    float around = atan(place.x, place.z) / kTurn * finish.z - place.w;
    float pixel = length(fwidth(place.xz)) / (length(place.xz) + 1e-5) / kTurn * finish.z;
    vec3 stripes = Stripes(vec3(around, place.y, 0.5), vec3(pixel, fwidth(place.y), 0));
    return mix(paint2, paint, stripes.x * stripes.y * 0.5 + 0.5);
#else
    vec3 stripes = Stripes(place.xyz, fwidth(place.xyz));
    return mix(paint2, paint, stripes.x * stripes.y * stripes.z * 0.5 + 0.5);
#endif
}

float Sunshine(float away) {
#ifdef SHADOWS
#ifdef SOFT_SHADOWS
    const int kTaps = 16;
    float lit = 0.0;
    for (int i = 0; i < kTaps; ++i) {
        float angle = float(i) * 2.3999632;
        vec2 aside = vec2(cos(angle), sin(angle)) * sqrt((float(i) + 0.5) / float(kTaps)) * 3.5;
        lit += texture(shadowMap, inShadowMap + vec3(aside * shadowTexel, 0)) / float(kTaps);
    }
#else
    float lit = texture(shadowMap, inShadowMap);
#endif
    return max(lit, clamp(away * shadowReach * 6.0 - 5.0, 0.0, 1.0));
#else
    return 1.0;
#endif
}

void main() {
    vec4 painted = Paint();
    vec3 k = painted.rgb;
    vec3 n = normalize(normal);
    float away = length(toEye);
    float sunshine = Sunshine(away);
    float facingSun = dot(n, sun);

    // Shade is rose below and lavender above, never grey.
    vec3 shade = k * mix(vec3(1), k, 0.35) * mix(vec3(0.88, 0.72, 0.80), vec3(0.80, 0.75, 0.96), n.y * 0.5 + 0.5);
    vec3 lit = k * vec3(1.02, 1, 0.96) * (0.95 + 0.07 * facingSun);
    vec3 color = mix(shade, lit, smoothstep(-0.15, 0.55, facingSun) * mix(0.12, 1.0, sunshine));

#ifdef GLOSSY
    float gloss = finish.x;
    vec3 v = toEye / away;
    float edge = 1.0 - max(dot(n, v), 0.0);
    color += edge * edge * edge * (0.12 + 0.55 * gloss) * smoothstep(-0.6, 0.6, n.y + 0.5 * n.x) * vec3(0.9, 0.95, 1);
    float mirror = max(dot(n, normalize(sun + v)), 0.0);
    float mirror2 = mirror * mirror;
    float mirror4 = mirror2 * mirror2;
    color += gloss * sunshine * (0.55 * smoothstep(0.965, 0.99, mirror) + 0.2 * mirror4 * mirror4 * mirror4 * mirror2);
#endif

    color = mix(color * light, k, finish.y);
    color = mix(color, fog.rgb, fog.a * smoothstep(0.0, 1.0, (away - fogRamp.x) * fogRamp.y));
    fragment = vec4(min(color, 1.0) * painted.a, painted.a);
}

#endif
