#pragma once

#include <cstdint>
#include <optional>

namespace vaxo {

/// A position or an offset in points. The origin is bottom left and y grows upwards.
struct Vec2 {
  float x = 0;
  float y = 0;

  float length() const;

  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  constexpr bool operator==(const Vec2&) const = default;
};

namespace anchor {
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5, 0};
inline constexpr Vec2 kLeft{0, 0.5};
inline constexpr Vec2 kCenter{0.5, 0.5};
inline constexpr Vec2 kRight{1, 0.5};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5, 1};
}  // namespace anchor

struct Size {
  float width = 0;
  float height = 0;

  constexpr Vec2 center() const { return {width / 2, height / 2}; }
  constexpr bool empty() const { return !(width > 0 && height > 0); }
  constexpr bool operator==(const Size&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect of(Size size) { return {0, 0, size.width, size.height}; }
  static constexpr Rect around(Vec2 center, Size size) {
    return {center.x - size.width / 2, center.y - size.height / 2, size.width, size.height};
  }

  constexpr Vec2 origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr bool empty() const { return size().empty(); }
  constexpr bool contains(Vec2 p) const {
    return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
  }

  /// The common part; empty when there is none.
  Rect intersection(const Rect& other) const;
  /// The smallest rectangle that holds both. An empty rectangle adds nothing.
  Rect united(const Rect& other) const;
  constexpr bool operator==(const Rect&) const = default;
};

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr Affine translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
  static constexpr Affine scaling(float x, float y) { return {x, 0, 0, y, 0, 0}; }
  /// Clockwise, in degrees.
  static Affine rotation(float degrees);

  constexpr Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The bounding box of the mapped rectangle.
  Rect apply(const Rect& rect) const;
  /// Nothing when the map collapses the plane.
  std::optional<Affine> inverse() const;

  /// `outer * inner` applies `inner` first.
  friend constexpr Affine operator*(const Affine& o, const Affine& i) {
    return {o.a * i.a + o.c * i.b, o.b * i.a + o.d * i.b,          o.a * i.c + o.c * i.d,
            o.b * i.c + o.d * i.d, o.a * i.tx + o.c * i.ty + o.tx, o.b * i.tx + o.d * i.ty + o.ty};
  }
  constexpr bool operator==(const Affine&) const = default;
};

struct Color {
  std::uint8_t r = 255;
  std::uint8_t g = 255;
  std::uint8_t b = 255;
  std::uint8_t a = 255;

  static constexpr Color rgb(std::uint32_t hex) {
    return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
            static_cast<std::uint8_t>(hex)};
  }
  constexpr Color withAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

}  // namespace vaxo
