#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/json.h"
#include "faults/proxied_game.h"

// The moves that errands are made of.
namespace vaxo {

inline const std::string kVeteran = "逐风旅人";
inline const Selector kConfirm = Selector("Btn_Confirm").in("msg_box");
/// The longest that an answer takes to arrive and be shown.
inline constexpr double kAnswerArrival = 1;

void tap(ProxiedGame& game, const Selector& target);
void tapNth(ProxiedGame& game, const Selector& target, std::size_t index);
/// Taps the control where there is one; a page that a fault kept from opening has none.
void tapIfShown(ProxiedGame& game, const Selector& target);
/// Taps the button of the row of a benefit list whose text begins with `text`. False when no row
/// in view does.
bool tapBenefitRow(ProxiedGame& game, std::string_view text);

/// Gives up early when the session is lost.
bool sees(ProxiedGame& game, std::string_view text, double seconds);
/// Lets the notices of an earlier errand fade, so that they aren't taken for this one's.
void outwait(ProxiedGame& game, std::string_view text);

/// Opens the family tab once its record is old enough to be fetched anew, since a spoilt answer
/// is kept for some seconds as a family of none. False when it shows no family.
bool openFamilyTab(ProxiedGame& game);

/// Changes the stored role and has the client fetch it, as a fight would. False when a fault
/// spoilt the fetch, and the client goes on with what it had.
bool patchAndFetch(ProxiedGame& game, const std::string& patch);

/// The count of an item in the stored role.
std::int64_t countOf(const Json& role, int qzid);
/// How much a number of the stored role grew.
std::int64_t growth(const Json& before, const Json& after, const char* field);

}  // namespace vaxo
