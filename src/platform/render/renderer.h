#pragma once

#include <span>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

struct Overlay;

/// Drawing without a node, for this frame only.
namespace Draw {

/// Casts no shadow.
void Once(const MeshPtr& mesh, const MaterialPtr& material, const Mat4& transform = Mat4());
/// One copy of the mesh for each transform, casting and receiving shadows. The transforms are not copied: they must
/// stay as they are until the frame is drawn. `bounds` holds all the copies. `version` must change whenever the
/// transforms do, so that unchanged ones are not shadowed again. Copies out of sight are skipped.
void Instanced(const MeshPtr& mesh, const MaterialPtr& material, std::span<const Mat4> transforms, const Bounds& bounds,
               std::uint64_t version);

}  // namespace Draw

/// The engine's side of drawing. The GL context is current from before the first call until the process ends.
namespace Renderer {

/// Sets the resource loaders, and resets the ambient light and the shader globals.
void Start();
/// Draws the main camera's view and then the overlay into the renderer's own target.
void DrawFrame(IVec2 size, const Overlay& overlay);
/// Has the driver compile what it needs for a material, out of sight in one of the next drawn frames, so that its first
/// use does not hitch.
void WarmUp(MaterialPtr material);
/// The same for every material that is defined as a resource. Each is only loaded when its turn comes.
void WarmUpResources();
/// Copies the last drawn frame to the window, scaled to fill it.
void Present(IVec2 windowSize);
Bitmap ReadFrame();
/// After every frame, drawn or not: forgets that frame's `Draw` calls.
void EndFrame();

}  // namespace Renderer
