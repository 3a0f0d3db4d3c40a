/*
 * Checks that the figure builders give each pet, role look and rider its own pictures and a full
 * set of movements. Figures are compared by the set of textures they draw, gathered by rendering
 * into a draw list, so two figures count as equal when they use the same pictures, whatever the
 * layout. The remaining tests cover fallbacks for unknown ids, listeners of actions, scaling and
 * the hurt effect.
 */
#include "app/ui/figures.h"

#include <set>

#include "app/model/qz_manager.h"
#include "engine/animation/armature_library.h"
#include "support/stage_fixture.h"

namespace vaxo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kLooks[] = {900, 901, 902, 903};
constexpr int kTiger = 20039;
constexpr int kWhiteTiger = 20087;

class FiguresTest : public StageFixture {
 protected:
  using Textures = std::set<TexturePtr>;

  /// The pictures that the node shows now.
  static Textures texturesOf(Node& node) {
    // Puts the node in the middle of the 640 by 960 clip area so that its pictures are in view.
    // The node stays there afterwards.
    node.setPosition({320, 480});
    DrawList list;
    node.render(Painter(list, {0, 0, 640, 960}));
    Textures shown;
    for (const DrawCommand& command : list) shown.insert(command.texture);
    return shown;
  }

  /// Goes through the five movements; the fixture objects to any that lacks, or lacks a picture.
  Textures rehearse(std::unique_ptr<CusArmature> figure) {
    // The loop plays four actions, and the return to standby after each one is the fifth movement.
    for (const auto action : {&CusArmature::doAttack, &CusArmature::doHurt, &CusArmature::doTrans,
                              &CusArmature::doFireAttack}) {
      ((*figure).*action)({});
      // Renders in the middle of the action, so that a missing picture is noticed while it should
      // be showing. After another second the figure must be idle again.
      scheduler.advance(0.38);
      texturesOf(*figure);
      scheduler.advance(1);
      EXPECT_EQ(figure->movement(), "Standby_Animation") << figure->armatureName();
    }
    return texturesOf(*figure);
  }

  ArmatureLibrary library;
  QZManager qz;
};

TEST_F(FiguresTest, EveryPetLookAndRiderHasAllMovementsAndPicturesOfItsOwn) {
  std::set<Textures> seen;
  // True if no earlier figure showed exactly this set of pictures.
  const auto isNew = [&](auto figure) { return seen.insert(rehearse(std::move(figure))).second; };

  for (const int look : kLooks) EXPECT_TRUE(isNew(roleFigure(look))) << look;
  for (const int wolf : {20216, 20217, 20218, 20219}) EXPECT_TRUE(isNew(superWolfFigure(wolf)));
  for (const int pet : qz.getPetList()) {
    EXPECT_TRUE(isNew(petFigure(pet))) << pet;
    // Pets with a zero tag can't be ridden, so they have no rider figures to check.
    if (qz.getPetInfo(pet)->RIDINGTAG == 0) continue;
    for (const int look : kLooks) EXPECT_TRUE(isNew(roleFigure(look, pet))) << look << " " << pet;
  }
  // Guards against a pet list so short that the loop above would prove little.
  EXPECT_GT(seen.size(), 90);
}

TEST_F(FiguresTest, ARidingFigureWearsTheSkinsOfItsLookAndItsMount) {
  // The rider may have further pictures of its own, so it needs to contain both sets, not equal
  // them.
  Textures both = texturesOf(*roleFigure(902));
  both.merge(texturesOf(*petFigure(kWhiteTiger)));
  EXPECT_THAT(texturesOf(*roleFigure(902, kWhiteTiger)), testing::IsSupersetOf(both));

  EXPECT_EQ(texturesOf(*posingRoleFigure(900)), texturesOf(*roleFigure(900, kTiger)));
  EXPECT_EQ(texturesOf(*lightKingFigure()), texturesOf(*petFigure(20112)));
}

TEST_F(FiguresTest, UnknownIdsShowTheDefaultFigures) {
  EXPECT_EQ(texturesOf(*petFigure(29999)), texturesOf(*petFigure(20001)));
  EXPECT_EQ(texturesOf(*petFigure(30001)), texturesOf(*petFigure(20001)));
  EXPECT_EQ(roleFigure(-5)->armatureName(), "Role_901");
  // With this pet as mount, the role keeps its plain walking armature.
  EXPECT_EQ(roleFigure(900, 20001)->armatureName(), "Role_900");
}

TEST_F(FiguresTest, ALaterActionReplacesTheListenerWhichRunsOnceTheFigureIsIdle) {
  CusArmature& figure = stage.scene().addChild(petFigure(kTiger));
  std::vector<std::string> heard;

  figure.doAttack([&] { heard.emplace_back("attack"); });
  wait(0.2);
  // Passing no listener still replaces the earlier one, so "attack" is never heard.
  figure.doHurt();
  wait(2);
  EXPECT_THAT(heard, IsEmpty());

  figure.doAttack([&] { heard.emplace_back("attack"); });
  // This replaces the attack before it ends. The listener starts a new attack from inside its own
  // call, and "trans" is still heard first, because the new listener waits until that attack is
  // over.
  figure.doTrans([&] {
    figure.doAttack([&] {
      // Removes the figure from within its own listener and then reads it once more, so the figure
      // has to outlive the callback.
      figure.removeFromParent();
      heard.push_back(figure.movement());
    });
    heard.emplace_back("trans");
  });
  wait(10);
  EXPECT_THAT(heard, ElementsAre("trans", "Standby_Animation"));
}

TEST_F(FiguresTest, ARiderKeepsItsOwnScaleWhenCentredAndLosesItWhenFitted) {
  const auto rider = roleFigure(900, kTiger);
  centreFigure(*rider, {100, 100}, 0.5, Facing::kLeft);
  EXPECT_NEAR(rider->boundingBox().height, 130, 0.01);
  // The middle of the 100 point wide area is 50. Facing left is done by a negative x scale, which
  // must not shift the figure.
  EXPECT_NEAR(rider->boundingBox().center().x, 50, 0.01);
  EXPECT_LT(rider->scale().x, 0);

  fitFigure(*rider, {60, 200});
  // Of the 60 by 200 area the width is the tighter limit, so the rider fills it exactly.
  EXPECT_NEAR(rider->boundingBox().width, 60, 0.01);
}

TEST_F(FiguresTest, TheHurtEffectShowsOnlyWhileItPlays) {
  const auto effect = effectArmature("Injured_Animation");
  EXPECT_THAT(texturesOf(*effect), IsEmpty());
  effect->play("Injured");
  wait(0.1);
  EXPECT_FALSE(texturesOf(*effect).empty());
  wait(1);
  EXPECT_THAT(texturesOf(*effect), IsEmpty());
}

}  // namespace
}  // namespace vaxo
