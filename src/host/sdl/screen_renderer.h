// The renderer a window draws the screen with: the GPU's when there is a GPU, else SDL's
// software renderer.
//
// Model: an OpenGL driver that rasterises on the CPU (Mesa's llvmpipe and softpipe, as under Xvfb
// or without GPU drivers) costs far more per frame than SDL's software renderer writing straight
// into the window's shared-memory image; such a driver is not taken. A renderer the user chose
// through SDL's SDL_RENDER_DRIVER setting is taken as it is. None of the renderers waits for the
// display's vertical blank: the host paces its presents itself, and some drivers spin while they
// wait.
#pragma once

#include <SDL.h>

namespace lector::host {

// The renderer for the window, or null with SDL's error set.
SDL_Renderer* CreateScreenRenderer(SDL_Window* window);

}  // namespace lector::host
