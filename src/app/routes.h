#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/model/reward_entry.h"
#include "engine/core/json.h"
#include "engine/core/result.h"

namespace vaxo {

class ChatWindow;
class CCSNode;
class MainSceneView;
class Scene;
class TabPage;
struct ServerEntry;

/// How one feature opens another's screens without including it. Each function is defined by the
/// feature that it leads to.
namespace routes {

// Shared dialogs.

/// A message box with one button.
void showMessage(const std::string& text);

// Login.

std::unique_ptr<Scene> makeLoginScene();
/// The list of a login answer's servers. `closed` runs when it closes without one being entered.
CCSNode& openServerList(const Json& servers, std::function<void(const ServerEntry&)> enter,
                        Callback closed);
/// The two ways into role creation: with the opening story, and without.
void enterOpeningStory();
void enterSelectRoleScene();
void openSettings();
void openNoticeBoard();
/// Whether one of the announcements has not been looked at.
bool hasUnseenNotice();

// The main scene and the hub. A tab page that is null doesn't exist yet.

std::unique_ptr<MainSceneView> makeMainScene();
std::unique_ptr<TabPage> makeMainPage();
/// Shows the answer to "back"; `closed` runs when the player has dismissed it.
void openOfflineGains(const Json& gains, Callback closed);
void openQuickFightMenu();

// Battle.

std::unique_ptr<TabPage> makeBattlePage();

// The world map.

void openWorldMap();
/// The report of a map boss fight, which was won when there are `rewards`. `adviseQuickFight` runs
/// when the player follows its advice to take a fast fight.
void openBossFightReport(const std::optional<Rewards>& rewards, bool overLimit,
                         Callback adviseQuickFight);

// Arena, hundred-opponent challenge and leaderboards.

std::unique_ptr<TabPage> makePvPPage();
std::unique_ptr<TabPage> makeChallenge100pPage();
void openRankList();

// Equipment.

std::unique_ptr<TabPage> makeEquipmentPage();
std::unique_ptr<TabPage> makeEquipmentBagPage();
/// `updated` runs when the dialog has changed the role: after a forge or a paid refresh, and, for
/// smelting, once it closes after a melt and the role has been fetched again.
void openForge(Callback updated = {});
/// In god mode it melts god-tier and strengthened pieces.
void openSmelting(bool god = false, Callback updated = {});

/// What the detail dialog hands to a dialog that upgrades its piece. The callbacks stay safe to
/// call after it has gone.
struct PieceUpgrade {
  std::string guid;
  bool worn = false;
  Callback refreshDetail;
  Callback closeDetail;
};
void openEquipIntensify(const PieceUpgrade& piece);
/// Hands on the piece's god levels or, without `god`, its strengthening.
void openEquipInherit(const PieceUpgrade& piece, bool god);
void openEquipGodLevelup(const PieceUpgrade& piece);
void openEquipSuitUp(const PieceUpgrade& piece);

/// The pop-ups of an item in the bag.
void openItemInfo(int qzid);
void openItemExchange(int qzid);
/// What an item is, whether or not the role has one.
void openItemIntro(int qzid);
/// What a page tells of a thing that may not be an item. What is absent comes from the template
/// `qzid`; without `count` no count shows, and without `cb` the button only closes.
struct ItemIntroInfo {
  std::optional<int> qzid;
  std::optional<std::string> name;
  std::optional<std::string> image;
  std::optional<std::string> intro;
  std::optional<std::int64_t> count;
  Callback cb;
};
void openItemIntro(const ItemIntroInfo& info);
/// `closed` runs when the pop-up closes, however that comes about.
void openItemExchange(int qzid, Callback closed);
/// Resetting the role's talents, element and name.
void openResetPage();

// Pets and the role's growth.

std::unique_ptr<TabPage> makePetBagPage();
std::unique_ptr<TabPage> makePetAbilityPage();
std::unique_ptr<TabPage> makePetHandBookPage();
std::unique_ptr<TabPage> makePetFuseSplitPage();
std::unique_ptr<TabPage> makeTransmigrationPage();
/// These browse `pets`, a list of GUIDs, from `index` on. `changed` has the pet's detail page below
/// them redrawn, and `leave` closes it.
void openPetTraining(const std::vector<std::string>& pets, int index, Callback changed,
                     Callback leave);
void openPetAbilitySetting(const std::vector<std::string>& pets, int index, Callback changed);
void openPetRename(const std::string& pet, Callback changed, Callback leave);
void openHandBookDetail(int qzid, bool got, bool hideMapButton);
/// The cut-scene after a won rebirth fight; `reborn` runs once the player has gone through with it.
void playRebirthFight(Callback reborn);
/// Buying magatama, or hunting for them on their maps.
void openMagatamaPage();
/// Trading pet pieces for pets.
void openPetPiecesExchange();

// Family and friends.

std::unique_ptr<TabPage> makeFamilyMainPage();
void openFamilyJoin();
/// The callbacks run when the dialog has changed the family's record, or has closed.
void openFamilyFounding(Callback founded);
void openFamilyFairy(Callback changed);
void openFamilyNotice(Callback changed);
void openFamilyMembers(Callback closed);
void openFamilyRanks();
void openFamilyShop();
/// The role's standing in its family, as the family shop reads it from the record that the family
/// pages hold.
struct FamilyShopStanding {
  /// Absent for a role without a family.
  std::optional<std::string> fid;
  int familylv = 1;
  int memberlv = 1;
  /// The purchases left today, when the record tells them.
  std::optional<int> shopbuy;
};
/// Absent while no record is held. For a member, a missing member level, or one below 1, is
/// written into the record as 1.
std::optional<FamilyShopStanding> familyShopStanding();
/// These six take the place of the family tab's menu.
void openFamilyManors();
void openFamilyFights();
void openFamilySkills();
void openFamilyGuard();
void openFamilyWarehouse();
void openFamilyWelfareMaps();

void openMailbox();
/// Forgets the held record of the role's family, for when it has changed.
void forgetOwnFamily();
/// Shows the answer to "frls".
void openFriends(const Json& friends, Callback closed);
std::unique_ptr<ChatWindow> makeChatWindow();
/// Tells the chat of the family's conversation; nothing for a role without a family.
void setFamilyChatRoomId(const std::optional<std::string>& id);
/// Tells the friends page the name of the role's family.
void setOwnFamilyName(const std::optional<std::string>& name);

// Shops and draws.

std::unique_ptr<TabPage> makeShopPage();
std::unique_ptr<TabPage> makeLuckyPage();
void revealSpecialPet();
void openHonorShop();
void openLuckyShop();
void openVipShop();

// Activities and gifts.

/// As one of the day's prompts, over the scene.
void promptSignIn();
void promptTimedGift();
void openVipPage();
/// On tab 1 (welfare), 2 (adventure) or 4 (VIP).
void openGiftPage(int tab = 1);
/// The benefits: on list 1, 2 or 3, or with 0 on the first that has rows.
void openActivityPage(int list = 0);
void openActivityIntro();
/// Whether the activity hub has anything for the role, and whether that is the rating prompt.
bool getPageVisible();
bool getPageFiveStarsVisible();
void openDefendWar();
void openChristmas();
/// The lucky wheel.
void openLuckyWheel();

}  // namespace routes
}  // namespace vaxo
