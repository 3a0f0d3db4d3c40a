#pragma once

#include "driver/driver.h"

/// The ways through the game that most journeys and tours begin with, by real taps.
namespace vaxo {

/// The tags of the tab bar's buttons.
inline constexpr int kHubTab = 1359;
inline constexpr int kBattleTab = 1364;
inline constexpr int kEquipmentTab = 1363;
inline constexpr int kBagTab = 1361;
inline constexpr int kPetTab = 1362;

/// Waits for the login scene's notice board and closes it.
void closeNoticeBoard(Driver& game);

/// On the server list: enters the server entered last or, at first, the newest that is open.
void enterServer(Driver& game);

/// From a login scene that has just opened, as a guest, up to the tap that enters a server.
void logInAsGuest(Driver& game);
/// The same, into the server of that name.
void logInAsGuestTo(Driver& game, const std::string& server);

/// After that tap, for an account with a role: on to the hub, with nothing in the way.
void reachHub(Driver& game);

/// The whole way from the login scene to the hub. The server must have a sample role.
void enterGame(Driver& game);

/// Long enough for the role's answer and for what it redraws.
inline constexpr double kRoleFetchSeconds = 0.2;

/// Changes the player's role on the server by a JSON merge patch, and has the client fetch it as
/// it does after a fight. Then lets that much time pass.
void changeRole(Driver& game, const std::string& patch, double seconds = kRoleFetchSeconds);

/// After the tap that enters a server, for an account without a role: past the story, with the
/// first look and the earth spirit, to the main scene. The new-user guide starts half a second
/// later.
void createRole(Driver& game, std::string_view name);

/// Waits for a tutorial's dialogue and taps through all its lines.
void readDialogue(Driver& game);

/// The rectangle that a tutorial's shade leaves open.
Rect highlightOf(const Driver& game);

/// Waits for a tutorial, reads what it has to say, and taps the middle of what it points at.
void tapHighlight(Driver& game);

/// Waits for a tutorial and skips the rest of it.
void skipTutorial(Driver& game);

/// The whole way from the login scene to the hub with a new role, whose guide is skipped.
void startAsNewRole(Driver& game, std::string_view name);

}  // namespace vaxo
