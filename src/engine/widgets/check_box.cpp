#include "engine/widgets/check_box.h"

namespace vaxo {

CheckBox::CheckBox() {
  attachPart(mark_);
  onTap([this] {
    setChecked(!checked_);
    changed.emit(checked_);
  });
}

void CheckBox::setMarkImages(std::string normal, std::string disabled) {
  normalMark_ = std::move(normal);
  disabledMark_ = std::move(disabled);
  refresh();
}

void CheckBox::setChecked(bool checked) {
  change(checked_, checked);
  refresh();
}

ButtonState CheckBox::state() const {
  return checked_ && enabled() ? ButtonState::kNormal : Button::state();
}

void CheckBox::refresh() {
  Button::refresh();
  mark_.setImage(enabled() || disabledMark_.empty() ? normalMark_ : disabledMark_);
  mark_.setGrey(!enabled() && disabledMark_.empty());
  mark_.setPosition(size().center());
}

void CheckBox::draw(const Painter& painter) const {
  Button::draw(painter);
  if (checked_) mark_.render(painter);
}

NodeContent CheckBox::content() const {
  NodeContent content = Button::content();
  content.kind = "CheckBox";
  if (checked_) content.images = std::vector{mark_.image()};
  return content;
}

}  // namespace vaxo
