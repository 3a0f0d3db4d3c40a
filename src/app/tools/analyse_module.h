#pragma once

#include <optional>
#include <string>

/// The one way to the analytics service. Pages never test for analytics: a report is dropped
/// silently when the bindings are missing or one of its arguments is.
namespace vaxo::AnalyseModule {

enum class AccountType { kRegistered = 1 };

/// Whether the phone offers analytics.
bool load();

/// Guests have no account type, and so are not reported.
void setAccount(const std::string& accountId, const std::string& serverId,
                const std::optional<std::string>& roleName, std::optional<int> level,
                std::optional<AccountType> type);

void startTask(const std::string& taskId);
void finishTask(const std::string& taskId);

/// A feature that costs something was used. Its item id is "k" and the feature's name.
void onUse(const std::string& itemId, double count = 1);
/// Diamonds were spent.
void onPurchase(const std::optional<std::string>& item, std::optional<double> count,
                std::optional<double> diamonds);
/// Diamonds were won.
void onRewardScoin(std::optional<double> count);

}  // namespace vaxo::AnalyseModule
