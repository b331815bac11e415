/*
 * Keeps builders under their names and makes objects from them. Instantiate notes the builder on
 * the new object before running it, and Clone reads that note to build another. Loading a scene
 * only records the request, which World::LoadRequestedScene carries out later.
 */
#include "engine/scene/template.h"

#include <map>
#include <optional>
#include <stdexcept>

#include "engine/scene/world.h"
#include "engine/system/diagnostics.h"
#include "engine/system/log.h"

namespace fp {
namespace {

std::map<std::string, Template, std::less<>> templates;
std::map<std::string, std::function<void()>> scenes;
std::string currentScene;
std::optional<std::string> requestedScene;

}  // namespace

Template::Template(std::string name, Builder builder)
    : name_(std::move(name)), builder_(std::make_shared<const Builder>(std::move(builder))) {}

void Template::Register(const std::string& path, Builder builder) {
  // The path "ui/Door" gives the name Door. Without a slash, rfind gives npos, and adding 1 wraps
  // it to 0, which keeps the whole path. Registering a path again replaces its template.
  templates[path] = Template(path.substr(path.rfind('/') + 1), std::move(builder));
}

Template Template::Find(std::string_view path) {
  const auto found = templates.find(path);
  return found == templates.end() ? Template() : found->second;
}

Template Template::Load(std::string_view path) {
  Template found = Find(path);
  if (!found) Diagnostics::Missing(fmt::format("template {}", path));
  return found;
}

std::vector<std::string> Template::Paths() {
  std::vector<std::string> paths;
  for (const auto& entry : templates) paths.push_back(entry.first);
  return paths;
}

GameObject& Template::Instantiate(Ref<GameObject> parent) const {
  if (!builder_) throw std::logic_error("An empty template was instantiated");
  GameObject& object = (parent ? *parent : GameObject::Root()).AddChild(name_);
  object.builder_ = builder_;
  World::Build([&] {
    try {
      (*builder_)(object);
    } catch (...) {
      Destroy(object);  // before it can wake half built
      throw;
    }
  });
  return object;
}

GameObject& Instantiate(std::string_view path, Ref<GameObject> parent) {
  const Template found = Template::Load(path);
  if (!found) throw std::runtime_error(fmt::format("There is no template {}", path));
  return found.Instantiate(parent);
}

Ref<GameObject> Clone(const GameObject& original, Ref<GameObject> parent) {
  Template source;
  source.name_ = original.name;
  // Changes made to the original since it was built are not copied; only its present name is.
  source.builder_ = original.builder_;
  return source ? &source.Instantiate(parent) : nullptr;
}

void Scenes::Register(const std::string& name, std::function<void()> builder) {
  scenes[name] = std::move(builder);
}

void Scenes::Load(const std::string& name) {
  // Checked now, so that the caller hears of a wrong name and at() finds the scene later.
  if (!scenes.contains(name)) throw std::runtime_error("There is no scene " + name);
  requestedScene = name;
}

const std::string& Scenes::Current() { return currentScene; }

bool World::LoadRequestedScene() {
  if (!requestedScene) return false;
  // The request is cleared before anything runs, so a builder or an OnDestroy that asks for
  // another scene has it kept for the next call.
  currentScene = *std::exchange(requestedScene, std::nullopt);
  for (const auto& object : GameObject::Root().Children()) {
    // Only the root's direct children are asked whether they are kept.
    if (!object->kept_) Doom(*object);
  }
  DeleteDoomed();
  Guarded([] { Build(scenes.at(currentScene)); });
  return true;
}

}  // namespace fp
