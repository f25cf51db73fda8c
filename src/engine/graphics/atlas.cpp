#include "engine/graphics/atlas.h"

#include <fstream>

#include "engine/base/content.h"
#include "engine/base/log.h"

namespace dalomi {
namespace {

std::vector<std::weak_ptr<std::shared_ptr<const Page>>> heldPages;

std::vector<char> ReadBakedFile(const std::string& file) {
  std::ifstream stream(Content::Folder() / file, std::ios::binary | std::ios::ate);
  std::vector<char> bytes(stream ? static_cast<std::size_t>(stream.tellg()) : 0);
  stream.seekg(0).read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return bytes;
}

std::shared_ptr<const Page> ReadPage(const Data& entry, const Atlas::FileReader& read_file) {
  auto page = std::make_shared<Page>();
  page->size = {entry["width"].As<float>(), entry["height"].As<float>()};
  entry.Read("dishes", page->groups);
  page->decode = [read_file, file = entry["file"].As<std::string>()](float scale) {
    auto pixels = Pixels::DecodePremultiplied(read_file(file), scale);
    if (!pixels) throw std::runtime_error("the picture " + file + " is missing or damaged");
    return std::move(*pixels);
  };
  return page;
}

}  // namespace

void PageHold::Add(std::shared_ptr<const Page> page) {
  std::erase_if(heldPages, [](const auto& token) { return token.expired(); });
  heldPages.push_back(_tokens.emplace_back(std::make_shared<std::shared_ptr<const Page>>(std::move(page))));
}

void PageHold::Add(const Sprite& sprite) {
  if (sprite) Add(sprite->page);
}

std::vector<std::shared_ptr<const Page>> PageHold::AllHeld() {
  std::vector<std::shared_ptr<const Page>> pages;
  for (const auto& token : heldPages) {
    if (const auto page = token.lock()) pages.push_back(*page);
  }
  return pages;
}

Atlas::Atlas(std::string name, const Data& index, const FileReader& read_file) : _name(std::move(name)) {
  for (const Data& entry : index["pages"].Items()) _pages.push_back(ReadPage(entry, read_file));
  for (const auto& [sprite_name, entry] : index["sprites"].Entries()) {
    auto sprite = std::make_shared<SpriteData>();
    sprite->name = sprite_name;
    sprite->page = _pages.at(entry["page"].As<int>());
    sprite->rect = entry["rect"].As<Rect>();
    sprite->rect.max += sprite->rect.min;
    sprite->quad = entry["quad"].As<Rect>();
    sprite->bounds = entry["bounds"].As<Rect>();
    entry.Read("border", sprite->border);
    entry.Read("outline", sprite->outline);
    entry.Read("opaque", sprite->isOpaque);
    _sprites.emplace(sprite_name, std::move(sprite));
  }
}

std::shared_ptr<const Atlas> Atlas::Load(const std::string& name) {
  static std::map<std::string, std::shared_ptr<const Atlas>> loaded;
  auto& atlas = loaded[name];
  if (atlas) return atlas;
  const auto file = Content::Folder() / "atlases" / (name + ".json");
  return atlas =
             std::make_shared<Atlas>(name, std::filesystem::exists(file) ? Data::Load(file) : Data(), ReadBakedFile);
}

Sprite Atlas::Probe(std::string_view name) const {
  const auto found = _sprites.find(name);
  return found == _sprites.end() ? nullptr : found->second;
}

Sprite Atlas::GetSprite(std::string_view name) const {
  Sprite sprite = Probe(name);
  if (!sprite && !name.empty()) Log::Missing("sprite", fmt::format("{}/{}", _name, name));
  return sprite;
}

void Atlas::HoldPages(std::string_view group, PageHold& hold) const {
  for (const auto& page : _pages) {
    if (page->groups.empty() || std::ranges::count(page->groups, group) > 0) hold.Add(page);
  }
}

Sprite LoadSprite(std::string_view path) {
  if (path.empty()) return nullptr;
  const auto slash = path.find('/');
  return Atlas::Load(std::string(path.substr(0, slash)))->GetSprite(path.substr(slash + 1));
}

void ReadSprite(const Data& properties, std::string_view key, Sprite& sprite) {
  if (const Data path = properties[key]) sprite = LoadSprite(path.As<std::string>());
}

std::vector<Sprite> LoadSprites(const Data& paths) {
  std::vector<Sprite> sprites;
  for (const Data& path : paths.Items()) sprites.push_back(LoadSprite(path.As<std::string>()));
  return sprites;
}

}  // namespace dalomi
