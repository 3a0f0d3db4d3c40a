/*
 * Keeps a slot's picture, caption and stored GUID in step, so that filled() agrees with what the
 * button shows.
 */
#include "app/pages/pets/workshop_slot.h"

#include <fmt/core.h>

#include "app/config/config.h"
#include "engine/scene/label.h"
#include "engine/widgets/button.h"

namespace vaxo {
namespace {

const std::string kEmptySlotImage = ROOT_DIRECTORY + "ICON_Empty_bg_01.png";

// Both button states get the same picture; otherwise pressing would flash the previous one.
void showImage(Button& button, const std::string& image) {
  button.setImage(ButtonState::kNormal, image);
  button.setImage(ButtonState::kPressed, image);
}

}  // namespace

// Ends in empty(), so a new slot starts with its caption and no pet.
WorkshopSlot::WorkshopSlot(const CCSConNode& page, std::string_view button,
                           std::string emptyCaption)
    : button_(page.control<Button>(button)),
      label_(page.control<Label>(std::string(button) + "_Level")),
      emptyCaption_(std::move(emptyCaption)) {
  empty();
}

void WorkshopSlot::fill(const Pet& pet) {
  pet_ = pet.id;
  showImage(button_, pet.getImage());
  label_.setText(fmt::format("{}级", pet.level));
}

void WorkshopSlot::empty() {
  // Clearing the GUID is what makes filled() false.
  pet_.clear();
  showImage(button_, kEmptySlotImage);
  label_.setText(emptyCaption_);
}

void WorkshopSlot::setVisible(bool visible) {
  button_.setVisible(visible);
  label_.setVisible(visible);
}

}  // namespace vaxo
