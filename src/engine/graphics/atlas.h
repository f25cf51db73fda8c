#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/data.h"
#include "engine/graphics/pixels.h"

namespace dalomi {

// One picture file of an atlas. The renderer decodes it, on another thread, when it is held or drawn.
struct Page {
  Vec2 size{0, 0};
  // What it was drawn for; empty if it is for general use.
  std::vector<std::string> groups;
  // The picture at about `scale` times its size, if it can be had so; otherwise at its own size.
  std::function<Pixels(float scale)> decode;
};

// A named region of a page. Lengths are design units about the pivot, except `rect`, which is in page pixels.
struct SpriteData {
  Vec2 Size() const { return bounds.Size(); }

  std::string name;
  std::shared_ptr<const Page> page;
  Rect rect;
  // Where `rect` lies: `bounds` less its empty margins.
  Rect quad;
  Rect bounds;
  // The fixed margins of a sliced sprite: left and bottom, right and top.
  Rect border;
  std::vector<Vec2> outline;
  bool isOpaque = false;
};

// Null is "no sprite", and draws nothing.
using Sprite = std::shared_ptr<const SpriteData>;

// While one of these lives, its pages are decoded ahead of need and stay loaded.
class PageHold {
 public:
  void Add(std::shared_ptr<const Page> page);
  void Add(const Sprite& sprite);
  // The pages that anyone holds now.
  static std::vector<std::shared_ptr<const Page>> AllHeld();

 private:
  std::vector<std::shared_ptr<std::shared_ptr<const Page>>> _tokens;
};

// Sprites by name.
class Atlas {
 public:
  // Gives the bytes of a page file. It is called on other threads.
  using FileReader = std::function<std::vector<char>(const std::string& file)>;

  Atlas(std::string name, const Data& index, const FileReader& read_file);
  // An atlas of the baked content; an empty one if there is none of that name.
  static std::shared_ptr<const Atlas> Load(const std::string& name);

  const std::string& Name() const { return _name; }
  // Null if there is none, which is logged as missing content unless the name is empty.
  Sprite GetSprite(std::string_view name) const;
  // The same, quietly, for asking whether a sprite exists.
  Sprite Probe(std::string_view name) const;
  const std::map<std::string, Sprite, std::less<>>& Sprites() const { return _sprites; }
  // Holds the pages drawn for `group`, and those for general use.
  void HoldPages(std::string_view group, PageHold& hold) const;

 private:
  std::string _name;
  std::vector<std::shared_ptr<const Page>> _pages;
  std::map<std::string, Sprite, std::less<>> _sprites;
};

// "Atlas/name" of the baked content.
Sprite LoadSprite(std::string_view path);
// Reads a property that names a sprite, if it is there.
void ReadSprite(const Data& properties, std::string_view key, Sprite& sprite);
std::vector<Sprite> LoadSprites(const Data& paths);

}  // namespace dalomi
