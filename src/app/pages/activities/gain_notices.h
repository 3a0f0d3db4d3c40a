#pragma once

#include <string_view>

#include "app/config/notice.h"
#include "app/model/reward_entry.h"

/// How the activities tell the player what a claim, a purchase or a draw brought.
namespace vaxo {

/// Yellow lines "你获得了 %s x%d" for each entry whose template the item table holds.
void announceGains(const Rewards& gains);

/// Lines of `format` (name, count) for each entry with a name of its own, not "神秘物品".
void announceNamedGains(const Rewards& gains, NoticeColor color, std::string_view format);

/// Yellow lines "你获得了 %s x%d" for every entry, those of unknown templates as "神秘物品".
void announceEveryGain(const Rewards& gains);

}  // namespace vaxo
