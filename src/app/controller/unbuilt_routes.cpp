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

void openResetPage() { notYetOpen(); }

// Pets and the role's growth.

std::unique_ptr<TabPage> makePetHandBookPage() { return notYetOpen(); }
std::unique_ptr<TabPage> makeTransmigrationPage() { return notYetOpen(); }
void openPetRename(const std::string&, Callback, Callback) { notYetOpen(); }
void openHandBookDetail(int, bool, bool) { notYetOpen(); }
void playRebirthFight(Callback) { notYetOpen(); }
void openMagatamaPage() { notYetOpen(); }
void openPetPiecesExchange() { notYetOpen(); }

// Family and friends.

void openFamilyJoin() { notYetOpen(); }
void openFamilyFounding(Callback) { notYetOpen(); }
void openFamilyFairy(Callback) { notYetOpen(); }
void openFamilyNotice(Callback) { notYetOpen(); }
void openFamilyMembers(Callback) { notYetOpen(); }
void openFamilyRanks() { notYetOpen(); }
void openFamilySkills() { notYetOpen(); }
void openFamilyGuard() { notYetOpen(); }

}  // namespace vaxo::routes
