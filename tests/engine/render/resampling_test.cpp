/*
 * Compares blendResampled with pixman's own compositing, pixel for pixel, over random pictures,
 * placements and opacities, and checks how a Bitmap finds the bounds of its ink. The helpers draw
 * their choices from one Random with a fixed seed, so the trial number in a failure points to the
 * same case on the next run. In a trial the same picture, transform and clip go down both roads
 * onto two copies of one canvas, and the copies must end up equal.
 */
#include "engine/render/resampling.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/core/random.h"

namespace vaxo {
namespace {

// unique_ptr doesn't call its deleter on null, so the empty mask of a fully opaque trial doesn't
// reach pixman_image_unref.
struct Unref {
  void operator()(pixman_image_t* image) const { pixman_image_unref(image); }
};
using Image = std::unique_ptr<pixman_image_t, Unref>;

// The image borrows the bitmap's pixels, so the bitmap must outlive it. pixman takes the stride in
// bytes, hence four for each pixel of the width.
Image viewOf(Bitmap& bitmap) {
  return Image(pixman_image_create_bits(PIXMAN_a8r8g8b8, bitmap.width(), bitmap.height(),
                                        bitmap.data(), bitmap.width() * 4));
}

/// A premultiplied colour that is often fully transparent or opaque, as drawn pictures are.
std::uint32_t anyPixel(Random& random) {
  const int roll = random.between(0, 3);
  const int alpha = roll == 0 ? 0 : roll == 1 ? 255 : random.between(1, 254);
  // A premultiplied channel can't exceed its alpha, so the alpha bounds it: a roll of 0 gives a
  // pixel of 0x00000000.
  const auto channel = [&] { return static_cast<std::uint32_t>(random.between(0, alpha)); };
  return static_cast<std::uint32_t>(alpha) << 24 | channel() << 16 | channel() << 8 | channel();
}

/// Noise, or as often flat patches of colour, as drawings have. Both have a transparent margin.
Bitmap anyBitmap(Random& random, int width, int height) {
  Bitmap bitmap(width, height);
  const int margin = random.between(0, 3);
  const bool flat = random.between(0, 1) == 0;
  const int patch = random.between(2, 12);
  // One column and row more than the whole patches, for those cut off at the edges. A width of 10
  // with patches of 4 gives 10 / 4 + 1 = 3 columns, and x = 9 falls in column 2.
  std::vector<std::uint32_t> patches(
      static_cast<std::size_t>((width / patch + 1) * (height / patch + 1)));
  for (auto& colour : patches) colour = anyPixel(random);
  for (int y = margin; y < height - margin; ++y) {
    for (int x = margin; x < width - margin; ++x) {
      bitmap.data()[y * width + x] =
          flat ? patches[(y / patch) * (width / patch + 1) + x / patch] : anyPixel(random);
    }
  }
  return bitmap;
}

/// The map from a screen pixel to the picture's of a picture turned, scaled, skewed or mirrored
/// about its centre, placed near the screen's (60, 60), with the screen pixel `origin` sampling
/// the picture's (0, 0).
pixman_transform_t anyPlacement(Random& random, const Bitmap& picture, int originX, int originY) {
  const float turn = random.between(0, 2) == 0
                         ? 0
                         : random.uniform(-std::numbers::pi_v<float>, std::numbers::pi_v<float>);
  const float scaleX = random.uniform(0.3f, 2.5f) * (random.between(0, 4) == 0 ? -1 : 1);
  const float scaleY = random.uniform(0.3f, 2.5f);
  const float skew = random.between(0, 1) == 0 ? 0 : random.uniform(-0.5f, 0.5f);
  const Affine shape{scaleX * std::cos(turn), scaleX * std::sin(turn),
                     skew - scaleY * std::sin(turn), scaleY * std::cos(turn)};
  const Affine toScreen = Affine::translation({random.uniform(40, 80), random.uniform(40, 80)}) *
                          shape *
                          Affine::translation({-picture.width() / 2.f, -picture.height() / 2.f});
  // pixman's transform goes from the destination to the source, hence the inverse. The composite
  // call starts its source at part.x - originX, and this translation adds originX back: with
  // part.x 25 and originX 10, 15 goes in and the screen's 25 reaches the inverse.
  const Affine m = *toScreen.inverse() *
                   Affine::translation({static_cast<float>(originX), static_cast<float>(originY)});
  const pixman_f_transform exact{{{m.a, m.c, m.tx}, {m.b, m.d, m.ty}, {0, 0, 1}}};
  pixman_transform_t transform;
  // This rounds the doubles to 16.16 fixed point. Both roads are given the rounded transform, so
  // the rounding can't set them apart.
  pixman_transform_from_pixman_f_transform(&transform, &exact);
  return transform;
}

TEST(Resampling, GivesExactlyThePixelsOfPixmansGeneralRoad) {
  constexpr int kSide = 120;
  constexpr int kTrials = 2000;
  Random random(11);
  const Bitmap below = anyBitmap(random, kSide, kSide);
  int trialsThatChange = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    Bitmap picture = anyBitmap(random, random.between(1, 60), random.between(1, 60));
    const int originX = random.between(0, 30);
    const int originY = random.between(0, 30);
    const pixman_transform_t toPicture = anyPlacement(random, picture, originX, originY);
    const auto alpha =
        static_cast<std::uint8_t>(random.between(0, 1) ? 255 : random.between(0, 255));
    // The far edges reach 60 + 60 = 120 at most, which is kSide, so the part stays on the canvas.
    const PixelRect part{random.between(10, 60), random.between(10, 60), random.between(1, 60),
                         random.between(1, 60)};

    Bitmap expected = below;
    const Image source = viewOf(picture);
    pixman_image_set_transform(source.get(), &toPicture);
    pixman_image_set_filter(source.get(), PIXMAN_FILTER_BILINEAR, nullptr, 0);
    // Only the mask's alpha counts.
    const auto shade = static_cast<std::uint16_t>(random.between(0, 0xffff));
    // Multiplying by 257 spreads 8 bits over 16: 255 becomes 65535, and 128 becomes 0x8080.
    const pixman_color_t tint{shade, 0, 0xffff, static_cast<std::uint16_t>(alpha * 257)};
    const Image mask(alpha < 255 ? pixman_image_create_solid_fill(&tint) : nullptr);
    pixman_image_composite32(PIXMAN_OP_OVER, source.get(), mask.get(), viewOf(expected).get(),
                             part.x - originX, part.y - originY, 0, 0, part.x, part.y, part.width,
                             part.height);

    Bitmap blended = below;
    blendResampled(picture, picture.inkBounds(), toPicture, alpha, {blended.data(), kSide}, part,
                   originX, originY);

    ASSERT_TRUE(blended == expected) << "trial " << trial;
    trialsThatChange += !(expected == below);
  }
  // The cases must not be trivial: more than half of them change something.
  EXPECT_GT(trialsThatChange, kTrials / 2);
}

TEST(Resampling, PicturesKnowWhereTheirInkIs) {
  struct Case {
    std::vector<PixelRect> inked;
    PixelRect ink;
  };
  // The fourth case joins two parts: columns 2 to 4 of row 1 and column 1 of rows 3 and 4 together
  // span columns 1 to 4 and rows 1 to 4, so {1, 1, 4, 4}. Without ink the bounds are the empty
  // rectangle.
  const Case cases[] = {
      {{}, {}},
      {{{0, 0, 1, 1}}, {0, 0, 1, 1}},
      {{{6, 4, 1, 1}}, {6, 4, 1, 1}},
      {{{2, 1, 3, 1}, {1, 3, 1, 2}}, {1, 1, 4, 4}},
      {{{0, 0, 7, 5}}, {0, 0, 7, 5}},
  };
  for (const Case& each : cases) {
    Bitmap bitmap(7, 5);
    for (const PixelRect& part : each.inked) {
      for (int y = part.y; y < part.y + part.height; ++y) {
        // Even the faintest pixel counts.
        for (int x = part.x; x < part.x + part.width; ++x) bitmap.data()[y * 7 + x] = 0x01000000;
      }
    }
    EXPECT_EQ(bitmap.inkBounds(), each.ink);
  }
}

}  // namespace
}  // namespace vaxo
