/*
 * Turns game events into calls on the native analytics bindings. The functions with optional
 * arguments first check that these are present; then report checks for the service and makes the
 * call. Callers get no result either way.
 */
#include "app/tools/analyse_module.h"

#include <tuple>

#include "engine/native/call_bridge.h"
#include "engine/native/native_classes.h"

namespace vaxo::AnalyseModule {
namespace {

using namespace native_class;

/// The service files every reward under this one id.
constexpr auto kRewardId = "90005";

void report(const char* binding, const char* method, std::vector<NativeValue> args) {
  // The presence of the service is checked for each report, not remembered. A failed call is
  // dropped without a log line.
  if (load()) std::ignore = CallBridge::call(binding, method, std::move(args));
}

}  // namespace

bool load() { return CallBridge::hasClass(kAnalyticsHost); }

void setAccount(const std::string& accountId, const std::string& serverId,
                const std::optional<std::string>& roleName, std::optional<int> level,
                std::optional<AccountType> type) {
  // The check precedes the first call, so a missing value can't leave an account half described.
  if (!roleName || !level || !type) return;
  report(kAnalyticsAccount, "setAccount", {accountId});
  report(kAnalyticsAccount, "setAccountName", {*roleName});
  // The level travels as text, "12" for 12, while the account type below travels as an integer, 1
  // for a registered account.
  report(kAnalyticsAccount, "setLevel", {std::to_string(*level)});
  report(kAnalyticsAccount, "setGameServer", {serverId});
  report(kAnalyticsAccount, "setAccountType", {static_cast<std::int64_t>(*type)});
}

void startTask(const std::string& taskId) { report(kAnalyticsMission, "onBegin", {taskId}); }

void finishTask(const std::string& taskId) { report(kAnalyticsMission, "onCompleted", {taskId}); }

void onUse(const std::string& itemId, double count) {
  report(kAnalyticsItem, "onUse", {itemId, count});
}

void onPurchase(const std::optional<std::string>& item, std::optional<double> count,
                std::optional<double> diamonds) {
  // Only absent values stop the report: a count of 0 or an empty item name still goes out.
  if (item && count && diamonds) report(kAnalyticsItem, "onPurchase", {*item, *count, *diamonds});
}

void onRewardScoin(std::optional<double> count) {
  if (count) report(kAnalyticsVirtualCurrency, "onReward", {*count, kRewardId});
}

}  // namespace vaxo::AnalyseModule
