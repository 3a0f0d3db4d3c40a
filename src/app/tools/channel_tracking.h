#pragma once

#include <string>

/// The sales channel's tracking of users and logouts. A failure is only logged.
namespace vaxo::ChannelTracking {

void tdInit(const std::string& channelId);
void tdsetUserInfo(const std::string& account, const std::string& roleId,
                   const std::string& roleName, int level, const std::string& serverId,
                   const std::string& serverName);
void tdLogout();
/// Asks the channel for its account menu, which ends in the SDK's logout event.
void showMenu();

}  // namespace vaxo::ChannelTracking
