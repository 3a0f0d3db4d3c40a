#include "app/controller/role_report.h"

#include "app/my_app.h"
#include "app/tools/analyse_module.h"
#include "engine/store/settings.h"

namespace vaxo {

void reportRole(const Json& roleRecord) {
  const Settings& settings = Settings::current();
  const RoleReport role{.zoneId = app->server.SERVER_ID,
                        .zoneName = settings.getString("SEVERNAME"),
                        .roleId = roleRecord["urid"].text(),
                        .roleName = roleRecord["name"].text(),
                        .roleLevel = roleRecord["level"].toInt(),
                        .roleCTime = roleRecord["create_date"].integer()};

  UserPlugin* plugin = app->agent.getUserPlugin();
  if (plugin && plugin->isFunctionSupported("submitLoginGameRole")) {
    plugin->callFuncWithParam("submitLoginGameRole", role);
  }

  std::optional<AnalyseModule::AccountType> type;
  if (!settings.getString("ACCOUNT").empty()) type = AnalyseModule::AccountType::kRegistered;
  AnalyseModule::setAccount(role.roleId.value_or(""), settings.getString("SID"), role.roleName,
                            role.roleLevel, type);
}

}  // namespace vaxo
