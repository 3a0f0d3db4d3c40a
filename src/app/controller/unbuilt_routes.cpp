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

// Family and friends.

void openFamilyShop() { notYetOpen(); }

// Shops and draws.

void openHonorShop() { notYetOpen(); }
void openLuckyShop() { notYetOpen(); }
void openVipShop() { notYetOpen(); }

// Activities and gifts.

void promptTimedGift() { notYetOpen(); }
void openVipPage() { notYetOpen(); }
void openLuckyWheel() { notYetOpen(); }

}  // namespace vaxo::routes
