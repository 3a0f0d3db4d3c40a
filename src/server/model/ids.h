#pragma once

/// Template ids that the rules name.
namespace vaxo::server::item {

inline constexpr int kSpecialPet = 20125;
inline constexpr int kEvolvedSpecialPet = 20225;

inline constexpr int kIntensifyStone = 30001;
inline constexpr int kFireStone = 30005;
inline constexpr int kColourStone = 30007;
inline constexpr int kPetMeat = 30171;
inline constexpr int kFirstMagatama = 30176;
inline constexpr int kFireSeed = 30200;
/// What pets are split into and fed with, beside the first meat and magatama above.
inline constexpr int kMiddleMeat = 30172;
inline constexpr int kHighMeat = 30173;
inline constexpr int kWildBeastSoul = 30301;
inline constexpr int kRidingPermitPiece = 30302;
inline constexpr int kLuckyCoin = 30201;
inline constexpr int kGodStone = 30202;
inline constexpr int kHealingWing = 30204;
inline constexpr int kGuardianWing = 30203;
inline constexpr int kGoldenWing = 30209;
/// What a suit upgrade takes, in the order in which the client tests them.
inline constexpr int kSuitMaterials[] = {30321, 30317, 30322, 30320};
inline constexpr int kHorn = 30308;

// The events' items.
inline constexpr int kLostStatue = 30211;
inline constexpr int kChristmasStocking = 30261;
inline constexpr int kChristmasHat = 30262;
inline constexpr int kTeleportCharm = 30309;
inline constexpr int kPetPack = 30311;
inline constexpr int kIntensifyPack = 30312;
inline constexpr int kRubyPiece = 30314;
inline constexpr int kShadowPiece = 30325;
inline constexpr int kOwlPiece = 30326;
inline constexpr int kMoonWolfPiece = 30328;
/// The prizes of the five spending tiers of the singles-day event, and the marks of their claims.
inline constexpr int kFirstSpendingPrize = 30405;
inline constexpr int kFirstSpendingMark = 44108;
/// Held once the boss of the ruins is beaten: the frog king's statue can be fought.
inline constexpr int kEdenMark = 45208;

/// Ids from here on are marks: held like items, but never shown in the bag.
inline constexpr int kFirstMark = 40000;
/// Held while the gift for a beaten map boss waits.
inline constexpr int kBossGiftMark = 45038;

/// The marks of one-time tasks. The id after each is set beside it while its reward waits.
inline constexpr int kFirstTask = 60000;
inline constexpr int kTaskExpandPen = 60001;
inline constexpr int kTaskExpandBag = 60003;
inline constexpr int kTaskLuckyCard = 60005;
inline constexpr int kTaskRefreshShop = 60007;
inline constexpr int kTaskSmelt = 60009;
inline constexpr int kTaskForge = 60011;
inline constexpr int kTaskArena = 60013;
inline constexpr int kTaskIntensify = 60015;
inline constexpr int kTaskGodLevel = 60017;
inline constexpr int kTaskHundred = 60019;
inline constexpr int kLastTask = 60999;

/// These stand for fields of the role.
inline constexpr int kStoneCoins = 90005;
inline constexpr int kDiamonds = 90019;
inline constexpr int kHonour = 90021;
inline constexpr int kLuckValue = 90025;

/// Names the experience in a fight's list of rewards. Nobody holds it; see `gainExp`.
inline constexpr int kExperience = 90001;

}  // namespace vaxo::server::item
