#pragma once

#include "engine/widgets/button.h"

namespace vaxo {

/// A button that every tap checks or unchecks. The button's images are those of the empty box.
class CheckBox : public Button {
 public:
  CheckBox();

  /// The mark that is drawn over the box. Without a disabled one, the normal one turns grey.
  void setMarkImages(std::string normal, std::string disabled = "");

  bool checked() const { return checked_; }
  void setChecked(bool checked);

  /// The player has checked or unchecked it.
  Signal<bool> changed;

  NodeContent content() const override;

 protected:
  ButtonState state() const override;
  void refresh() override;
  void draw(const Painter& painter) const override;

 private:
  Sprite mark_;
  std::string normalMark_;
  std::string disabledMark_;
  bool checked_ = false;
};

}  // namespace vaxo
