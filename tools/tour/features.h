/*
 * Lists the feature tours in one table that pairs a name with the function to run, so a caller can
 * find a tour by name or go through them all. A new tour needs both a declaration and a row here.
 */
#pragma once

#include <string_view>

namespace vaxo {

// A forward declaration is enough, since only references to Tour appear here.
class Tour;

// Each is defined in the file of its name.

void tourActivities(Tour& tour);
void tourArena(Tour& tour);
void tourBattle(Tour& tour);
void tourEquipment(Tour& tour);
void tourForge(Tour& tour);
void tourEvents(Tour& tour);
void tourFamilyWar(Tour& tour);
void tourFriendsAndMail(Tour& tour);
void tourGrowth(Tour& tour);
void tourFamilyLife(Tour& tour);
void tourHub(Tour& tour);
void tourLogin(Tour& tour);
void tourMap(Tour& tour);
void tourPets(Tour& tour);
void tourSharedUi(Tour& tour);
void tourSocial(Tour& tour);
void tourShops(Tour& tour);
void tourStory(Tour& tour);
void tourUpgrades(Tour& tour);
void tourNewServer(Tour& tour);
void tourWelfare(Tour& tour);
void tourWorkshop(Tour& tour);

// The name is a view and owns no text, so it must point to something lasting, such as the literals
// below.
struct TourFeature {
  std::string_view name;
  void (*visit)(Tour&);
};

// Names need not match their functions: "friends" runs tourFriendsAndMail and "welfare_new_server"
// runs tourNewServer.
inline constexpr TourFeature kTourFeatures[] = {
    {"login", tourLogin},
    {"story", tourStory},
    {"activities", tourActivities},
    {"pets", tourPets},
    {"shared_ui", tourSharedUi},
    {"hub", tourHub},
    {"battle", tourBattle},
    {"map", tourMap},
    {"equipment", tourEquipment},
    {"arena", tourArena},
    {"shops", tourShops},
    {"social", tourSocial},
    {"upgrades", tourUpgrades},
    {"workshop", tourWorkshop},
    {"forge", tourForge},
    {"events", tourEvents},
    {"family_war", tourFamilyWar},
    {"family_life", tourFamilyLife},
    {"friends", tourFriendsAndMail},
    {"growth", tourGrowth},
    {"welfare", tourWelfare},
    {"welfare_new_server", tourNewServer},
};

}  // namespace vaxo
