/*
 * Paints small scenes and checks the pixels, the painted areas and the memory that pictures take.
 * picture() renders the stage into the fixture's compositor, which repaints only what changed, so
 * two tests compare its screen with that of a fresh Compositor that had to paint everything.
 * Pictures runs the same stage on a temporary resource folder, for tests that need image files of
 * their own. Line breaking is tested without a stage.
 */
#include "engine/core/random.h"
#include "engine/render/line_breaks.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"
#include "engine/scene/sprite.h"
#include "support/stage_fixture.h"
#include "support/temp_folder.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

constexpr Color kRed{255, 0, 0};
constexpr Color kBlue{0, 0, 255};

class Drawing : public StageFixture {
 protected:
  Color colorAt(Vec2 point) {
    // The scene's y runs upwards and the bitmap's rows run down, so a point at height 99 is read
    // from row 860.
    return picture().at(static_cast<int>(point.x), 959 - static_cast<int>(point.y));
  }

  Node& scene = stage.scene();
};

TEST_F(Drawing, HonoursOrderOpacityAndClipping) {
  Node& window = scene.add<Node>(Size{100, 100});
  window.setClips(true);
  window.add<ColorLayer>(kBlue, Size{50, 200}).setOpacity(0.2f);
  // Goes below the blue layer although it is added later.
  window.add<ColorLayer>(kRed, Size{200, 200}).setZOrder(-1);
  EXPECT_EQ(colorAt({99, 99}), kRed);
  // The layer is 200 wide, but the window cuts it off at 100.
  EXPECT_EQ(colorAt({100, 99}), kBlack);
  // A fifth of blue over red: 255 * 0.8 is 204 and 255 * 0.2 is 51.
  EXPECT_EQ(colorAt({10, 10}), (Color{204, 0, 51}));
}

TEST_F(Drawing, PaintingOnlyTheChangesGivesTheSamePictureAsPaintingAll) {
  // A window's surface is wider than the screen, with the screen in its middle.
  constexpr int kMargin = 3;
  // Marks the pixels of the surface that no painting has touched.
  constexpr std::uint32_t kUntouched = 0x12345678;
  const int stride = 640 + 2 * kMargin;
  std::vector<std::uint32_t> surface(static_cast<std::size_t>(stride) * (960 + 2 * kMargin),
                                     kUntouched);
  Compositor inPlace;
  inPlace.resize(stage.canvas(), 1);
  // Points at the first pixel of the screen, three rows down and three to the right. The stride of
  // 646 carries each row past both margins.
  inPlace.paintInto({surface.data() + kMargin * stride + kMargin, stride});

  // A fixed seed, so that a failure can be repeated.
  Random random(7);
  std::vector<Node*> nodes;
  for (int i = 0; i < 6; ++i) {
    nodes.push_back(&scene.add<Sprite>("UI_RE/Finger.png"));
    nodes.push_back(&scene.add<Label>("暴击 123", TextStyle{.outline = 2}));
    // The alphas run from 0 to 255 in steps of 51, so one layer is invisible and one is opaque.
    nodes.push_back(&scene.add<ColorLayer>(kRed.withAlpha(i * 51), Size{90, 70}));
  }
  for (int step = 0; step < 200; ++step) {
    Node& node = *random.pick(nodes);
    node.setPosition({random.uniform(0, 300), random.uniform(0, 300)});
    if (step % 3 == 0) node.setRotation(random.uniform(0, 360));
    // Negative scales mirror the node, and those near zero almost make it vanish.
    if (step % 4 == 0) node.setScale(random.uniform(-2, 2));
    if (step % 5 == 0) node.setZOrder(random.between(-2, 2));
    if (step % 7 == 0) node.setVisible(!node.visible());
    picture();
    // Both compositors paint after each step, so each has to find that step's changes on its own.
    inPlace.paint(stage.render());
  }
  Compositor fresh;
  fresh.resize(stage.canvas(), 1);
  // With no earlier picture to build on, this one paints everything and serves as the reference.
  fresh.paint(stage.render());
  EXPECT_TRUE(fresh.screen() == compositor.screen());
  int sameInPlace = 0;
  int marginsKept = 0;
  for (int y = 0; y < 960 + 2 * kMargin; ++y) {
    for (int x = 0; x < stride; ++x) {
      const std::uint32_t pixel = surface[static_cast<std::size_t>(y) * stride + x];
      const bool inScreen = x >= kMargin && x < kMargin + 640 && y >= kMargin && y < kMargin + 960;
      if (!inScreen) {
        marginsKept += pixel == kUntouched;
      } else {
        // The screen's own bitmap has no margins, so the position is shifted back by three each
        // way.
        sameInPlace += pixel == compositor.screen().data()[(y - kMargin) * 640 + x - kMargin];
      }
    }
  }
  EXPECT_EQ(sameInPlace, 640 * 960);
  // 646 * 966 pixels less the screen's 614400 leaves 9636 in the margins.
  EXPECT_EQ(marginsKept, stride * (960 + 2 * kMargin) - 640 * 960);

  const auto drawn = compositor.framesDrawn();
  picture();
  // Nothing changed since the last painting, so no frame may be drawn.
  EXPECT_EQ(compositor.framesDrawn(), drawn);
}

/// A picture of 60 points, transparent but for a 10-point square in its middle.
class Dot : public Node {
 public:
  Dot() : Node(Size{60, 60}) {}
  /// Until they are made again, where the ink lies is not known.
  void forgetPixels() const { texture_->dropPixels(); }

 protected:
  void draw(const Painter& painter) const override { painter.draw(texture_, {0, 0, 60, 60}); }

 private:
  // The texture keeps the function that makes its pixels, and so can make them again after they
  // are dropped. The ink's edges are fractions of the size asked for: at 60 pixels it covers 25 to
  // 34 in both directions.
  TexturePtr texture_ = std::make_shared<Texture>(Size{60, 60}, [](int width, int height) {
    Bitmap bitmap(width, height);
    for (int y = height * 25 / 60; y < height * 35 / 60; ++y) {
      for (int x = width * 25 / 60; x < width * 35 / 60; ++x) {
        // Translucent ink gives mistakes away: painted over itself without clearing, it would come
        // out a stronger blue.
        bitmap.data()[y * width + x] = premultiplied(kBlue.withAlpha(200));
      }
    }
    return bitmap;
  });
};

TEST_F(Drawing, AMovingPictureRepaintsAroundItsInkAloneAndLeavesNothingBehind) {
  struct Case {
    float rotation;
    float scale;
  };
  for (const Case& c : {Case{0, 1}, Case{30, 1}, Case{0, 1.7f}, Case{75, 0.6f}}) {
    Dot& dot = scene.add<Dot>();
    dot.setRotation(c.rotation);
    dot.setScale(c.scale);
    dot.setPosition({200, 300});
    picture();
    // Seven points to the right and four down; the limit below allows for just this distance.
    dot.setPosition({207, 296});
    int damaged = 0;
    for (const PixelRect& part : compositor.paint(stage.render())) {
      damaged += part.width * part.height;
    }
    // The square's bounds, turned and scaled, with some smear on each side, before the move and
    // after it.
    const float radians = c.rotation * 3.14159f / 180;
    // The box around a turned square is its side times |cos| + |sin|: at 30 degrees, 10 * 1.366 is
    // about 13.7.
    const float side = 10 * c.scale * (std::abs(std::cos(radians)) + std::abs(std::sin(radians)));
    // Unturned and unscaled this is 21 * 18, or 378 pixels, where the whole picture covers 3600.
    EXPECT_LE(damaged, (side + 7 + 4) * (side + 4 + 4)) << c.rotation << " " << c.scale;

    // A whole picture painted afresh, which doesn't know where the ink lies.
    dot.forgetPixels();
    Compositor fresh;
    fresh.resize(stage.canvas(), 1);
    fresh.paint(stage.render());
    EXPECT_TRUE(fresh.screen() == compositor.screen()) << c.rotation << " " << c.scale;
    dot.removeFromParent();
    // Clears the dot from the screen, so that the next case measures only its own move.
    picture();
  }
}

TEST_F(Drawing, TextIsCentredInItsBoxWithOrWithoutOutlineAtAnyDensity) {
  for (const float density : {1.f, 2.f}) {
    for (const float outline : {0.f, 4.f}) {
      scene.removeAllChildren();
      scene.add<Label>("国", TextStyle{.size = 40, .outline = outline, .outlineColor = kRed})
          .setPosition({320, 480});
      // The canvas keeps its size in points; only the number of pixels for each point changes.
      compositor.resize(stage.canvas(), density);

      const Bitmap& screen = picture();
      Rect ink;
      // Searches 50 points around the label's position. 480 is half the height, so it is the same
      // counted from the top or from the bottom.
      for (int y = 430 * density; y < 530 * density; ++y) {
        for (int x = 270 * density; x < 370 * density; ++x) {
          // Red is strong in the outline as well as in the text, so both count as ink. Dividing by
          // the density turns pixels back into points.
          if (screen.at(x, y).r > 128) ink = ink.united({x / density, y / density, 0.5f, 0.5f});
        }
      }
      EXPECT_NEAR(ink.center().x, 320, 1.5) << density << " " << outline;
      EXPECT_NEAR(ink.center().y, 480, 1.5) << density << " " << outline;
      // The outline adds its width on both sides: 34 becomes 42 with an outline of 4.
      EXPECT_NEAR(ink.width, 34 + 2 * outline, 2);
    }
  }
}

TEST(LineBreaks, KeepWordsWholeAndPunctuationOffTheStartOfALine) {
  const auto lines = [](std::u32string_view text) {
    // Each character is 1 wide, so a line holds four.
    return breakLines(text, 4, [](char32_t) { return 1.f; });
  };
  // The comma would open the second line, so the character before it moves down too.
  EXPECT_THAT(lines(U"一二三四，五"), ElementsAre(U"一二三", U"四，五"));
  // The number would fit only in part after the first two characters, so it moves down whole.
  EXPECT_THAT(lines(U"得到1200"), ElementsAre(U"得到", U"1200"));
  // A word longer than a line has to be cut, and the second line break leaves an empty line.
  EXPECT_THAT(lines(U"abcdef\n\n好"), ElementsAre(U"abcd", U"ef", U"", U"好"));
}

/// Constructed before the fixture that reads from it.
struct OwnResources {
  TempFolder folder;
};

class Pictures : private OwnResources, public StageFixture {
 protected:
  Pictures() : StageFixture(folder.path()) {
    // Blue in a red border that is 10 pixels thick.
    Bitmap framed(30, 30);
    // i / 300 is 1 for rows 10 to 19, and i % 30 / 10 is 1 for columns 10 to 19.
    for (int i = 0; i < 30 * 30; ++i) {
      framed.data()[i] = premultiplied(i / 300 == 1 && i % 30 / 10 == 1 ? kBlue : kRed);
    }
    framed.savePng(folder.path() / "framed.png");
  }

  Sprite& topLeft(const std::string& image) {
    auto& sprite = stage.scene().add<Sprite>(image);
    sprite.setAnchor(anchor::kTopLeft);
    // Puts the image's corner in the screen's corner, so that pixel positions in the tests count
    // from the image's own top left.
    sprite.setPosition({0, 960});
    return sprite;
  }

  using OwnResources::folder;
};

TEST_F(Pictures, NineSliceKeepsItsBorderAndGreyTakesTheColour) {
  Sprite& sprite = topLeft("framed.png");
  sprite.setNineSlice();
  sprite.setSize({300, 100});
  EXPECT_EQ(picture().at(9, 50), kRed);
  EXPECT_EQ(picture().at(10, 50), kBlue);
  // The last blue pixel: the border keeps its 10 pixels at the right and bottom, while the middle
  // stretches to columns 10 to 289 and rows 10 to 89.
  EXPECT_EQ(picture().at(289, 89), kBlue);
  sprite.setGrey(true);
  // Grey weighs the channels by brightness; red counts for about 0.3, and 255 * 0.299 is 76.
  EXPECT_EQ(picture().at(9, 50), (Color{76, 76, 76}));
}

TEST_F(Pictures, AnAtlasFrameIsAPartOfItsSheet) {
  folder.write("atlas.json", R"({"image": "framed.png", "frames": {"middle": [10, 10, 10, 10]}})");
  textures.loadAtlas("atlas.json");
  // The frame starts at 10, 10 and measures 10 by 10, which is just the blue middle.
  EXPECT_EQ(topLeft("#middle").size(), (Size{10, 10}));
  EXPECT_EQ(picture().at(0, 0), kBlue);
}

TEST_F(Pictures, MissingAndBrokenFilesAreNamedAndDrawNothing) {
  folder.write("text.png", "not a picture, but long enough to hold a header");
  // The first 40 bytes hold the PNG signature and the whole header chunk, but no pixels.
  folder.write("cut.png", resources.read("framed.png")->substr(0, 40));
  for (const char* image : {"absent.png", "text.png", "cut.png"}) topLeft(image);
  EXPECT_EQ(picture().at(5, 5), kBlack);
  EXPECT_THAT(std::exchange(diagnostics.missing, {}),
              UnorderedElementsAre("absent.png", "text.png", "cut.png"));
}

TEST_F(Pictures, PixelsThatAreNoLongerShownStayWithinABound) {
  Sprite& sprite = topLeft("framed.png");
  // Forty sizes of one picture; kept at four bytes a pixel and one pixel a point, they would add
  // up to about 89 million bytes.
  for (int width = 600; width < 640; ++width) {
    sprite.setSize({static_cast<float>(width), 900});
    picture();
  }
  EXPECT_LE(textures.bytes(), TextureCache::kDefaultBudget);
}

TEST_F(Pictures, AClosedPagesPicturesGoAfterAWhileButThoseShownElsewhereStay) {
  folder.write("other.png", *resources.read("framed.png"));
  Node& page = stage.scene().add<Node>();
  for (const char* image : {"framed.png", "other.png"}) {
    Sprite& sprite = page.add<Sprite>(image);
    sprite.setNineSlice();
    sprite.setSize({60, 60});
  }
  // Shows other.png outside the page as well, so closing the page must not cost this sprite its
  // pixels.
  Sprite& elsewhere = topLeft("other.png");
  picture();
  const std::size_t shown = textures.bytes();
  const std::size_t otherBytes = 30 * 30 * sizeof(std::uint32_t);

  const auto drawAfter = [&](double seconds) {
    wait(seconds);
    // An unchanged stage draws no frame, so the sprite moves a little to make sure that there is
    // one.
    elsewhere.setPosition(elsewhere.position() + Vec2{1, 0});
    picture();
  };
  page.removeFromParent();
  drawAfter(1.5);
  // Half a second short of the limit in all, counted from the page's removal.
  drawAfter(TextureCache::kClosedPageSeconds - 2);
  EXPECT_EQ(textures.bytes(), shown) << "a page opened again soon finds its pictures";
  drawAfter(3);
  // Now 2.5 seconds past the limit: only other.png at its own size is left, 3600 bytes.
  EXPECT_EQ(textures.bytes(), otherBytes);
  // The sprite has moved by three points, so this pixel is still in its red border.
  EXPECT_EQ(picture().at(5, 5), kRed);
}

}  // namespace
}  // namespace vaxo
