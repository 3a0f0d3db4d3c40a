#include "engine/render/resampling.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vaxo {
namespace {

constexpr std::int64_t kOne = pixman_fixed_1;
constexpr std::int64_t kHalf = kOne / 2;
constexpr pixman_fixed_t kFixedHalf = pixman_fixed_1 / 2;
/// The bits of a sample's fraction by which its four neighbours are weighed, and the shift that
/// takes a coordinate's 16 fraction bits to them.
constexpr int kWeightBits = 7;
constexpr int kWeightShift = 16 - kWeightBits;
constexpr std::int32_t kWeightOne = 1 << kWeightBits;
constexpr std::uint32_t kOpaque = 0xff000000;

/// The steps i in [first, last) of [0, count) at which lowest <= start + i * step <= highest.
struct Steps {
  std::int64_t first = 0;
  std::int64_t last = 0;
};

std::int64_t floorDivision(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && a < 0); }

Steps stepsWithin(std::int64_t start, std::int64_t step, std::int64_t lowest, std::int64_t highest,
                  int count) {
  if (step == 0) return start >= lowest && start <= highest ? Steps{0, count} : Steps{};
  if (step < 0) return stepsWithin(-start, -step, -highest, -lowest, count);
  const std::int64_t first =
      std::clamp<std::int64_t>(-floorDivision(start - lowest, step), 0, count);
  const std::int64_t last =
      std::clamp<std::int64_t>(floorDivision(highest - start, step) + 1, first, count);
  return {first, last};
}

std::uint32_t texelOrNothing(const Bitmap& picture, std::int64_t x, std::int64_t y) {
  const bool inside = x >= 0 && y >= 0 && x < picture.width() && y < picture.height();
  return inside ? picture.data()[y * picture.width() + x] : 0;
}

#if defined(__SSE2__)

/// Each 16-bit lane times `alpha`'s lane, over 255, rounded to the nearest.
__m128i scaled(__m128i lanes, __m128i alpha) {
  const __m128i product = _mm_add_epi16(_mm_mullo_epi16(lanes, alpha), _mm_set1_epi16(0x80));
  return _mm_srli_epi16(_mm_add_epi16(product, _mm_srli_epi16(product, 8)), 8);
}

/// The four channels of the sample between top left, top right, bottom left and bottom right at
/// the fraction (x, y) of kWeightOne, in the low four 16-bit lanes. Interpolating down the
/// columns first and then across is the same sum of products, without rounding between.
__m128i resample(std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                 std::uint32_t bottomRight, std::int32_t x, std::int32_t y) {
  const __m128i zero = _mm_setzero_si128();
  const auto widened = [&](std::uint32_t left, std::uint32_t right) {
    return _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(static_cast<int>(left)),
                                                _mm_cvtsi32_si128(static_cast<int>(right))),
                             zero);
  };
  const __m128i columns = _mm_add_epi16(
      _mm_mullo_epi16(widened(topLeft, topRight),
                      _mm_set1_epi16(static_cast<short>(kWeightOne - y))),
      _mm_mullo_epi16(widened(bottomLeft, bottomRight), _mm_set1_epi16(static_cast<short>(y))));
  // Each left channel beside its right one, to be weighed and summed in one step.
  const __m128i pairs = _mm_unpacklo_epi16(columns, _mm_srli_si128(columns, 8));
  const __m128i sums = _mm_madd_epi16(pairs, _mm_set1_epi32((x << 16) | (kWeightOne - x)));
  const __m128i channels = _mm_srli_epi32(sums, 2 * kWeightBits);
  return _mm_packs_epi32(channels, zero);
}

/// The premultiplied colour `sample` (four 16-bit lanes) times `alpha`, over `below`.
std::uint32_t over(__m128i sample, std::uint8_t alpha, std::uint32_t below) {
  if (alpha < 255) sample = scaled(sample, _mm_set1_epi16(alpha));
  const auto colour =
      static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sample, sample)));
  if (colour == 0 || colour >= kOpaque) return colour ? colour : below;

  const __m128i zero = _mm_setzero_si128();
  const __m128i left = _mm_sub_epi16(_mm_set1_epi16(255), _mm_shufflelo_epi16(sample, 0xff));
  const __m128i dimmed =
      scaled(_mm_unpacklo_epi8(_mm_cvtsi32_si128(static_cast<int>(below)), zero), left);
  const __m128i sum =
      _mm_adds_epu8(_mm_packus_epi16(sample, sample), _mm_packus_epi16(dimmed, dimmed));
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(sum));
}

#else

std::uint32_t scaledChannel(std::uint32_t value, std::uint32_t alpha) {
  const std::uint32_t product = value * alpha + 0x80;
  return (product + (product >> 8)) >> 8;
}

struct Sample {
  std::uint32_t colour;
};

Sample resample(std::uint32_t topLeft, std::uint32_t topRight, std::uint32_t bottomLeft,
                std::uint32_t bottomRight, std::int32_t x, std::int32_t y) {
  std::uint32_t colour = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const auto channel = [shift](std::uint32_t pixel) {
      return static_cast<std::int32_t>((pixel >> shift) & 0xff);
    };
    const std::int32_t left = channel(topLeft) * (kWeightOne - y) + channel(bottomLeft) * y;
    const std::int32_t right = channel(topRight) * (kWeightOne - y) + channel(bottomRight) * y;
    const auto sum = static_cast<std::uint32_t>(left * (kWeightOne - x) + right * x);
    colour |= (sum >> (2 * kWeightBits)) << shift;
  }
  return {colour};
}

std::uint32_t over(Sample sample, std::uint8_t alpha, std::uint32_t below) {
  std::uint32_t colour = sample.colour;
  if (alpha < 255) {
    std::uint32_t dimmed = 0;
    for (int shift = 0; shift < 32; shift += 8) {
      dimmed |= scaledChannel((colour >> shift) & 0xff, alpha) << shift;
    }
    colour = dimmed;
  }
  if (colour == 0 || colour >= kOpaque) return colour ? colour : below;

  const std::uint32_t left = 255 - (colour >> 24);
  std::uint32_t sum = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const std::uint32_t channel =
        ((colour >> shift) & 0xff) + scaledChannel((below >> shift) & 0xff, left);
    sum |= std::min<std::uint32_t>(channel, 255) << shift;
  }
  return sum;
}

#endif

/// The samples of one row of the target: the top left neighbour of the i-th lies at
/// (startX + i * stepX, startY + i * stepY) of the picture, in fixed point.
struct Row {
  std::int64_t startX;
  std::int64_t startY;
  std::int64_t stepX;
  std::int64_t stepY;

  std::int64_t x(std::int64_t i) const { return startX + i * stepX; }
  std::int64_t y(std::int64_t i) const { return startY + i * stepY; }

  /// The samples, of the first `count`, whose top left neighbour lies within the rectangle of
  /// picture pixels from (left, top) to (right, bottom), both included.
  Steps within(std::int64_t left, std::int64_t top, std::int64_t right, std::int64_t bottom,
               int count) const {
    const Steps across = stepsWithin(startX, stepX, left * kOne, (right + 1) * kOne - 1, count);
    const Steps down = stepsWithin(startY, stepY, top * kOne, (bottom + 1) * kOne - 1, count);
    const std::int64_t first = std::max(across.first, down.first);
    return {first, std::max(first, std::min(across.last, down.last))};
  }
};

std::int32_t fraction(std::int64_t at) {
  return static_cast<std::int32_t>((at >> kWeightShift) & (kWeightOne - 1));
}

/// Samples [first, last) of a row, one at a time; their neighbours may lie outside the picture.
void blendOneByOne(const Bitmap& picture, const Row& row, std::int64_t first, std::int64_t last,
                   std::uint8_t alpha, std::uint32_t* out) {
  for (std::int64_t i = first; i < last; ++i) {
    const std::int64_t sampleX = row.x(i);
    const std::int64_t sampleY = row.y(i);
    const std::int64_t left = sampleX >> 16;
    const std::int64_t top = sampleY >> 16;
    std::uint32_t topLeft, topRight, bottomLeft, bottomRight;
    if (left >= 0 && top >= 0 && left < picture.width() - 1 && top < picture.height() - 1) {
      const std::uint32_t* const near = picture.data() + top * picture.width() + left;
      topLeft = near[0];
      topRight = near[1];
      bottomLeft = near[picture.width()];
      bottomRight = near[picture.width() + 1];
    } else {
      topLeft = texelOrNothing(picture, left, top);
      topRight = texelOrNothing(picture, left + 1, top);
      bottomLeft = texelOrNothing(picture, left, top + 1);
      bottomRight = texelOrNothing(picture, left + 1, top + 1);
    }
    if ((topLeft | topRight | bottomLeft | bottomRight) == 0) continue;
    out[i] = over(
        resample(topLeft, topRight, bottomLeft, bottomRight, fraction(sampleX), fraction(sampleY)),
        alpha, out[i]);
  }
}

#if defined(__SSE2__)

/// Samples [first, last) of a row, four at a time, where all their neighbours lie inside the
/// picture. Returns the first that it left, fewer than four before `last`.
std::int64_t blendFourByFour(const Bitmap& picture, const Row& row, std::int64_t first,
                             std::int64_t last, std::uint8_t alpha, std::uint32_t* out) {
  const int width = picture.width();
  const __m128i zero = _mm_setzero_si128();
  const __m128i weightOne = _mm_set1_epi32(kWeightOne);
  const __m128i fractionMask = _mm_set1_epi32(kWeightOne - 1);
  const __m128i opaque = _mm_set1_epi16(255);
  const __m128i dimming = _mm_set1_epi16(alpha);
  // Inside the picture a coordinate fits 32 bits, and so does the way across four samples; a
  // neighbour's column and row fit 16 bits, so that one multiply-add finds four of them.
  if (width > INT16_MAX || picture.height() > INT16_MAX) return first;
  const auto stepX = static_cast<std::int32_t>(row.stepX);
  const auto stepY = static_cast<std::int32_t>(row.stepY);
  const auto x = static_cast<std::int32_t>(row.x(first));
  const auto y = static_cast<std::int32_t>(row.y(first));
  __m128i xs = _mm_setr_epi32(x, x + stepX, x + 2 * stepX, x + 3 * stepX);
  __m128i ys = _mm_setr_epi32(y, y + stepY, y + 2 * stepY, y + 3 * stepY);
  const __m128i fourStepsX = _mm_set1_epi32(4 * stepX);
  const __m128i fourStepsY = _mm_set1_epi32(4 * stepY);
  const __m128i wholeRows = _mm_set1_epi32(static_cast<int>(0xffff0000));
  const __m128i rowAndColumn = _mm_set1_epi32((width << 16) | 1);

  std::int64_t i = first;
  for (; i + 4 <= last; i += 4) {
    // Each sample's top pair of neighbours, and its bottom pair.
    alignas(16) std::int32_t offsets[4];
    _mm_store_si128(
        reinterpret_cast<__m128i*>(offsets),
        _mm_madd_epi16(_mm_or_si128(_mm_srli_epi32(xs, 16), _mm_and_si128(ys, wholeRows)),
                       rowAndColumn));
    __m128i tops[4];
    __m128i bottoms[4];
    const auto gather = [&]<int k>() {
      const std::uint32_t* near = picture.data() + offsets[k];
      tops[k] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(near));
      bottoms[k] = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(near + width));
    };
    gather.operator()<0>();
    gather.operator()<1>();
    gather.operator()<2>();
    gather.operator()<3>();
    const __m128i any = _mm_or_si128(
        _mm_or_si128(_mm_or_si128(tops[0], bottoms[0]), _mm_or_si128(tops[1], bottoms[1])),
        _mm_or_si128(_mm_or_si128(tops[2], bottoms[2]), _mm_or_si128(tops[3], bottoms[3])));
    const __m128i samplesX = std::exchange(xs, _mm_add_epi32(xs, fourStepsX));
    const __m128i samplesY = std::exchange(ys, _mm_add_epi32(ys, fourStepsY));
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(any, zero)) == 0xffff) continue;

    const auto blend = [&](__m128i colours, __m128i beneath) {
      if (alpha < 255) colours = scaled(colours, dimming);
      const __m128i alphas = _mm_shufflehi_epi16(_mm_shufflelo_epi16(colours, 0xff), 0xff);
      return _mm_add_epi16(colours, scaled(beneath, _mm_sub_epi16(opaque, alphas)));
    };
    __m128i* const place = reinterpret_cast<__m128i*>(out + i);

    // In a flat area of the picture, where each sample's four neighbours are alike, the samples
    // are those colours exactly: they need no weighing, and opaque ones no blending either. Half
    // the samples of the game's pictures are such.
    const __m128i topsOfFirstTwo = _mm_unpacklo_epi64(tops[0], tops[1]);
    const __m128i topsOfLastTwo = _mm_unpacklo_epi64(tops[2], tops[3]);
    const auto alike = [](__m128i topPairs, __m128i bottomPairs) {
      const __m128i leftAndRight = _mm_shuffle_epi32(topPairs, _MM_SHUFFLE(2, 3, 0, 1));
      return _mm_and_si128(_mm_cmpeq_epi32(topPairs, bottomPairs),
                           _mm_cmpeq_epi32(topPairs, leftAndRight));
    };
    const __m128i flat =
        _mm_and_si128(alike(topsOfFirstTwo, _mm_unpacklo_epi64(bottoms[0], bottoms[1])),
                      alike(topsOfLastTwo, _mm_unpacklo_epi64(bottoms[2], bottoms[3])));
    if (_mm_movemask_epi8(flat) == 0xffff) {
      const __m128i colours = _mm_castps_si128(_mm_shuffle_ps(_mm_castsi128_ps(topsOfFirstTwo),
                                                              _mm_castsi128_ps(topsOfLastTwo),
                                                              _MM_SHUFFLE(2, 0, 2, 0)));
      const __m128i alphas = _mm_and_si128(colours, _mm_set1_epi32(kOpaque));
      if (alpha == 255 &&
          _mm_movemask_epi8(_mm_cmpeq_epi32(alphas, _mm_set1_epi32(kOpaque))) == 0xffff) {
        _mm_storeu_si128(place, colours);
        continue;
      }
      const __m128i beneath = _mm_loadu_si128(place);
      _mm_storeu_si128(
          place, _mm_packus_epi16(
                     blend(_mm_unpacklo_epi8(colours, zero), _mm_unpacklo_epi8(beneath, zero)),
                     blend(_mm_unpackhi_epi8(colours, zero), _mm_unpackhi_epi8(beneath, zero))));
      continue;
    }

    const __m128i fractionsX = _mm_and_si128(_mm_srli_epi32(samplesX, kWeightShift), fractionMask);
    const __m128i fractionsY = _mm_and_si128(_mm_srli_epi32(samplesY, kWeightShift), fractionMask);

    // Each 32-bit lane holds its sample's weight twice, to fill eight 16-bit lanes at once.
    const __m128i below = _mm_or_si128(fractionsY, _mm_slli_epi32(fractionsY, 16));
    const __m128i above = _mm_sub_epi16(_mm_set1_epi16(kWeightOne), below);
    // The weights of the left and the right neighbour, side by side.
    const __m128i across =
        _mm_or_si128(_mm_sub_epi32(weightOne, fractionsX), _mm_slli_epi32(fractionsX, 16));
    __m128i sums[4];
    const auto weigh = [&]<int k>() {
      constexpr int kLane = k * 0x55;
      const __m128i columns = _mm_add_epi16(
          _mm_mullo_epi16(_mm_unpacklo_epi8(tops[k], zero), _mm_shuffle_epi32(above, kLane)),
          _mm_mullo_epi16(_mm_unpacklo_epi8(bottoms[k], zero), _mm_shuffle_epi32(below, kLane)));
      const __m128i pairs = _mm_unpacklo_epi16(columns, _mm_srli_si128(columns, 8));
      sums[k] =
          _mm_srli_epi32(_mm_madd_epi16(pairs, _mm_shuffle_epi32(across, kLane)), 2 * kWeightBits);
    };
    weigh.operator()<0>();
    weigh.operator()<1>();
    weigh.operator()<2>();
    weigh.operator()<3>();

    const __m128i beneath = _mm_loadu_si128(place);
    _mm_storeu_si128(
        place, _mm_packus_epi16(
                   blend(_mm_packs_epi32(sums[0], sums[1]), _mm_unpacklo_epi8(beneath, zero)),
                   blend(_mm_packs_epi32(sums[2], sums[3]), _mm_unpackhi_epi8(beneath, zero))));
  }
  return i;
}

#else

std::int64_t blendFourByFour(const Bitmap&, const Row&, std::int64_t first, std::int64_t,
                             std::uint8_t, std::uint32_t*) {
  return first;
}

#endif

}  // namespace

void blendResampled(const Bitmap& picture, const PixelRect& ink,
                    const pixman_transform_t& toPicture, std::uint8_t alpha, BlendTarget target,
                    const PixelRect& part, int originX, int originY) {
  const int width = picture.width();
  const int height = picture.height();
  if (ink.empty() || alpha == 0) return;

  pixman_vector_t centre{{pixman_int_to_fixed(part.x - originX) + kFixedHalf,
                          pixman_int_to_fixed(part.y - originY) + kFixedHalf, pixman_fixed_1}};
  if (!pixman_transform_point_3d(&toPicture, &centre)) return;
  // A row's first sample is a whole row down the picture's map from the last one's, without
  // rounding, as a sample is a whole column from the one before.
  Row row{centre.vector[0] - kHalf, centre.vector[1] - kHalf, toPicture.matrix[0][0],
          toPicture.matrix[1][0]};
  for (int line = 0; line < part.height;
       ++line, row.startX += toPicture.matrix[0][1], row.startY += toPicture.matrix[1][1]) {
    const int y = part.y + line;
    std::uint32_t* const out =
        target.first + static_cast<std::ptrdiff_t>(y) * target.stride + part.x;

    // Samples whose neighbours all lie outside the ink leave the target as it is.
    const Steps reached =
        row.within(ink.x - 1, ink.y - 1, ink.x + ink.width - 1, ink.y + ink.height - 1, part.width);
    if (reached.first == reached.last) continue;
    const Steps whole = row.within(0, 0, width - 2, height - 2, part.width);
    const Steps inside{std::clamp(whole.first, reached.first, reached.last),
                       std::clamp(whole.last, reached.first, reached.last)};
    if (inside.first == inside.last) {
      blendOneByOne(picture, row, reached.first, reached.last, alpha, out);
      continue;
    }
    blendOneByOne(picture, row, reached.first, inside.first, alpha, out);
    const std::int64_t rest = blendFourByFour(picture, row, inside.first, inside.last, alpha, out);
    blendOneByOne(picture, row, rest, reached.last, alpha, out);
  }
}

}  // namespace vaxo
