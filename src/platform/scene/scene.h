#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/scene/node.h"

/// The one live scene, and the named recipes that can replace it.
namespace Scene {

/// Raised with the scene's name once its components are created and before any of them starts.
extern Event<const std::string&> Loaded;

/// `assemble` makes the scene's nodes. Their components are created only after it returns.
void Define(std::string name, std::function<void()> assemble);
/// Replaces the scene at the start of the next frame.
void Load(std::string name);
bool Loading();
const std::string& ActiveName();

/// The nodes without a parent.
const std::vector<Node*>& Roots();
/// The first active node of that name.
Node* FindNode(std::string_view name);

/// Every component of a type on an active node. Walks the whole scene: not for each frame.
template <class T>
std::vector<T*> FindAll() {
  std::vector<T*> all;
  for (Node* root : Roots()) {
    for (T* component : root->AllBelow<T>()) {
      if (component->Owner().ActiveInScene()) all.push_back(component);
    }
  }
  return all;
}

template <class T>
T* Find() {
  const std::vector<T*> all = FindAll<T>();
  return all.empty() ? nullptr : all.front();
}

}  // namespace Scene
