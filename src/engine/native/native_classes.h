#pragma once

/// The names under which the phone app offers its services on the call bridge.
namespace vaxo::native_class {

inline constexpr auto kSdkPackage = "com/vaxogame/utils/";
inline constexpr auto kSdkInterface = "com/vaxogame/utils/SdkInterface";
inline constexpr auto kChat = "com/moonbrooker/lib/QZIMPlugin";
inline constexpr auto kTracking = "com/moonbrooker/lib/NorvaTD";

/// Has no methods: its presence tells that analytics is available.
inline constexpr auto kAnalyticsHost = "AnalyticsHost";
inline constexpr auto kAnalyticsAccount = "AnalyticsAccount";
inline constexpr auto kAnalyticsMission = "AnalyticsMission";
inline constexpr auto kAnalyticsItem = "AnalyticsItem";
inline constexpr auto kAnalyticsVirtualCurrency = "AnalyticsVirtualCurrency";

inline constexpr auto kDevice = "device";

}  // namespace vaxo::native_class
