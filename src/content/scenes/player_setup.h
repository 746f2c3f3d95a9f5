#pragma once

class Node;

/// Adds the body with the main camera, the ears, the arms and every tool. Returns the body.
Node& AssemblePlayer();
void AssembleShredder();
