/*
 * Turns baked data into live objects. Build attaches the components of the whole tree first, then
 * configures them in the order they were attached, and awakens the tree last, so that Configure
 * can already find each component that was attached. Scenes and templates both go through Build;
 * Instantiate only adds the lookup by path and the changed name.
 */
#include <unordered_map>

#include "engine/base/content.h"
#include "engine/base/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace dalomi {
namespace {

std::unordered_map<std::string, ComponentFactory> factories;

struct Unconfigured {
  Component* component;
  Data properties;
  Data source;
};

std::string Place(const Data& source) { return source ? source.As<std::string>() : "template"; }

Object& BuildTree(const Data& baked, Object& parent, std::vector<Unconfigured>& components) {
  Object& object = parent.AddChild(baked.Get<std::string>("name", ""), baked.Get("active", true));
  baked.Read("tag", object.tag);
  baked.Read("at", object.position);
  baked.Read("scale", object.scale);
  baked.Read("angle", object.angle);
  for (const Data& listed : baked["components"].Items()) {
    const Data properties = listed.Watched();
    // Read through the watched data, so that `type` is not itself reported as an unasked key after
    // Configure.
    const auto type = properties["type"].As<std::string>();
    if (const auto factory = factories.find(type); factory != factories.end()) {
      components.push_back({&object.Attach(factory->second()), properties, baked["source"]});
    } else {
      Log::Error("{}: there is no component called {}", Place(baked["source"]), type);
    }
  }
  for (const Data& child : baked["children"].Items()) BuildTree(child, object, components);
  return object;
}

// A throw ends here: it is logged and the next component is still configured. The failed one stays
// attached with whatever it had read by then.
void Configure(const Unconfigured& entry) {
  try {
    entry.component->Configure(entry.properties);
    if (const auto key = entry.properties.FirstUnaskedKey()) throw std::runtime_error("no property called " + *key);
  } catch (const std::exception& error) {
    Log::Error("{}: {}: {}", Place(entry.source), TypeName(typeid(*entry.component)), error.what());
  }
}

}  // namespace

void RegisterComponent(const std::string& name, ComponentFactory factory) { factories[name] = std::move(factory); }

Obj Build(const Data& baked, Obj parent) {
  std::vector<Unconfigured> components;
  Object& object = BuildTree(baked, parent ? *parent : World::Get().Root(), components);
  std::ranges::for_each(components, Configure);
  object.AwakenTree();
  return &object;
}

Obj Instantiate(const std::string& path, Obj parent) {
  const Data baked = Content::Find("templates/" + path);
  if (!baked) {
    Log::Missing("template", path);
    throw std::runtime_error("there is no template " + path);
  }
  const Obj copy = Build(baked, parent);
  // Added after Build, so anything that runs while the copy is configured and awakened sees the
  // plain name.
  copy->name += "(Clone)";
  return copy;
}

}  // namespace dalomi
