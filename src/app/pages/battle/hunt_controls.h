#pragma once

#include <cstdint>

#include "app/pages/battle/map_info_panel.h"

namespace vaxo {

class Label;
class LoadingBar;
class RunningLight;

/// The battle screen's hunting button and the cool-down beside it.
class HuntControls {
 public:
  /// The light goes onto the layout's root at `lightZOrder`.
  HuntControls(const CCSConNode& page, const MapInfoPanel& mapInfo, int lightZOrder);
  HuntControls(const HuntControls&) = delete;

  /// Shows the cool-down as the player model has it now.
  void restart();
  /// Stops all that moves, until the next `restart`.
  void pause();

 private:
  void doHunting();
  void hunt();
  void tick();
  void showTimeLeft(std::int64_t seconds);
  void showReady();
  void writeHuntName(std::string text);
  void showCatchPetSp();
  void hideCatchPetSp();

  const CCSConNode& page_;
  const MapInfoPanel& mapInfo_;
  Node& catchpet_btn;
  Node& remindercatchpet;
  Label& hunt_name;
  Label& petCdTime;
  LoadingBar& time_bar;
  RunningLight& sp;

  Timer timer;
  /// The seconds of the cool-down that the bar counts as elapsed.
  double addTime = 0;
};

}  // namespace vaxo
