// Choosing the window's renderer: a GPU's OpenGL renderer, otherwise the software renderer.
#include "host/sdl/screen_renderer.h"

#include <array>
#include <cstring>
#include <string_view>

namespace lector::host {
namespace {

// What the OpenGL drivers that rasterise on the CPU call themselves.
constexpr std::array<std::string_view, 4> kCpuRasterisers = {"llvmpipe", "softpipe",
                                                             "Software Rasterizer", "SWR"};
constexpr unsigned kGlRenderer = 0x1F01;  // GL_RENDERER

// Whether the renderer draws through an OpenGL driver that rasterises on the CPU. The renderer's
// context is the current one right after it was made.
bool RasterisesOnTheCpu(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::strncmp(info.name, "opengl", 6) != 0)
    return false;
  using GetString = const unsigned char* (*)(unsigned);
  const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
  if (!name) return false;
  const std::string_view driver(reinterpret_cast<const char*>(name));
  for (std::string_view cpu : kCpuRasterisers)
    if (driver.find(cpu) != std::string_view::npos) return true;
  return false;
}

}  // namespace

SDL_Renderer* CreateScreenRenderer(SDL_Window* window) {
  if (SDL_GetHint(SDL_HINT_RENDER_DRIVER)) return SDL_CreateRenderer(window, -1, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
  if (renderer && !RasterisesOnTheCpu(renderer)) return renderer;
  if (renderer) SDL_DestroyRenderer(renderer);
  // The window's own image, not a texture of another renderer, behind the software renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace lector::host
