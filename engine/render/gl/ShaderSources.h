#pragma once

// The GLSL ES 3.00 programs of the renderer. Each stage starts with kHeader.
namespace petri::shaders {

extern const char* const kHeader;

// Lit instanced meshes; with OUTLINE defined, the same meshes grown by a pixel width in a flat colour.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kOutlineFragment;

// Instanced quads: sprites, particles and blob shadows, their outline shaded per shape.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

// Camera-facing ribbons with soft edges.
extern const char* const kTrailVertex;
extern const char* const kTrailFragment;

// The dish floor: grid, edge band and the shadow around it.
extern const char* const kFloorVertex;
extern const char* const kFloorFragment;

// Interface quads in pixels: texture, rounded corners, radial fill.
extern const char* const kOverlayVertex;
extern const char* const kOverlayFragment;

}  // namespace petri::shaders
