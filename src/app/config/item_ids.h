#pragma once

#include <array>

/// The item template ids (`QZID`) that the client names itself. Everything else about an item
/// comes from the static tables.
namespace vaxo::item {

// Pets. A pet's handbook bit is its id less `kPetIdBase`.
inline constexpr int kPetIdBase = 20000;
/// Stands in for a pet that the pet table lacks.
inline constexpr int kFallbackPet = 20001;

constexpr bool isPet(int qzid) { return qzid > kPetIdBase && qzid < 30000; }

// Equipment materials.
inline constexpr int kIntensifyStone = 30001;
inline constexpr int kFireSeed = 30200;
inline constexpr int kGodStone = 30202;
inline constexpr int kGuardianWing = 30203;
inline constexpr int kGoldenWing = 30209;
/// In the order in which the suit dialog shows and checks them.
inline constexpr std::array kSuitMaterials{30321, 30317, 30322, 30320};

// Pet materials.
inline constexpr std::array kHolyStones{30003, 30004, 30006};
inline constexpr int kMulticolourStone = 30007;
inline constexpr int kLowMeat = 30171;
inline constexpr int kMiddleMeat = 30172;
inline constexpr int kHighMeat = 30173;
inline constexpr std::array kLargerMeats{30174, 30175};
inline constexpr int kWildBeastSoul = 30301;
inline constexpr int kRidingPermitPiece = 30302;
inline constexpr int kSleepingEgg = 30303;
inline constexpr int kCommonEgg = 30304;
inline constexpr int kAdvancedEgg = 30305;
inline constexpr int kAncientEgg = 30306;
inline constexpr int kCoal = 30307;

// The rebirth tokens, which raise vitality, stamina, strength and speed in this order.
inline constexpr int kMagatamaYue = 30176;
inline constexpr int kMagatamaTao = 30177;
inline constexpr int kMagatamaYan = 30178;
inline constexpr int kMagatamaLan = 30179;
inline constexpr std::array kMagatama{kMagatamaYue, kMagatamaTao, kMagatamaYan, kMagatamaLan};

// Things that are spent on one action.
inline constexpr int kFireStone = 30005;
inline constexpr int kLuckyCoin = 30201;
inline constexpr int kHealingWing = 30204;
inline constexpr int kFamilyPoints = 30210;
inline constexpr int kHorn = 30308;
inline constexpr int kTeleportCharm = 30309;

// Things that open.
inline constexpr int kSoulOrb = 30310;
inline constexpr int kPetPack = 30311;
inline constexpr int kIntensifyPack = 30312;
inline constexpr int kGoldChest = 30318;
inline constexpr int kGoldKey = 30319;
inline constexpr int kSilverChest = 30323;
inline constexpr int kSilverKey = 30324;

// Event items.
inline constexpr int kLostStatue = 30211;
inline constexpr int kChristmasDrawToken = 30261;
inline constexpr int kChristmasExchangeToken = 30262;
inline constexpr int kMidAutumnItem = 30265;
inline constexpr int kActivityPoints = 30313;
inline constexpr int kNationalDayItem = 30314;
inline constexpr int kRedFlag = 30315;
inline constexpr int kStar = 30316;
/// What 200 mid-autumn items buy.
inline constexpr int kMidAutumnPrize = 30402;

// Marks. From this id on, things go to the `others` bag and are never listed.
inline constexpr int kFirstMark = 40000;
inline constexpr int kEdenMark = 45208;
/// The marks that open islands 1 to 7.
inline constexpr std::array kIslandMarks{45001, 45006, 45009, 45013, 45018, 45022, kEdenMark};
inline constexpr int kBossGiftMark = 45038;
/// The riding tags of pets that need no riding certificate.
inline constexpr std::array kFreeRidingTags{45041, 45044};

// Task markers. Each says that the deed is done; the next id says that its reward is taken.
inline constexpr int kPenExpandedTask = 60001;
inline constexpr int kBagExpandedTask = 60003;
inline constexpr int kLuckyCardTask = 60005;
inline constexpr int kShopRefreshedTask = 60007;
inline constexpr int kSmeltedTask = 60009;
inline constexpr int kForgedTask = 60011;
inline constexpr int kArenaTask = 60013;
inline constexpr int kIntensifiedTask = 60015;
inline constexpr int kGodLevelTask = 60017;
inline constexpr int kHundredChallengeTask = 60019;

// Currencies, which are fields of the role, and the analytics ids of the two expansions.
inline constexpr int kStoneCoin = 90005;
inline constexpr int kBagExpansion = 90006;
inline constexpr int kPenExpansion = 90007;
inline constexpr int kDiamond = 90019;
inline constexpr int kHonour = 90021;
inline constexpr int kLuckyValue = 90025;

}  // namespace vaxo::item
