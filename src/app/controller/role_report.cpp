/*
 * Passes fields of a role record on to the channel SDK and to analytics, adding the server and
 * account from the app and the settings.
 */
#include "app/controller/role_report.h"

#include "app/my_app.h"
#include "app/tools/analyse_module.h"
#include "engine/store/settings.h"

namespace vaxo {

void reportRoleToChannel(const Json& roleRecord) {
  UserPlugin* plugin = app->agent.getUserPlugin();
  // Plug-ins differ in what they support, so a missing function ends only this report; reportRole
  // still goes on to analytics.
  if (!plugin || !plugin->isFunctionSupported("submitLoginGameRole")) return;
  plugin->callFuncWithParam("submitLoginGameRole",
                            {.zoneId = app->server.SERVER_ID,
                             .zoneName = Settings::current().getString("SEVERNAME"),
                             .roleId = roleRecord["urid"].text(),
                             .roleName = roleRecord["name"].text(),
                             .roleLevel = roleRecord["level"].toInt(),
                             .roleCTime = roleRecord["create_date"].integer()});
}

void reportRole(const Json& roleRecord) {
  reportRoleToChannel(roleRecord);

  const Settings& settings = Settings::current();
  // Stays empty for a guest, who has no saved ACCOUNT. The analytics call is made either way.
  std::optional<AnalyseModule::AccountType> type;
  if (!settings.getString("ACCOUNT").empty()) type = AnalyseModule::AccountType::kRegistered;
  AnalyseModule::setAccount(roleRecord["urid"].text().value_or(""), settings.getString("SID"),
                            roleRecord["name"].text(), roleRecord["level"].toInt(), type);
}

}  // namespace vaxo
