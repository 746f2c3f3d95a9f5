#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

/// Shared things found by type and path, made on first use and then kept. Main thread only.
namespace Resources {

template <class T>
struct Shelf {
  static inline std::map<std::string, std::function<std::shared_ptr<T>()>, std::less<>> recipes;
  static inline std::function<std::shared_ptr<T>(std::string_view path)> loader;
  static inline std::map<std::string, std::shared_ptr<T>, std::less<>> made;
};

/// Says how the resource at one path is made, in place of any earlier one.
template <class T>
void Define(const std::string& path, std::function<std::shared_ptr<T>()> make) {
  Shelf<T>::made.erase(path);
  Shelf<T>::recipes[path] = std::move(make);
}

/// Says how paths without a definition are read from the asset folder. Null means that there is no such file.
template <class T>
void SetLoader(std::function<std::shared_ptr<T>(std::string_view path)> load) {
  Shelf<T>::loader = std::move(load);
}

/// Null when there is no such resource.
template <class T>
std::shared_ptr<T> Load(std::string_view path) {
  if (const auto made = Shelf<T>::made.find(path); made != Shelf<T>::made.end()) return made->second;
  std::shared_ptr<T> resource;
  if (const auto recipe = Shelf<T>::recipes.find(path); recipe != Shelf<T>::recipes.end()) {
    resource = recipe->second();
  } else if (Shelf<T>::loader) {
    resource = Shelf<T>::loader(path);
  }
  return Shelf<T>::made[std::string(path)] = resource;
}

}  // namespace Resources

/// A text file of the asset folder, found by its path without ".txt" or ".csv".
struct TextAsset {
  std::string text;
};
