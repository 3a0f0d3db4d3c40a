/*
 * Wires a tap to a sound followed by an action; the shorter overload supplies the sound "click".
 */
#include "app/ui/controls.h"

#include "app/my_app.h"

namespace vaxo {

void onClick(Node& control, Callback action) { onClick(control, "click", std::move(action)); }

void onClick(Node& control, std::string sound, Callback action) {
  control.onTap([sound = std::move(sound), action = std::move(action)] {
    app->playASound(sound);
    action();
  });
}

}  // namespace vaxo
