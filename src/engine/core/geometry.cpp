/*
 * Works out lengths, the overlap and union of rectangles, and the rotation, bounding box and
 * inverse of affine maps.
 */
#include "engine/core/geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vaxo {

float Vec2::length() const { return std::hypot(x, y); }

Rect Rect::intersection(const Rect& other) const {
  const float left = std::max(x, other.x);
  const float bottom = std::max(y, other.y);
  // The clamp turns a gap into size 0: spans 0 to 2 and 5 to 6 give left 5 and width max(0, 2 - 5)
  // = 0.
  return {left, bottom, std::max(0.f, std::min(right(), other.right()) - left),
          std::max(0.f, std::min(top(), other.top()) - bottom)};
}

Rect Rect::united(const Rect& other) const {
  if (empty()) return other;
  if (other.empty()) return *this;
  const float left = std::min(x, other.x);
  const float bottom = std::min(y, other.y);
  return {left, bottom, std::max(right(), other.right()) - left,
          std::max(top(), other.top()) - bottom};
}

Affine Affine::rotation(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float sin = std::sin(radians);
  const float cos = std::cos(radians);
  // At 90 degrees this is about {0, -1, 1, 0}, which sends (1, 0) to (0, -1): clockwise, as y
  // grows upwards.
  return {cos, -sin, sin, cos, 0, 0};
}

Rect Affine::apply(const Rect& rect) const {
  const Vec2 origin = apply(rect.origin());
  const Vec2 across{a * rect.width, b * rect.width};
  const Vec2 up{c * rect.height, d * rect.height};
  // The corners are the origin plus neither, one or both edge vectors, so negative parts move the
  // lower left corner and the absolute parts add up to the size.
  return {origin.x + std::min(0.f, across.x) + std::min(0.f, up.x),
          origin.y + std::min(0.f, across.y) + std::min(0.f, up.y),
          std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)};
}

std::optional<Affine> Affine::inverse() const {
  const float determinant = a * d - b * c;
  // Zero, subnormal, infinite and NaN determinants are all refused, so the reciprocal stays
  // finite.
  if (!std::isnormal(determinant)) return std::nullopt;
  const float k = 1 / determinant;
  return Affine{d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace vaxo
