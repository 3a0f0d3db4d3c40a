/*
 * Turns picture names, atlas frames and drawing recipes into shared textures and bounds the memory
 * their pixels take. A request first looks for its key in `entries_`; only a miss finds the source
 * and builds a texture through `insert`. Pictures stay in the map for good and give up only their
 * pixels, while textures from `shared` leave it once nobody holds them. `tidy` belongs after a
 * drawn frame, because it spares what that frame showed by comparing `lastShown`. An atlas has to
 * be loaded before its frames can be asked for.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "engine/core/diagnostics.h"
#include "engine/core/resources.h"
#include "engine/core/scheduler.h"

namespace vaxo {
namespace {

constexpr int kInsertsPerSweep = 128;

std::optional<ImageSource> findFile(std::string_view path) {
  const auto file = Resources::current().locate(path);
  const auto size = file ? Bitmap::measure(*file) : std::nullopt;
  if (!size) return std::nullopt;
  return ImageSource{std::string(path), *file, *size, Rect::of(*size)};
}

std::string keyOf(std::string_view name, const ImageStyle& style, Size size) {
  // An absent nine-slice is keyed with an x of -1, since an empty rectangle already asks for the
  // middle third and needs a key of its own.
  const Rect center = style.nineSlice.value_or(Rect{-1});
  return fmt::format("{}|{} {}|{} {} {} {}|{} {:x}", name, size.width, size.height, center.x,
                     center.y, center.width, center.height, style.grey, premultiplied(style.tint));
}

Texture::Recipe recoloured(Texture::Recipe paint, bool grey, Color tint) {
  return [paint = std::move(paint), grey, tint](int width, int height) {
    Bitmap bitmap = paint(width, height);
    // Grey has to come first, or it would take the colour out of the tint as well.
    if (grey) bitmap.makeGrey();
    if (tint != kWhite) bitmap.multiply(tint);
    return bitmap;
  };
}

}  // namespace

TexturePtr TextureCache::image(std::string_view name, const ImageStyle& style) {
  const std::string plainKey(name);
  TexturePtr plain;
  if (const auto found = entries_.find(plainKey); found != entries_.end()) {
    plain = found->second.texture;
  } else if (const auto source = findSource(name)) {
    plain = insert(plainKey, Texture(source->frame.size(), pictureRecipe(*source)), true);
  } else {
    reportMissing(plainKey);
    return nullptr;
  }

  const Size size = style.size.value_or(plain->size());
  // A request that changes nothing shares the plain texture instead of adding a second entry.
  if (size == plain->size() && !style.grey && style.tint == kWhite) return plain;
  if (size.empty()) return nullptr;

  const std::string key = keyOf(name, style, size);
  if (const auto found = entries_.find(key); found != entries_.end()) return found->second.texture;
  // A nine-slice picture is cut from the plain one, which it holds.
  if (style.nineSlice) ++entries_.at(plainKey).sources;
  auto paint = style.nineSlice ? nineSliceRecipe(plain, *style.nineSlice, size) : plain->recipe();
  return insert(key, Texture(size, recoloured(std::move(paint), style.grey, style.tint)), true);
}

std::optional<ImageSource> TextureCache::findSource(std::string_view name) const {
  if (!name.starts_with('#')) return findFile(name);
  const auto found = frames_.find(std::string(name.substr(1)));
  if (found == frames_.end()) return std::nullopt;
  return found->second;
}

void TextureCache::loadAtlas(std::string_view path) {
  const Json atlas = Resources::current().readJson(path).value_or(Json());
  auto sheet = findFile(atlas["image"].text().value_or(""));
  if (!sheet) return reportMissing(std::string(path));

  for (const auto& [name, box] : atlas["frames"].members()) {
    const auto side = [&box = box](std::size_t i) {
      return static_cast<float>(box.at(i).toInt().value_or(0));
    };
    // A box is cut to the image: [90, 0, 20, 10] in a picture 100 wide and high becomes 10 wide.
    // An entry that gives no integer counts as 0, so a box without a width names no frame.
    sheet->frame = Rect{side(0), side(1), side(2), side(3)}.intersection(Rect::of(sheet->fileSize));
    if (!sheet->frame.empty()) frames_[name] = *sheet;
  }
}

TexturePtr TextureCache::shared(const std::string& key, const std::function<Texture()>& make) {
  // No resource path holds a null byte, so these keys can't be taken for pictures.
  const std::string ownKey = '\0' + key;
  const auto found = entries_.find(ownKey);
  return found != entries_.end() ? found->second.texture : insert(ownKey, make(), false);
}

TexturePtr TextureCache::insert(const std::string& key, Texture texture, bool kept) {
  // The sweep comes before the new entry goes in, at the 128th insertion since the last one.
  if (++insertedSinceSweep_ >= kInsertsPerSweep) forgetUnused();
  auto made = std::make_shared<Texture>(std::move(texture));
  entries_[key] = {made, kept};
  return made;
}

void TextureCache::forgetUnused() {
  insertedSinceSweep_ = 0;
  std::erase_if(entries_, [](const auto& item) {
    const Entry& entry = item.second;
    return entry.texture.use_count() == 1 && !entry.kept;
  });
}

void TextureCache::tidy(std::uint64_t frame) {
  // Once a second is soon enough, and spares going through every entry in every frame.
  const double now = Scheduler::current().time();
  if (now - lastLookForClosed_ >= 1) {
    lastLookForClosed_ = now;
    forgetClosedPages(now);
  }
  trim(budget_, frame);
}

// The 60 seconds run from the look that first finds an entry unheld, and start over if a later
// look finds it held. `sources` never has to be lowered, because the nine-slice entries it counts
// are kept.
void TextureCache::forgetClosedPages(double now) {
  for (auto item = entries_.begin(); item != entries_.end();) {
    Entry& entry = item->second;
    if (entry.held()) {
      entry.unheldSince.reset();
    } else if (!entry.unheldSince) {
      entry.unheldSince = now;
    } else if (now - *entry.unheldSince >= kClosedPageSeconds) {
      // What isn't kept is made from nothing but its key, and no other entry holds it.
      if (!entry.kept) {
        item = entries_.erase(item);
        continue;
      }
      entry.texture->dropPixels();
    }
    ++item;
  }
}

void TextureCache::trim(std::size_t budget, std::uint64_t frame) {
  std::size_t total = bytes();
  if (total <= budget) return;

  std::vector<Texture*> unseen;
  for (const auto& [key, entry] : entries_) {
    if (entry.texture->lastShown < frame) unseen.push_back(entry.texture.get());
  }
  std::ranges::sort(unseen, {}, &Texture::lastShown);
  // The texture shown longest ago comes first. With a budget of 16, a total of 22 and unseen
  // textures of 4, 5 and 3, the first two go and 13 remain. If the current frame alone exceeds the
  // budget, the total stays above it.
  for (Texture* texture : unseen) {
    if (total <= budget) break;
    total -= texture->bytes();
    texture->dropPixels();
  }
}

std::size_t TextureCache::bytes() const {
  std::size_t total = 0;
  for (const auto& [key, entry] : entries_) total += entry.texture->bytes();
  return total;
}

}  // namespace vaxo
