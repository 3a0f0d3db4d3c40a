// The routes whose pages don't exist yet.

#include "app/my_app.h"
#include "app/routes.h"
#include "app/ui/tab_page.h"

namespace vaxo::routes {
namespace {

std::nullptr_t notYetOpen() {
  app->showNotic("暂未开放");
  return nullptr;
}

}  // namespace

// Equipment.

void openForge() { notYetOpen(); }
void openSmelting() { notYetOpen(); }
void openItemInfo(int) { notYetOpen(); }
void openItemExchange(int) { notYetOpen(); }
void openResetPage() { notYetOpen(); }

// Pets and the role's growth.

std::unique_ptr<TabPage> makePetAbilityPage() { return notYetOpen(); }
std::unique_ptr<TabPage> makePetHandBookPage() { return notYetOpen(); }
std::unique_ptr<TabPage> makeTransmigrationPage() { return notYetOpen(); }
void openPetTraining(const std::vector<std::string>&, int, Callback, Callback) { notYetOpen(); }
void openPetAbilitySetting(const std::vector<std::string>&, int, Callback) { notYetOpen(); }
void openPetRename(const std::string&, Callback, Callback) { notYetOpen(); }
void openHandBookDetail(int, bool, bool) { notYetOpen(); }
void playRebirthFight(Callback) { notYetOpen(); }

// Family and friends.

void openFamilyShop() { notYetOpen(); }
void openFamilyManors() { notYetOpen(); }
void openFamilyFights() { notYetOpen(); }

// Shops and draws.

void openHonorShop() { notYetOpen(); }
void openLuckyShop() { notYetOpen(); }
void openVipShop() { notYetOpen(); }

// Activities and gifts.

void promptTimedGift() { notYetOpen(); }
void openVipPage() { notYetOpen(); }
void openActivityPage(int) { notYetOpen(); }
void openActivityIntro() { notYetOpen(); }
bool getPageVisible() { return false; }
bool getPageFiveStarsVisible() { return false; }
void openDefendWar() { notYetOpen(); }
void openChristmas() { notYetOpen(); }

}  // namespace vaxo::routes
