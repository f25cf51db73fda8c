#include "engine/platform/window.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/base/log.h"
#include "engine/platform/renderer.h"
#include "engine/scene/world.h"

namespace dalomi {
namespace {

[[noreturn]] void Fail(const std::string& reason) {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error("cannot open a window: " + reason);
}

// With no display SDL quietly falls back to a driver that shows nothing, which is of use only when asked for.
bool IsUnseen() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && SDL_getenv("SDL_VIDEODRIVER") == nullptr;
}

// Pages and their decodings come and go in many sizes. Mapped each on its own, a freed one goes back to the system
// whole instead of leaving a hole in the heap that only a page of its size could fill. The threshold is fixed, as the
// allocator would otherwise raise it with every such block freed.
void KeepHeapCompact() {
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
  mallopt(M_TRIM_THRESHOLD, 64 << 20);
  mallopt(M_ARENA_MAX, 1);
}

Vec2 WorldPoint(const World& world, Vec2 share_of_window) {
  return world.screen.WorldToPixels().Undo(share_of_window * world.screen.windowSize);
}

}  // namespace

Window::Window(const Options& options) {
  KeepHeapCompact();
  if (options.isOffscreen) SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, options.isOffscreen ? "1" : "0");
  // Without this folder there is no Wayland, and merely looking for it prints a complaint.
  if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm,offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(SDL_GetError());
  if (IsUnseen()) Fail("there is no display");
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                       (options.isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  _window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             static_cast<int>(options.size.x), static_cast<int>(options.size.y), flags);
  if (_window) _sdlRenderer = SDL_CreateRenderer(_window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
  if (!_sdlRenderer) Fail(SDL_GetError());
  _renderer = std::make_unique<Renderer>(_sdlRenderer);
}

Window::~Window() {
  _renderer.reset();
  SDL_DestroyRenderer(_sdlRenderer);
  SDL_DestroyWindow(_window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::MeasureFor(World& world) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(_sdlRenderer, &width, &height);
  world.screen.windowSize = Vec2(std::max(width, 1), std::max(height, 1));
}

void Window::PumpEvents(World& world) {
  MeasureFor(world);
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, world);
}

void Window::Handle(const SDL_Event& event, World& world) {
  int width = 1;
  int height = 1;
  SDL_GetWindowSize(_window, &width, &height);
  const auto mouse_at = [&](int x, int y) { return WorldPoint(world, Vec2(x, y) / Vec2(width, height)); };
  switch (event.type) {
    case SDL_QUIT:
      return world.Quit();
    case SDL_MOUSEMOTION:
      if (!_firstFinger) world.input.Move(mouse_at(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (_firstFinger || event.button.button != SDL_BUTTON_LEFT) return;
      return event.type == SDL_MOUSEBUTTONUP ? world.input.Release()
                                             : world.input.Press(mouse_at(event.button.x, event.button.y));
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      return HandleFinger(event, world);
    case SDL_KEYUP:
      if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) world.input.BackKey();
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return;
      _firstFinger.reset();
      return world.input.Release();
    default:
      return;
  }
}

void Window::HandleFinger(const SDL_Event& event, World& world) {
  if (event.type == SDL_FINGERDOWN && !_firstFinger) _firstFinger = event.tfinger.fingerId;
  if (_firstFinger != event.tfinger.fingerId) return;
  const Vec2 at = WorldPoint(world, {event.tfinger.x, event.tfinger.y});
  event.type == SDL_FINGERDOWN ? world.input.Press(at) : world.input.Move(at);
  if (event.type != SDL_FINGERUP) return;
  world.input.Release();
  _firstFinger.reset();
}

void Window::Draw(World& world, bool must_be_exact) {
  MeasureFor(world);
  Guarded(typeid(Renderer), [&] { _renderer->Draw(world.Root(), world.screen, must_be_exact); });
}

void Window::Present(World& world) {
  Draw(world, false);
  SDL_RenderPresent(_sdlRenderer);
  // The gaps that a scene leaves in the heap go back to the system, or they would add up over the dishes.
  if (std::exchange(_shownScene, world.SceneName()) != world.SceneName()) malloc_trim(0);
}

bool Window::IsLoading() const { return _renderer->IsLoading(); }

void Window::Finish() {
  const SDL_Rect corner{0, 0, 1, 1};
  Rgba pixel;
  SDL_RenderReadPixels(_sdlRenderer, &corner, SDL_PIXELFORMAT_RGBA32, pixel.data(), 4);
}

Pixels Window::Capture(World& world) {
  Draw(world, true);
  Pixels picture(static_cast<int>(world.screen.windowSize.x), static_cast<int>(world.screen.windowSize.y));
  SDL_RenderReadPixels(_sdlRenderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.data.data(), picture.width * 4);
  for (Rgba& pixel : picture.data) pixel[3] = 255;
  return picture;
}

}  // namespace dalomi
