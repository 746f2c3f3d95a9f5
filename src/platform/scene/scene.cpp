/*
 * Keeps scene recipes by name and changes from one scene to the next. Load only notes the name;
 * LoadPending later destroys the nodes that aren't kept, assembles the new scene and raises Loaded
 * once its components are created.
 */
#include "platform/scene/scene.h"

#include <map>
#include <optional>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/scene/internal/scene_loader.h"
#include "platform/scene/internal/schedule.h"

namespace {

std::map<std::string, std::function<void()>> recipes;
std::optional<std::string> pending;
std::string activeName;

/// Goes round again for whatever a dying component creates.
void DestroyRoots(bool keptToo) {
  for (bool any = true; any;) {
    any = false;
    // Copied because Destroy edits the list of roots. A root that another's callback destroyed is
    // still in memory, and its second Destroy returns at once.
    for (Node* root : std::vector(Scene::Roots())) {
      if (root->KeptAcrossScenes() && !keptToo) continue;
      root->Destroy();
      any = true;
    }
  }
  Schedule::Get().FreeDestroyed();
}

}  // namespace

namespace Scene {

Event<const std::string&> Loaded;

void Define(std::string name, std::function<void()> assemble) { recipes[std::move(name)] = std::move(assemble); }

void Load(std::string name) {
  if (!recipes.contains(name)) return Log::Error("Unknown scene: {}", name);
  // Another call before the load replaces this name.
  pending = std::move(name);
}

bool Loading() { return pending.has_value(); }

const std::string& ActiveName() { return activeName; }

const std::vector<Node*>& Roots() { return Schedule::Get().roots; }

Node* FindNode(std::string_view name) {
  for (Node* root : Roots()) {
    for (Node* node : root->Subtree()) {
      if (node->ActiveInScene() && node->Name() == name) return node;
    }
  }
  return nullptr;
}

}  // namespace Scene

namespace SceneLoader {

void LoadPending() {
  if (!pending) return;
  DestroyRoots(false);
  // Emptied before assembling, so that a Load called by the recipe or a Loaded handler stays
  // pending for the next time.
  activeName = *std::exchange(pending, std::nullopt);
  Clock::MarkSceneLoad();
  Schedule::Get().Assemble(recipes.at(activeName));
  Scene::Loaded.Raise(activeName);
}

void Shutdown() {
  DestroyRoots(true);
  recipes.clear();
  pending.reset();
  activeName.clear();
  Scene::Loaded.Clear();
}

}  // namespace SceneLoader
