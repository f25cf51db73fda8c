/*
 * Builds baked content under a temporary holder object, photographs it in an offscreen window and
 * returns the pictures as labelled cells. Sprites, Objects and Poses each choose what to build and
 * which rectangle to show, then hand both to Shoot, which scales and moves the holder so that this
 * rectangle fills the picture. They share one world, so a holder must be cleared before the next
 * is built, or both would be in the picture.
 */
#include "sheet/studio.h"

#include <glm/common.hpp>

#include "baker/art/preview.h"
#include "engine/engine.h"
#include "engine/engine_components.h"

namespace dalomi {
namespace {

constexpr float kLargestZoom = 1.5F;
constexpr Rect kScreen{{0, 0}, kDesignSize};

// Stands in for a component that the scene layer does not know, and accepts any property.
class StandIn : public Component {
 public:
  void Configure(const Data& properties) override {
    for (const auto& [key, value] : properties.Entries()) properties[key];
  }
};

void RegisterStandIns(const Data& object) {
  for (const Data& component : object["components"].Items())
    RegisterComponent<StandIn>(component["type"].As<std::string>());
  for (const Data& child : object["children"].Items()) RegisterStandIns(child);
}

void ActivateTree(Obj object) {
  object->SetActive(true);
  for (const Obj& child : object->Children()) ActivateTree(child);
}

// What is laid out on the screen is shown on the whole screen; anything else is shown close up.
Rect ViewOf(Obj holder) {
  // Content counts as laid out when it is wider than the centre's x and also reaches past 1.2
  // times that x. With a centre at 500, bounds from 0 to 580 are shown close up, but bounds from 0
  // to 650 get the whole screen. Empty bounds get it too, as they give nothing to zoom in on.
  Rect bounds;
  for (const auto& visual : holder->GetAll<Visual>()) bounds = bounds.Union(visual->WorldBounds());
  const bool laidOut = bounds.Size().x > kDesignCentre.x && bounds.max.x > kDesignCentre.x * 1.2F;
  return bounds.IsEmpty() || laidOut ? kScreen : bounds;
}

std::vector<std::string> DocumentsIn(const std::string& folder, const Studio::Globs& globs) {
  std::vector<std::string> names;
  for (const baker::Path& file : baker::ListFiles(Content::Folder() / folder, ".json")) {
    // The name keeps its subfolder and loses its extension, so a/b.json is matched and labelled as
    // a/b.
    const std::string name = file.lexically_relative(Content::Folder() / folder).replace_extension();
    if (baker::MatchesAny(globs, name)) names.push_back(name);
  }
  return names;
}

}  // namespace

Studio::Studio(const Options& options) : _options(options), _window({.title = "sheet", .isOffscreen = true}) {}

Studio::Cells Studio::Sprites(const std::string& atlas, const Globs& names) {
  const auto loaded = Atlas::Load(atlas);
  auto sprites = loaded->Sprites();
  // Filtering works on a copy, so the loaded atlas keeps its sprites, and it comes before the loop
  // because the number left sets the cell size.
  std::erase_if(sprites, [&](const auto& entry) { return !baker::MatchesAny(names, entry.first); });
  Cells cells;
  for (const auto& [name, sprite] : sprites) {
    const Obj holder = NewObject("holder");
    NewSprite(name, sprite, holder);
    const std::string label = fmt::format("{} {:.0f}x{:.0f}", name, sprite->Size().x, sprite->Size().y);
    cells.push_back(Shoot(holder, sprite->bounds, CellSize(sprites.size()), label));
    Clear(holder);
  }
  return cells;
}

Studio::Cells Studio::Objects(const std::string& folder, const Globs& names) {
  const std::vector<std::string> documents = DocumentsIn(folder, names);
  Cells cells;
  for (const std::string& name : documents) {
    const Data baked = Content::Require(folder + "/" + name);
    RegisterStandIns(baked);
    RegisterEngineComponents();
    const Obj holder = NewObject("holder");
    Build(baked, holder)->SetActive(true);
    if (_options.showsInactive) ActivateTree(holder);
    for (const auto& skeleton : holder->GetAll<Skeleton>()) skeleton->Advance(1);
    cells.push_back(Shoot(holder, folder == "scenes" ? kScreen : ViewOf(holder), CellSize(documents.size()), name));
    Clear(holder);
  }
  return cells;
}

Studio::Cells Studio::Poses(const std::string& name, const Globs& animations) {
  Content::Require("skeletons/" + name);
  const Obj holder = NewObject("holder");
  const Obj figure = NewObject(name, holder);
  figure->SetScale(kPixelsPerUnit);
  const Handle<Skeleton> skeleton = figure->Add<Skeleton>();
  skeleton->SetData(SkeletonData::Load(name));

  std::vector<std::pair<std::string, float>> moments;
  for (const auto& [animation, keys] : skeleton->GetData().animations) {
    // An animation without length has a single pose. Otherwise the poses run from the first moment
    // to the last: 6 poses of a 2 second animation fall at 0, 0.4, 0.8, 1.2, 1.6 and 2. A count of
    // 1 gives only time 0.
    const int count = keys.length > 0 ? _options.posesPerAnimation : 1;
    for (int i = 0; i < count && baker::MatchesAny(animations, animation); ++i)
      moments.emplace_back(animation, keys.length * i / std::max(1, count - 1));
  }
  // Starts the animation over each time, so a pose depends on its own time and not on the one
  // struck before. Time 0 still advances by a thousandth of a step.
  const auto strike = [&](const std::string& animation, float time) {
    skeleton->PlayAfresh(0, animation, false);
    skeleton->Advance(std::max<double>(time * kStepsPerSecond, 1e-3));
  };
  // One view for all poses, so that movement shows.
  Rect view;
  for (const auto& [animation, time] : moments) {
    strike(animation, time);
    view = view.Union(skeleton->WorldBounds());
  }
  Cells cells;
  // The count is at least the square of the poses per animation, so with the default of 6 a sheet
  // of one animation is sized as if it held 36 pictures.
  const int size = CellSize(std::max<size_t>(moments.size(), _options.posesPerAnimation * _options.posesPerAnimation));
  for (const auto& [animation, time] : moments) {
    strike(animation, time);
    cells.push_back(Shoot(holder, view.IsEmpty() ? kScreen : view, size, fmt::format("{} {:.2f} s", animation, time)));
  }
  Clear(holder);
  return cells;
}

baker::SheetCell Studio::Shoot(Obj holder, const Rect& view, int size, std::string label) {
  // The tighter axis sets the zoom. A view of 600 by 200 in a cell of 300 allows 0.5 across and
  // 1.5 down, so it is drawn at 0.5 as 300 by 100, provided the design size is no smaller than the
  // cell.
  const Vec2 fit = glm::min(Vec2(size, size), kDesignSize) / view.Size();
  const float zoom = std::min({kLargestZoom, fit.x, fit.y});
  holder->SetScale(zoom);
  // Puts the top left corner of the view at the top left of the screen, with y pointing up,
  // because the pixels are cropped from there below.
  holder->position = Vec2(0, kDesignSize.y) - Vec2(view.min.x, view.max.y) * zoom;
  _world.screen = {.background = _options.background};
  const Pixels pixels = _window.Capture(_world);

  // The clamp keeps a sliver of a view at least one pixel wide and high, and stops the copy from
  // reading beyond the capture.
  baker::Image image(std::clamp(static_cast<int>(view.Size().x * zoom), 1, pixels.width),
                     std::clamp(static_cast<int>(view.Size().y * zoom), 1, pixels.height));
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const auto [red, green, blue, alpha] = pixels.At(x, y);
      image.At(x, y) = alpha << 24 | red << 16 | green << 8 | blue;
    }
  }
  // The origin is counted from the picture's top left with y down: a view from (-50, -20) to (150,
  // 80) at zoom 1 puts it at (50, 80).
  return {std::move(image), std::move(label), baker::Point{-view.min.x * zoom, view.max.y * zoom}};
}

int Studio::CellSize(size_t count) const { return _options.cell > 0 ? _options.cell : baker::CellSizeFor(count); }

// The world is stepped here, after the holder is switched off and destroyed, and not between
// building an object and shooting it.
void Studio::Clear(Obj holder) {
  holder->SetActive(false);
  Destroy(holder);
  _world.Step();
}

}  // namespace dalomi
