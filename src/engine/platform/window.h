#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/graphics/pixels.h"

struct SDL_Window;
struct SDL_Renderer;
union SDL_Event;

namespace dalomi {

class Renderer;
class World;

// A window that shows the world and turns mouse, touch and key events into its input. An offscreen one draws the same
// pictures without a display. Throws if it cannot be opened.
class Window {
 public:
  struct Options {
    std::string title;
    Vec2 size = kDesignSize;
    bool isFullscreen = false;
    bool isOffscreen = false;
  };

  explicit Window(const Options& options);
  Window(const Window&) = delete;
  ~Window();

  void PumpEvents(World& world);
  void Present(World& world);
  // Returns once everything presented has really been drawn.
  void Finish();
  // Whether pages are still being decoded ahead of need.
  bool IsLoading() const;
  // Draws the world and reads the picture back.
  Pixels Capture(World& world);

 private:
  void Handle(const SDL_Event& event, World& world);
  void HandleFinger(const SDL_Event& event, World& world);
  void Draw(World& world, bool must_be_exact);
  void MeasureFor(World& world);

  SDL_Window* _window = nullptr;
  SDL_Renderer* _sdlRenderer = nullptr;
  std::unique_ptr<Renderer> _renderer;
  std::string _shownScene;
  std::optional<std::int64_t> _firstFinger;
};

}  // namespace dalomi
