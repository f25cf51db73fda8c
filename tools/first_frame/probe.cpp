// Loaded into a program under measure. At its first presented frame it writes the time to the descriptor named by
// FIRST_FRAME_FD and ends the program.

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
  using Present = void (*)(SDL_Renderer*);
  static const auto present = reinterpret_cast<Present>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
  present(renderer);
  // Reading a pixel back waits until the frame is really drawn.
  Uint32 pixel = 0;
  const SDL_Rect corner{0, 0, 1, 1};
  SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  const char* fd = std::getenv("FIRST_FRAME_FD");
  if (fd && write(std::atoi(fd), &now, sizeof now) != sizeof now) _exit(EXIT_FAILURE);
  _exit(EXIT_SUCCESS);
}
