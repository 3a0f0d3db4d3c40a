/*
 * Measures work by the processor time of the calling thread and sums up repeated timings.
 * measureFloor() uses the same clock and the same median on a fixed piece of drawing, which gives
 * the other timings their unit. Work handed to another thread is not seen by any of this.
 */
#include "bench/timing.h"

#include <algorithm>
#include <ctime>
#include <memory>
#include <numeric>
#include <stdexcept>

#include <SDL.h>

namespace vaxo::bench {
namespace {

// Only the difference between two readings on the same thread has a meaning.
double threadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

}  // namespace

double costOf(const std::function<void()>& work) {
  const double start = threadMilliseconds();
  work();
  return threadMilliseconds() - start;
}

// Works on its own copy, as nth_element reorders it. Seven values give the one at index 3; four
// give the one at index 2, the upper of the middle two, without averaging.
double median(std::vector<double> values) {
  const auto middle = values.begin() + std::ssize(values) / 2;
  std::ranges::nth_element(values, middle);
  return *middle;
}

double mean(const std::vector<double>& values) {
  return std::reduce(values.begin(), values.end()) / static_cast<double>(values.size());
}

double measureFloor() {
  constexpr int kWidth = 640;
  constexpr int kHeight = 960;
  constexpr int kCopies = 101;
  constexpr std::uint32_t kHalfClearBlue = 0x803070c0;

  // Declared before the renderer, and so freed after it, because the renderer draws into this
  // surface.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> screen(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888),
      SDL_FreeSurface);
  const std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer(
      SDL_CreateSoftwareRenderer(screen.get()), SDL_DestroyRenderer);
  // The renderer owns its textures.
  SDL_Texture* texture = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  // This catches the earlier failures too: without a surface there is no renderer, and without a
  // renderer no texture.
  if (!texture) throw std::runtime_error(SDL_GetError());
  const std::vector pixels(std::size_t{kWidth} * kHeight, kHalfClearBlue);
  // The pitch is in bytes: 640 pixels of 4 bytes make 2560.
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kWidth * sizeof pixels[0]);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);

  std::vector<double> costs(kCopies);
  for (double& cost : costs) {
    cost = costOf([&] {
      SDL_RenderCopy(renderer.get(), texture, nullptr, nullptr);
      // SDL may only queue the copy. Without the flush, the drawing could fall outside the timing.
      SDL_RenderFlush(renderer.get());
    });
  }
  return median(costs);
}

}  // namespace vaxo::bench
