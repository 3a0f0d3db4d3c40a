/*
 * Keeps tutorial flags, the guide step and bag counts in the settings store, flushing after each
 * write. Flags and the guide step go through accountKey(). The getIsBegin functions are more than
 * queries: through isStillOpen() they store a teaching as done once the role has outgrown it, so
 * calling one can write.
 */
#include "app/progress_marks.h"

#include "app/model/player.h"
#include "app/tools/analyse_module.h"
#include "engine/store/settings.h"

namespace vaxo {
namespace {

constexpr auto kGuideStep = "NEWUSERGUIDESTEP";
constexpr auto kArenaTeaching = "PKTEACH";
constexpr auto kSmeltTeaching = "SMELTFORGETEACH";
constexpr auto kLuckCardTeaching = "LUCKCARD";
constexpr auto kPetCount = "BAGPETCOUNT";
constexpr auto kPropCount = "PROPCOUNT";
constexpr auto kEquipCount = "BAGEQUIPCOUNT";

constexpr int kLastGuideStep = 9;
constexpr int kTeachingLevel = 20;
constexpr int kForgeRefreshPrice = 2000;

int readNumber(std::string_view key) { return static_cast<int>(Settings::current().getInt(key)); }

void storeNumber(std::string_view key, int value) {
  Settings::current().setInt(key, value);
  Settings::current().flush();
}

bool isDone(std::string_view teaching) { return Settings::current().getBool(accountKey(teaching)); }

void markDone(std::string_view teaching) {
  Settings::current().setBool(accountKey(teaching), true);
  Settings::current().flush();
}

// With a lastLevel of 30, a role of level 30 that was never reborn is still open; at level 31, or
// after any rebirth, the mark is written and later calls stop at the first test.
bool isStillOpen(std::string_view teaching, const Player& player, int lastLevel) {
  if (isDone(teaching)) return false;
  if (player.level <= lastLevel && player.reincarnation <= 0) return true;
  markDone(teaching);
  return false;
}

}  // namespace

std::string accountKey(std::string_view suffix) {
  const Settings& settings = Settings::current();
  // The ids are read again on each call, so the key follows a change of account or server at once.
  return settings.getString("UID") + settings.getString("SID") + std::string(suffix);
}

int getNewUserGuide() { return readNumber(accountKey(kGuideStep)); }

// Step 3 finishes task NewUse_3 and starts NewUse_4; step 9 only finishes its own. kGuideFinished
// is above both limits, so it is stored without touching the tasks.
void setNewUserGuideStep(int step) {
  if (step <= kLastGuideStep) AnalyseModule::finishTask("NewUse_" + std::to_string(step));
  if (step < kLastGuideStep) AnalyseModule::startTask("NewUse_" + std::to_string(step + 1));
  storeNumber(accountKey(kGuideStep), step);
}

bool getPKTeach() { return isDone(kArenaTeaching); }
void setPKTeach() { markDone(kArenaTeaching); }
bool getSmeltTeach() { return isDone(kSmeltTeaching); }
void setSmeltTeach() { markDone(kSmeltTeaching); }
bool getLuckCardTeach() { return isDone(kLuckCardTeaching); }
void setLuckCardTeach() { markDone(kLuckCardTeaching); }

bool getIsBeginPKTeach(const Player& player) {
  // isStillOpen() stands first so that its mark is written whatever the level: a reborn role at
  // level 5 is stored as done here.
  if (!isStillOpen(kArenaTeaching, player, 70) || player.level < kTeachingLevel) return false;
  if (player.petIn(PetSlot::kArena1) || player.petIn(PetSlot::kArena2)) {
    setPKTeach();
    return false;
  }
  // The ridden pet doesn't count: three pets with one ridden leave two, which is enough. Too few
  // pets only postpone the teaching, as nothing is stored.
  const int freePets = player.pets.size() - (player.onridepet.empty() ? 0 : 1);
  return freePets >= 2;
}

bool getIsBeginSmeltTeach(const Player& player) {
  // Due from level 20 to 30 with at least 2000 scoin; a role short of either is asked about again
  // on the next call.
  return isStillOpen(kSmeltTeaching, player, 30) && player.level >= kTeachingLevel &&
         player.scoin >= kForgeRefreshPrice;
}

bool getIsBeginLuckCardTeach(const Player& player) {
  return isStillOpen(kLuckCardTeaching, player, 30) && player.getLuckyCoin() >= 1;
}

int getPetCount() { return readNumber(kPetCount); }
void setPetCount(int count) { storeNumber(kPetCount, count); }
int getPropCount() { return readNumber(kPropCount); }
void setPropCount(int count) { storeNumber(kPropCount, count); }
int getBagEquipCount() { return readNumber(kEquipCount); }
void setBagEquipCount(int count) { storeNumber(kEquipCount, count); }

}  // namespace vaxo
