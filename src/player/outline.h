#pragma once

class Node;

/// A white rim around one node and all below it, drawn by two extra materials on each of its renderers.
namespace Outline {

/// Null outlines nothing.
void Show(Node* target);
void Hide();
/// Animates the rim: once a frame.
void Tick();

}  // namespace Outline
