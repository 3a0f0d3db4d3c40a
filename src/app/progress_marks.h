#pragma once

#include <string>
#include <string_view>

/// What the settings store remembers of the player's progress: tutorials done, and how full the
/// bags were at the last look. Every setter saves at once.
namespace vaxo {

class Player;

/// A settings key that holds for the current account on the current server.
std::string accountKey(std::string_view suffix);

/// The stored step of a new-user guide that is over.
inline constexpr int kGuideFinished = 100;
int getNewUserGuide();
void setNewUserGuideStep(int step);

bool getPKTeach();
void setPKTeach();
bool getSmeltTeach();
void setSmeltTeach();
bool getLuckCardTeach();
void setLuckCardTeach();

/// Whether a teaching is due. One that the role has outgrown is stored as done.
bool getIsBeginPKTeach(const Player& player);
bool getIsBeginSmeltTeach(const Player& player);
bool getIsBeginLuckCardTeach(const Player& player);

/// The counts at the player's last look, above which the tab bar shows its red dots.
int getPetCount();
void setPetCount(int count);
int getPropCount();
void setPropCount(int count);
int getBagEquipCount();
void setBagEquipCount(int count);

}  // namespace vaxo
