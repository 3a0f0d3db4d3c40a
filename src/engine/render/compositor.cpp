#include "engine/render/compositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/library_handles.h"
#include "engine/render/resampling.h"
#include "engine/render/texture_cache.h"

namespace vaxo {
namespace {

/// How far a layer may have moved up the list and still be recognised.
constexpr std::size_t kLookAhead = 96;
/// Painting one more rectangle costs about as much as painting this many more pixels.
constexpr int kPixelsPerRectangle = 1500;

constexpr int kBytesPerPixel = sizeof(std::uint32_t);

int pixelCount(const PixelRect& rect) { return rect.width * rect.height; }

PixelRect around(const PixelRect& a, const PixelRect& b) {
  const int left = std::min(a.x, b.x);
  const int top = std::min(a.y, b.y);
  return {left, top, std::max(a.x + a.width, b.x + b.width) - left,
          std::max(a.y + a.height, b.y + b.height) - top};
}

/// Adds an area, joining it with those that are cheaper to paint together with it.
void addDamage(std::vector<PixelRect>& damage, PixelRect area) {
  if (area.empty()) return;
  for (std::size_t i = 0; i < damage.size();) {
    const PixelRect both = around(damage[i], area);
    if (pixelCount(both) > pixelCount(damage[i]) + pixelCount(area) + kPixelsPerRectangle) {
      ++i;
      continue;
    }
    area = both;
    damage.erase(damage.begin() + i);
    i = 0;
  }
  damage.push_back(area);
}

/// The map from the screen's pixels to the picture's, in pixman's fixed point, that has the screen
/// pixel `origin` sample at the picture's (0, 0).
std::optional<pixman_transform_t> sampling(const Affine& toScreen, const PixelRect& origin) {
  const auto inverse = toScreen.inverse();
  if (!inverse) return std::nullopt;
  const Affine m =
      *inverse * Affine::translation({static_cast<float>(origin.x), static_cast<float>(origin.y)});
  const pixman_f_transform exact{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
  pixman_transform_t transform;
  if (!pixman_transform_from_pixman_f_transform(&transform, &exact)) return std::nullopt;
  return transform;
}

/// Puts the pixels of an opaque `picture`, from its pixel (fromX, fromY) on, in place of those of
/// `to` on the screen. Row by row, that is a plain copy of memory.
void copyRows(pixman_image_t* screen, const Bitmap& picture, int fromX, int fromY,
              const PixelRect& to) {
  const int stride = pixman_image_get_stride(screen) / kBytesPerPixel;
  std::uint32_t* target =
      pixman_image_get_data(screen) + static_cast<std::ptrdiff_t>(to.y) * stride + to.x;
  const std::uint32_t* source =
      picture.data() + static_cast<std::ptrdiff_t>(fromY) * picture.width() + fromX;
  const std::size_t bytes = static_cast<std::size_t>(to.width) * kBytesPerPixel;
  for (int row = 0; row < to.height; ++row) {
    std::memcpy(target, source, bytes);
    target += stride;
    source += picture.width();
  }
}

void composite(pixman_image_t* screen, const Layer& layer, const PixelRect& part) {
  if (layer.texture && !layer.isPlainCopy()) {
    const auto toPicture = sampling(layer.toScreen, layer.bounds);
    if (!toPicture) return;
    const BlendTarget target{pixman_image_get_data(screen),
                             pixman_image_get_stride(screen) / kBytesPerPixel};
    const auto& pixels = layer.texture->pixels(layer.density);
    blendResampled(pixels.bitmap, pixels.ink, *toPicture, layer.color.a, target, part,
                   layer.bounds.x, layer.bounds.y);
    return;
  }

  PixmanImage source;
  PixmanImage mask;
  PixelRect origin = layer.bounds;
  PixelRect drawn = part;
  if (layer.texture) {
    const auto& pixels = layer.texture->pixels(layer.density);
    origin = {static_cast<int>(layer.toScreen.tx), static_cast<int>(layer.toScreen.ty)};
    drawn = part.intersection(layer.copiedTo(pixels.ink));
    if (drawn.empty()) return;
    if (pixels.opaque && layer.color.a == 255) {
      return copyRows(screen, pixels.bitmap, drawn.x - origin.x, drawn.y - origin.y, drawn);
    }
    source = pixmanView(pixels.bitmap, pixels.bitmap.bounds(), pixels.opaque);
    if (layer.color.a < 255) mask = pixmanSolid(layer.color);
  } else {
    source = pixmanSolid(layer.color);
  }
  pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask.get(), screen, drawn.x - origin.x,
                           drawn.y - origin.y, 0, 0, drawn.x, drawn.y, drawn.width, drawn.height);
}

}  // namespace

void Compositor::resize(Size canvas, float density) {
  blank_ = true;
  const PixelRect wanted{0, 0, static_cast<int>(std::lround(canvas.width * density)),
                         static_cast<int>(std::lround(canvas.height * density))};
  const bool same = wanted == bounds_ && density == density_;
  if (same && !target_) return;

  target_.reset();
  screen_ = Bitmap(wanted.width, wanted.height);
  bounds_ = wanted;
  density_ = density;
  if (!same) TextureCache::current().trim(0, framesDrawn_ + 1);
}

void Compositor::paintInto(PixelTarget target) {
  target_ = target;
  // Its pixels would go stale, so they may as well not take memory.
  screen_ = Bitmap();
  blank_ = true;
}

std::vector<PixelRect> Compositor::paint(const DrawList& list) {
  std::vector<Layer> next{{.color = kBlack, .area = bounds_, .bounds = bounds_}};
  next.reserve(list.size() + 1);
  for (const auto& command : list) {
    if (auto layer = Layer::of(command, bounds_, density_)) next.push_back(std::move(*layer));
  }

  auto damage = std::exchange(blank_, false) ? std::vector{bounds_} : differences(next);
  layers_ = std::move(next);
  if (damage.empty()) return damage;

  ++framesDrawn_;
  for (const auto& area : damage) repaint(area);
  for (auto& layer : layers_) {
    if (!layer.texture) continue;
    layer.texture->lastShown = framesDrawn_;
    // Painting may have made its pixels, and with them shown where its ink lies.
    if (layer.area == layer.bounds) layer.fitInk();
  }
  TextureCache::current().tidy(framesDrawn_);
  return damage;
}

std::vector<PixelRect> Compositor::differences(const std::vector<Layer>& next) const {
  // Layers that both lists hold in the same order need no painting. Missing such a pair only
  // paints more than was needed.
  std::vector<PixelRect> damage;
  auto old = layers_.begin();
  for (const auto& layer : next) {
    const auto horizon = old + std::min<std::size_t>(kLookAhead, layers_.end() - old);
    const auto same = std::find(old, horizon, layer);
    if (same == horizon) {
      addDamage(damage, layer.area);
      continue;
    }
    for (; old != same; ++old) addDamage(damage, old->area);
    ++old;
  }
  for (; old != layers_.end(); ++old) addDamage(damage, old->area);
  return damage;
}

void Compositor::repaint(const PixelRect& area) {
  const auto coversArea = [&area](const Layer& layer) {
    return layer.area.intersection(area) == area && layer.hidesWhatIsBeneath();
  };
  // The black ground always qualifies.
  const auto lowestSeen = std::find_if(layers_.rbegin(), layers_.rend(), coversArea).base() - 1;

  const PixmanImage screen =
      target_
          ? PixmanImage(pixman_image_create_bits(PIXMAN_a8r8g8b8, bounds_.width, bounds_.height,
                                                 target_->first, target_->stride * kBytesPerPixel))
          : pixmanView(screen_, bounds_);
  for (auto layer = lowestSeen; layer != layers_.end(); ++layer) {
    const PixelRect part = layer->area.intersection(area);
    if (!part.empty()) composite(screen.get(), *layer, part);
  }
}

}  // namespace vaxo
