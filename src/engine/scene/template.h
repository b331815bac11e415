// Object templates and scenes: builder functions, registered by name. While a builder runs, no
// component wakes; all of them do when the outermost builder has finished.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace fp {

class Template {
 public:
  using Builder = std::function<void(GameObject&)>;

  Template() = default;
  // A template that no path leads to.
  Template(std::string name, Builder builder);

  // Instances are named after the last segment of the path.
  static void Register(const std::string& path, Builder builder);
  // For a template whose root carries the behaviour T.
  template <class T>
  static void Register(const std::string& path,
                       void (*build)(T&)) requires(std::is_base_of_v<Component, T>) {
    Register(path, [build](GameObject& root) { build(root.Add<T>()); });
  }

  // Empty when there is none. Load also reports it as missing.
  static Template Find(std::string_view path);
  static Template Load(std::string_view path);
  static std::vector<std::string> Paths();

  explicit operator bool() const { return builder_ != nullptr; }
  const std::string& Name() const { return name_; }

  // A new object under `parent`, with the local place that the builder gives it.
  GameObject& Instantiate(Ref<GameObject> parent = {}) const;

 private:
  friend Ref<GameObject> Clone(const GameObject&, Ref<GameObject>);

  std::string name_;
  std::shared_ptr<const Builder> builder_;
};

// Throws when there is no such template.
GameObject& Instantiate(std::string_view path, Ref<GameObject> parent = {});
// A fresh instance of the template that `original` came from; none when it came from none.
Ref<GameObject> Clone(const GameObject& original, Ref<GameObject> parent = {});

class Scenes {
 public:
  static void Register(const std::string& name, std::function<void()> builder);
  // At the end of the frame, destroys every object that is not kept across scenes and builds this
  // one. Throws when there is no such scene.
  static void Load(const std::string& name);
  static const std::string& Current();
};

}  // namespace fp
