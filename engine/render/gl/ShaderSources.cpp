/*
 * Holds the GLSL bodies of the drawing passes as string constants. Attribute slots have to agree
 * with the pointers each pass sets up, and uniform names with the ones it looks up. What a vertex
 * stage hands over must match its fragment stage in name and type, or the program will not link.
 * The lighting macro is pasted in front of the mesh and floor fragment stages, so both are lit by
 * the same function.
 */
#include "engine/render/gl/ShaderSources.h"

namespace petri::shaders {

// GLSL ES wants the version directive before anything else, so a define such as OUTLINE can only
// follow this text. Fragment stages have no default float precision, which the second line
// supplies.
const char* const kHeader = "#version 300 es\nprecision highp float;\n";

// Lighting shared by meshes and the floor: wrapped diffuse for soft terminators, sky and ground
// ambient, darker near the floor so things sit on it.
#define PETRI_LIGHTING                                                                  \
    "uniform vec3 uLightDir;\n"                                                         \
    "uniform vec3 uLightColor;\n"                                                       \
    "uniform vec3 uSky;\n"                                                              \
    "uniform vec3 uGround;\n"                                                           \
    "vec3 Lighting(vec3 n, float height) {\n"                                           \
    "    float wrap = clamp((dot(n, -uLightDir) + 0.35) / 1.35, 0.0, 1.0);\n"           \
    "    float occlusion = mix(0.72, 1.0, smoothstep(0.0, 0.7, height));\n"             \
    "    vec3 ambient = mix(uGround, uSky, n.y * 0.5 + 0.5) * occlusion;\n"              \
    "    return ambient + uLightColor * wrap;\n"                                        \
    "}\n"

// The model matrix arrives per instance as four columns. With a scale of 2 along x, a normal's x
// is divided by 4 and then multiplied by 2, leaving the half it needs; this holds as long as the
// columns stay perpendicular. In the outline variant iExtra.x is a width in pixels: 3 pixels in a
// 600 pixel wide viewport are 3 * 2 / 600 = 0.01 in clip units, and the factor w cancels the later
// perspective division. A vertex that projects onto the centre has no direction and stays put.
const char* const kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 iModel0;
layout(location = 3) in vec4 iModel1;
layout(location = 4) in vec4 iModel2;
layout(location = 5) in vec4 iModel3;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iExtra;
uniform mat4 uViewProj;
uniform vec2 uViewport;
out vec3 vNormal;
out vec3 vWorld;
out vec4 vColor;
out vec4 vExtra;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    // The inverse transpose of a scaled rotation is the model matrix over the squared scales.
    vec3 scale2 = vec3(dot(iModel0.xyz, iModel0.xyz), dot(iModel1.xyz, iModel1.xyz), dot(iModel2.xyz, iModel2.xyz));
    vNormal = mat3(model) * (aNormal / max(scale2, vec3(1e-8)));
    vWorld = world.xyz;
    vColor = iColor;
    vExtra = iExtra;
    gl_Position = uViewProj * world;
#ifdef OUTLINE
    // Push the silhouette outward from the object's centre by a constant number of pixels.
    vec4 centre = uViewProj * vec4(iModel3.xyz, 1.0);
    vec2 away = gl_Position.xy / gl_Position.w - centre.xy / max(centre.w, 1e-4);
    if (dot(away, away) > 1e-10) gl_Position.xy += normalize(away) * iExtra.x * 2.0 / uViewport * gl_Position.w;
#endif
}
)";

const char* const kMeshFragment = PETRI_LIGHTING R"(
uniform vec3 uCameraPos;
in vec3 vNormal;
in vec3 vWorld;
in vec4 vColor;
in vec4 vExtra;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    vec3 v = normalize(uCameraPos - vWorld);
    vec3 h = normalize(v - uLightDir);
    float facing = max(dot(n, v), 0.0);
    float specular = pow(max(dot(n, h), 0.0), 40.0) * 0.22;
    float rim = pow(1.0 - facing, 3.0) * 0.18;
    float fresnel = vExtra.a * pow(1.0 - facing, 2.0);
    vec3 color = vColor.rgb * Lighting(n, vWorld.y) + uLightColor * specular + uSky * rim;
    color += vExtra.rgb + vColor.rgb * fresnel;
    fragColor = vec4(color, clamp(vColor.a + fresnel * 0.5, 0.0, 1.0));
}
)";

// Pairs with the OUTLINE variant of the mesh vertex stage and leaves its other outputs unread.
const char* const kOutlineFragment = R"(
in vec4 vColor;
out vec4 fragColor;
void main() { fragColor = vColor; }
)";

// The spare w components carry data: the shape in iCentre.w and the seed in iAxisX.w. Corners at
// plus and minus 0.5 span the whole axes and give vLocal a range of -1 to 1, so a circle of radius
// 1 just touches the quad's sides.
const char* const kQuadVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iCentre;
layout(location = 2) in vec4 iAxisX;
layout(location = 3) in vec4 iAxisY;
layout(location = 4) in vec4 iColor;
uniform mat4 uViewProj;
out vec2 vLocal;
out vec4 vColor;
flat out float vShape;
flat out float vSeed;
void main() {
    vec3 world = iCentre.xyz + iAxisX.xyz * aCorner.x + iAxisY.xyz * aCorner.y;
    vLocal = aCorner * 2.0;
    vColor = iColor;
    vShape = iCentre.w;
    vSeed = iAxisX.w;
    gl_Position = uViewProj * vec4(world, 1.0);
}
)";

// The shape number comes as a float, so it is compared halfway between whole values. fwidth
// measures how much r changes per pixel, which keeps edges equally soft at any size; its lower
// bound keeps the two smoothstep limits apart. The splat's waves add up to at most 0.2, so its
// edge stays between 0.6 and 1.0, inside the quad. Their whole-number multiples of the angle close
// the outline where atan jumps from pi to -pi.
const char* const kQuadFragment = R"(
in vec2 vLocal;
in vec4 vColor;
flat in float vShape;
flat in float vSeed;
out vec4 fragColor;
void main() {
    float r = length(vLocal);
    float aa = max(fwidth(r) * 1.5, 1e-3);
    float alpha = 1.0;
    vec3 tint = vec3(1.0);
    if (vShape < 0.5) {
        alpha = 1.0;
    } else if (vShape < 1.5) {
        alpha = 1.0 - smoothstep(1.0 - aa, 1.0, r);
    } else if (vShape < 2.5) {
        alpha = 1.0 - smoothstep(0.3, 1.0, r);
    } else if (vShape < 3.5) {
        // A splat: a wobbly disc, darker at its heart.
        float a = atan(vLocal.y, vLocal.x);
        float edge = 0.8 + 0.1 * sin(3.0 * a + vSeed) + 0.06 * sin(5.0 * a + vSeed * 1.7) + 0.04 * sin(9.0 * a + vSeed * 2.3);
        alpha = 1.0 - smoothstep(edge - aa, edge, r);
        tint = vec3(mix(0.82, 1.0, smoothstep(0.0, edge, r)));
    } else {
        alpha = smoothstep(0.72 - aa, 0.72, r) * (1.0 - smoothstep(1.0 - aa, 1.0, r));
    }
    if (alpha <= 0.0) discard;
    fragColor = vec4(vColor.rgb * tint, vColor.a * alpha);
}
)";

// Positions are already in world space, so no model matrix is applied. aSide is -1 on one edge and
// 1 on the other, and interpolation makes it 0 along the middle.
const char* const kTrailVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in float aSide;
uniform mat4 uViewProj;
out vec4 vColor;
out float vSide;
void main() {
    vColor = aColor;
    vSide = aSide;
    gl_Position = uViewProj * vec4(aPosition, 1.0);
}
)";

// Full strength up to 0.55 of the half width, half strength at 0.775 and nothing at the edge.
const char* const kTrailFragment = R"(
in vec4 vColor;
in float vSide;
out vec4 fragColor;
void main() {
    float edge = 1.0 - smoothstep(0.55, 1.0, abs(vSide));
    fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// vPlane stays in world units, because the fragment stage measures distances with it; its y runs
// along world z. uExtent has to reach past uHalf by uRim + 1.6 for the shadow to fade out before
// the quad ends.
const char* const kFloorVertex = R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uViewProj;
uniform vec3 uCentre;
uniform vec2 uExtent;
out vec2 vPlane;
out vec3 vWorld;
void main() {
    vPlane = aCorner * 2.0 * uExtent;
    vWorld = uCentre + vec3(vPlane.x, 0.0, vPlane.y);
    gl_Position = uViewProj * vec4(vWorld, 1.0);
}
)";

// d is the signed distance to a rounded rectangle, negative inside. With uHalf (10, 6) and a
// corner of 2, the point (12, 0) gives q = (4, -4) and d = 4 - 2 = 2. Grid lines fall on whole
// multiples of uSpacing, and dividing by fwidth turns the distance to them into pixels, so they
// keep their width on screen. The shadow is see-through and needs blending turned on.
const char* const kFloorFragment = PETRI_LIGHTING R"(
uniform vec2 uHalf;
uniform float uCorner;
uniform float uRim;
uniform float uSpacing;
uniform vec4 uColor;
uniform vec4 uGridColor;
in vec2 vPlane;
in vec3 vWorld;
out vec4 fragColor;
void main() {
    float r = min(uCorner, min(uHalf.x, uHalf.y));
    vec2 q = abs(vPlane) - (uHalf - r);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
    if (d > uRim) {
        // The dish's shadow on the bench.
        float shade = 1.0 - smoothstep(uRim, uRim + 1.6, d);
        if (shade <= 0.0) discard;
        fragColor = vec4(0.0, 0.0, 0.0, 0.35 * shade * shade);
        return;
    }
    vec2 cell = vPlane / uSpacing;
    vec2 line = abs(fract(cell - 0.5) - 0.5) / fwidth(cell);
    float grid = 1.0 - min(min(line.x, line.y), 1.0);
    vec3 base = uColor.rgb * mix(1.04, 0.96, smoothstep(0.0, max(uHalf.x, uHalf.y), length(vPlane)));
    base = mix(base, uGridColor.rgb, grid * 0.55);
    // A darker band along the edge, as the agar meets the glass.
    base *= mix(1.0, 0.84, smoothstep(-1.2, 0.0, d));
    fragColor = vec4(base * Lighting(vec3(0.0, 1.0, 0.0), 1.0), 1.0);
}
)";

// vLocal is a pixel offset from the quad's centre, while vShape is flat because it is the same at
// all four corners.
const char* const kOverlayVertex = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aLocal;
layout(location = 4) in vec4 aShape;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColor;
out vec2 vLocal;
flat out vec4 vShape;
void main() {
    vUv = aUv;
    vColor = aColor;
    vLocal = aLocal;
    vShape = aShape;
    gl_Position = uProjection * vec4(aPosition, 0.0, 1.0);
}
)";

// The distance d is in pixels, so 0.5 - d works as coverage: full half a pixel inside the edge,
// half on it, none half a pixel outside. A point straight right of the centre has a turn of 0.25,
// so a fill of 0.25 keeps the quarter from the top to the right. A fill of zero needs its own
// test, since a turn of exactly 0 is not greater than it.
const char* const kOverlayFragment = R"(
uniform sampler2D uTexture;
in vec2 vUv;
in vec4 vColor;
in vec2 vLocal;
flat in vec4 vShape;
out vec4 fragColor;
void main() {
    vec4 color = texture(uTexture, vUv) * vColor;
    vec2 halfSize = vShape.xy;
    float radius = min(vShape.z, min(halfSize.x, halfSize.y));
    vec2 q = abs(vLocal) - (halfSize - radius);
    float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
    color.a *= clamp(0.5 - d, 0.0, 1.0);
    if (vShape.w < 1.0) {
        // Clockwise from the top, in pixels with y down.
        float turn = atan(vLocal.x, -vLocal.y) / 6.28318531;
        if (turn < 0.0) turn += 1.0;
        if (vShape.w <= 0.0 || turn > vShape.w) discard;
    }
    if (color.a <= 0.0) discard;
    fragColor = color;
}
)";

#undef PETRI_LIGHTING

}  // namespace petri::shaders
