/*
 * Plays a card animation and then presents pets one at a time with name, introduction and figure.
 * Both entry points go through turnCard(), which runs their callback once the opening movement is
 * complete. For a draw that callback starts browseTo(), which picks the buttons for the current
 * position and calls showPet(); the special pet goes to showPet() directly.
 */
#include "app/pages/shops/card_reveal.h"

#include <algorithm>

#include <fmt/core.h>

#include "app/config/config.h"
#include "app/my_app.h"
#include "app/ui/controls.h"
#include "app/ui/figures.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

/// Between the view's backdrop and its controls.
constexpr int kCardZOrder = -1;
constexpr double kSoundDelay = 0.5;

constexpr float kEntranceScale = 0.4f;
constexpr double kEntranceSeconds = 0.25;

}  // namespace

CardReveal::CardReveal(Node& view)
    : view_(view),
      name_(controlIn<Label>(view, "Pet_Name_zebtxwd")),
      intro_(controlIn<Label>(view, "Pet_Intro")),
      introBackground_(controlIn(view, "Pet_Intro_Bg")),
      petPanel_(controlIn(view, "Panel_Pet")),
      next_(controlIn<Button>(view, "Btn_Next")),
      again_(controlIn<Button>(view, "Btn_Again")),
      back_(controlIn<Button>(view, "Btn_Result_Back")) {
  view_.setVisible(false);
  hideControls();
  onClick(next_, [this] { browseTo(shown_ + 1); });
}

// The list is replaced and the old controls hidden before the card turns, so nothing of the
// previous draw shows through. An empty draw gets no caption but still ends with the back and
// again buttons.
void CardReveal::showDrawn(std::vector<int> pets) {
  pets_ = std::move(pets);
  hideControls();
  turnCard("LuckCard_Animation", [this] {
    setCaptionVisible(!pets_.empty());
    browseTo(0);
  });
}

void CardReveal::showSpecialPet() {
  setCaptionVisible(true);
  back_.setVisible(true);
  // Puts the button halfway between the two: x positions 100 and 300 give 200.
  back_.setPosition((back_.position() + again_.position()) * 0.5f);
  turnCard("LuckCard_Animation_MM", [this] { showPet(MMPETQZID); });
}

void CardReveal::hideControls() {
  setCaptionVisible(false);
  for (Button* button : {&next_, &again_, &back_}) button->setVisible(false);
  name_.setText("");
  intro_.setText("");
  petPanel_.removeAllChildren();
}

void CardReveal::setCaptionVisible(bool visible) {
  name_.setVisible(visible);
  intro_.setVisible(visible);
  introBackground_.setVisible(visible);
  petPanel_.setVisible(visible);
}

void CardReveal::turnCard(std::string_view animation, Callback turned) {
  view_.setVisible(true);
  // The view owns the card, and card_ is only a weak reference, so it may already be empty here.
  if (card_) card_->removeFromParent();

  Armature& card = view_.addChild(effectArmature(animation), kCardZOrder);
  card_ = card;
  card.setPosition(view_.size().center());
  // The handler is registered before "start" is played, so that the end of that movement reaches
  // it.
  card.onMovementComplete([&card, turned = std::move(turned)](const std::string&) {
    card.play("loop");
    turned();
  });
  card.play("start");
  card.after(kSoundDelay, [] { app->playASound("lucky"); });
}

// With three pets, index 0 shows the next button titled 1/3; index 2 is the last, so back and
// again replace it.
void CardReveal::browseTo(std::size_t index) {
  shown_ = index;
  const bool more = index + 1 < pets_.size();
  next_.setVisible(more);
  back_.setVisible(!more);
  again_.setVisible(!more);
  if (more) next_.setTitle(fmt::format("下一张({}/{})", index + 1, pets_.size()));
  // Guards the empty draw, which arrives here with index 0 and no pets.
  if (index < pets_.size()) showPet(pets_[index]);
}

void CardReveal::showPet(int qzid) {
  const ItemTemplate* kind = app->qz.getInfoByQZ(qzid);
  // An unknown id leaves the current caption and figure in place.
  if (!kind) return;

  const PetRow* pet = app->qz.getPetInfo(qzid);
  std::string intro = pet ? pet->INTRO : "";
  // The introductions mark line breaks with '#'.
  std::ranges::replace(intro, '#', '\n');
  name_.setText(pet ? pet->NAME : kind->NAME);
  intro_.setText(std::move(intro));

  // The previous figure must go first, or browsing would pile figures up in the panel.
  petPanel_.removeAllChildren();
  Node& figure = petPanel_.addChild(petFigure(qzid));
  // The figure starts at 0.4 of its size and grows to full size in a quarter of a second, slightly
  // overshooting on the way.
  centreFigure(figure, petPanel_.size(), kEntranceScale);
  figure.runAction(act::scaleTo(kEntranceSeconds, 1, ease::backOut));
}

}  // namespace vaxo
