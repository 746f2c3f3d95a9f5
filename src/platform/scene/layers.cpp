/*
 * Maps layer names to numbers: setting a name again replaces its number, and looking up an unknown
 * one gives nullopt.
 */
#include "platform/scene/layers.h"

#include <map>
#include <string>

namespace LayerNames {
namespace {

std::map<std::string, int, std::less<>> layers;

}  // namespace

void Set(int layer, std::string_view name) { layers[std::string(name)] = layer; }

std::optional<int> Find(std::string_view name) {
  const auto found = layers.find(name);
  return found == layers.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace LayerNames
