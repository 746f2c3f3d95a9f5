/*
 * Maintains the tree of nodes: who belongs to whom, what is active and where it stands. Nodes
 * without a parent sit in the schedule's list, and Siblings hides that difference from the code
 * that edits the tree. Changes travel downwards: Moved marks world matrices as stale for
 * WorldMatrix to rebuild on request, and RefreshActive passes activity on to components and
 * children. A destroyed node leaves the tree at once, but the schedule keeps its memory for a
 * while.
 */
#include "platform/scene/node.h"

#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cassert>

#include "platform/scene/internal/schedule.h"

namespace {

// Callbacks may add or destroy components, so callers walk this copy. Its pointers outlast a
// Destroy because the schedule holds the memory.
std::vector<Component*> Snapshot(const std::vector<std::unique_ptr<Component>>& components) {
  std::vector<Component*> snapshot;
  snapshot.reserve(components.size());
  for (const auto& component : components) snapshot.push_back(component.get());
  return snapshot;
}

// Divides the parent's scale out: 6 within a parent of 2 becomes 3. Where the parent's scale is 0,
// the axis keeps its world value, as no division is possible.
Vec3 ScaleWithin(Vec3 worldScale, Vec3 parentScale) {
  for (int axis = 0; axis < 3; ++axis) {
    if (parentScale[axis] != 0) worldScale[axis] /= parentScale[axis];
  }
  return worldScale;
}

}  // namespace

Node& Node::Create(std::string name, Node* parent) {
  assert(!parent || parent->Alive());
  Node* node = new Node(std::move(name));
  node->parent = parent;
  node->activeInScene = !parent || parent->activeInScene;
  node->Siblings().push_back(node);
  return *node;
}

void Node::Destroy() {
  if (dying) return;
  dying = true;
  // Switches off everything below as well, so that OnDisable has gone round the subtree before its
  // destruction goes on.
  RefreshActive();
  for (Component* component : Snapshot(components)) component->Destroy();
  DestroyChildren();
  // Needs parent to find the right list, so parent is cleared only afterwards.
  LeaveSiblings();
  parent = nullptr;
  EmptyRefs();
  Schedule::Get().FreeAtFrameEnd(std::unique_ptr<Node>(this));
}

void Node::DestroyChildren() {
  // Last first: each child then leaves the end of the list, and a wall's thousand chunks go in linear time.
  const std::vector<Node*> doomed = children;
  for (auto child = doomed.rbegin(); child != doomed.rend(); ++child) {
    // A callback of a sibling may already have destroyed this child or moved it elsewhere; either
    // way its parent is no longer this node.
    if ((*child)->parent == this) (*child)->Destroy();
  }
}

void Node::SetLayer(int newLayer) {
  if (layer == newLayer) return;
  layer = newLayer;
  TellComponents([](Component& component) { component.OnLayerChanged(); });
}

void Node::SetActive(bool on) {
  active = on;
  RefreshActive();
}

void Node::RefreshActive() {
  const bool now = active && !dying && (!parent || parent->activeInScene);
  // Nothing below can differ if this node's state stays the same, so the walk ends here.
  if (now == activeInScene) return;
  activeInScene = now;
  for (Component* component : Snapshot(components)) component->RefreshRunning();
  for (Node* child : std::vector(children)) child->RefreshActive();
}

void Node::SetParent(Node* newParent, Keep keep) {
  // The new parent must not be this node or lie below it, or the tree would contain a cycle.
  assert(Alive() && (!newParent || !newParent->IsWithin(*this)));
  // The world pose is read while the old parent still applies. Under an unturned, unscaled parent
  // at (2, 0, 0), a node at (5, 0, 0) gets the local position (3, 0, 0).
  if (keep == Keep::WorldPose) {
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    localPosition = newParent ? newParent->PointToLocal(position) : position;
    localRotation = newParent ? Inverse(newParent->Rotation()) * rotation : rotation;
    localScale = newParent ? ScaleWithin(scale, newParent->WorldScale()) : scale;
  }
  LeaveSiblings();
  parent = newParent;
  Siblings().push_back(this);
  Moved();
  RefreshActive();
}

void Node::SetSiblingIndex(std::size_t siblingIndex) {
  // The index counts the siblings without this node: in A, B, C, moving A to 2 gives B, C, A.
  LeaveSiblings();
  std::vector<Node*>& siblings = Siblings();
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(siblingIndex, siblings.size())), this);
}

std::vector<Node*>& Node::Siblings() const { return parent ? parent->children : Schedule::Get().roots; }

void Node::LeaveSiblings() {
  std::vector<Node*>& siblings = Siblings();
  const auto found = std::find(siblings.rbegin(), siblings.rend(), this);
  // The base of a reverse iterator lies one element past the one it names, hence the step before
  // the conversion.
  if (found != siblings.rend()) siblings.erase(std::next(found).base());
}

Node* Node::FindChild(std::string_view childName) const {
  const auto found = std::ranges::find(children, childName, &Node::name);
  return found == children.end() ? nullptr : *found;
}

Node* Node::FindBelow(std::string_view nodeName) {
  if (name == nodeName) return this;
  for (Node* child : children) {
    if (Node* found = child->FindBelow(nodeName)) return found;
  }
  return nullptr;
}

std::vector<Node*> Node::Subtree() {
  std::vector<Node*> visited;
  std::vector<Node*> waiting{this};
  while (!waiting.empty()) {
    Node* node = visited.emplace_back(waiting.back());
    waiting.pop_back();
    // Pushed in reverse, so that the first child is on top and its whole branch is visited before
    // the second child.
    waiting.insert(waiting.end(), node->children.rbegin(), node->children.rend());
  }
  return visited;
}

bool Node::IsWithin(const Node& ancestor) const { return this == &ancestor || (parent && parent->IsWithin(ancestor)); }

void Node::SetLocalPose(Vec3 position, Quat rotation) {
  localPosition = position;
  localRotation = rotation;
  Moved();
}

void Node::SetLocalScale(Vec3 scale) {
  localScale = scale;
  Moved();
}

// Multiplied up the chain rather than read from the world matrix, which has scale mixed into it.
Quat Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * localScale : localScale; }

void Node::SetPosition(Vec3 position) { SetLocalPosition(parent ? parent->PointToLocal(position) : position); }

void Node::SetRotation(Quat rotation) { SetLocalRotation(parent ? Inverse(parent->Rotation()) * rotation : rotation); }

void Node::SetPose(Vec3 position, Quat rotation) {
  if (!parent) return SetLocalPose(position, rotation);
  SetLocalPose(parent->PointToLocal(position), Inverse(parent->Rotation()) * rotation);
}

// Normalised, as rounding errors would otherwise build up over many turns.
void Node::Rotate(Quat turn) { SetLocalRotation(glm::normalize(localRotation * turn)); }

const Mat4& Node::WorldMatrix() const {
  if (worldMatrixStale) {
    worldMatrix = Compose(localPosition, localRotation, localScale);
    if (parent) worldMatrix = parent->WorldMatrix() * worldMatrix;
    worldMatrixStale = false;
  }
  return worldMatrix;
}

Vec3 Node::PointToLocal(Vec3 world) const { return TransformPoint(glm::affineInverse(WorldMatrix()), world); }

void Node::Moved() {
  // Set before the callbacks, so that OnMoved already reads the new pose.
  worldMatrixStale = true;
  TellComponents([](Component& component) { component.OnMoved(); });
  // Walks the children without a copy, which relies on OnMoved leaving the scene unchanged.
  for (Node* child : children) child->Moved();
}

void Node::Attach(std::unique_ptr<Component> component, Callbacks callbacks) {
  assert(!dying);
  // Set before Admit, which may call OnCreate at once.
  component->owner = this;
  Schedule::Get().Admit(*components.emplace_back(std::move(component)), callbacks);
}

// The component must belong to this node. Ownership moves out before the erase, which would
// otherwise free it.
std::unique_ptr<Component> Node::Release(const Component& component) {
  const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  std::unique_ptr<Component> released = std::move(*found);
  components.erase(found);
  return released;
}
