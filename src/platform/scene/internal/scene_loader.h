#pragma once

/// The engine's side of `Scene`.
namespace SceneLoader {

/// Carries out the load that was asked for, if any.
void LoadPending();
/// Destroys every node, the kept ones too, and forgets the scenes.
void Shutdown();

}  // namespace SceneLoader
