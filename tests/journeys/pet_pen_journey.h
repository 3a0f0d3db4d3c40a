#pragma once

#include <string>
#include <vector>

#include <fmt/core.h>

#include "app/controller/game_logic.h"
#include "app/model/player.h"
#include "driver/roads.h"
#include "journeys/role_fetch.h"
#include "support/journey.h"

namespace vaxo {

/// A journey of the veteran sample, whose pen it fills with pets of its own.
class PetPenJourney : public Journey {
 protected:
  static constexpr int kRabbit = 20001;

  /// A pet's GUID is also its nickname. `extra` holds further stored fields, each after a comma.
  struct Newcomer {
    std::string name;
    int qzid = kRabbit;
    int level = 1;
    std::string extra = "";
  };

  void enter(const std::string& sample = "veteran") {
    game = &start({.sample = sample});
    enterGame(*game);
  }

  /// Gives the role these pets alone, none of them in a slot unless `fields` says so.
  void stockPen(const std::vector<Newcomer>& pets, const std::string& fields = "{}") {
    for (const Pet& pet : app->player->pets) removePet(pet.id);
    patch(R"({"onfightpet1": "", "onfightpet2": "", "onridepet": "",
              "onpvpfightpet1": "", "onpvpfightpet2": ""})");
    for (const Newcomer& pet : pets) addPet(pet);
    patch(fields);
    refetch();
  }

  /// These change the role on the server alone, until the next fetch.
  void addPet(const Newcomer& pet) {
    patch(fmt::format(
        R"({{"pets": {{"{0}": {{"guid": "{0}", "nickname": "{0}", "qzid": {1}, "level": {2}{3}}}}}}})",
        pet.name, pet.qzid, pet.level, pet.extra));
  }
  void removePet(const Guid& pet) { patch(R"({"pets": {")" + pet + R"(": null}})"); }

  /// Opens the pet's detail page from the pet tab.
  void openPet(const std::string& name) {
    tapAndSettle(kPetTab);
    tapAndSettle(byText(name));
  }

  void patch(const std::string& fields) { game->server().patchRole("逐风旅人", fields); }
  void refetch() {
    app->game_logic->refreshRoleData();
    settle();
  }
  void settle() { game->wait(0.3); }
  void tapAndSettle(const Selector& target) {
    game->tap(target);
    settle();
  }
  void awaitEndOfFight() {
    awaitRoleFetch(*game, 120);
    settle();
  }
  bool holds(const std::string& pet) const { return app->player->pets.contains(pet); }
  const Pet& pet(const std::string& name) const { return *app->player->pets.find(name); }

  Driver* game = nullptr;
};

}  // namespace vaxo
