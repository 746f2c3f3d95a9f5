#pragma once

#include <string>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

class MeshRenderer;
class Node;

/// Centred unit shapes: a cube of edge 1, a sphere 1 across, a cylinder and a capsule 2 high and 1 across, and a quad
/// of 1 by 1 that faces -z.
enum class Primitive { Cube, Sphere, Cylinder, Capsule, Quad };

/// Shared by all: copy its data to change it.
const MeshPtr& PrimitiveMesh(Primitive shape);

/// A new node that draws the shape, without a collider. A null material means plain lit grey.
MeshRenderer& CreatePrimitive(Primitive shape, std::string name, Node* parent, MaterialPtr material);
