#include "server/rules/events.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "server/model/ids.h"

namespace vaxo::server {
namespace {

constexpr int kHoursPerWeek = 7 * 24;
constexpr int kSaturday = 5 * 24;

/// Hours of the week, counted from Monday at midnight.
struct Schedule {
  std::string_view event;
  int fromHour;
  int toHour;
};

constexpr std::array kSchedule{
    Schedule{event::kDefendWar, 0, kSaturday},
    Schedule{event::kDefendWarOver, kSaturday, kHoursPerWeek},
    Schedule{event::kFrogKing, kSaturday, kHoursPerWeek},
    Schedule{event::kNationalDay, 0, 4 * 24},
    Schedule{event::kSinglesDay, 3 * 24, kHoursPerWeek},
    Schedule{event::kChristmas, 2 * 24, kHoursPerWeek},
    Schedule{event::kSpending, 0, kHoursPerWeek},
    Schedule{event::kMidAutumn, 0, kHoursPerWeek},
    Schedule{event::kQixiWheel, 0, kHoursPerWeek},
    Schedule{event::kLuckyWheel, 4 * 24, kHoursPerWeek},
};

/// The two halves of the defend war follow the clock on every server.
bool keepsItsHours(std::string_view event) {
  return event == event::kDefendWar || event == event::kDefendWarOver;
}

bool runsEverything(const Settings& settings) {
  if (!settings.sample.is_object()) return false;
  const auto events = settings.sample.find("events");
  return events != settings.sample.end() && *events == "all";
}

/// Days since Monday.
int weekday(int day) { return (day + 3) % 7; }

std::int64_t weekStart(Moment now) { return now.midnight() - weekday(now.day()) * kSecondsPerDay; }

/// The seven-day shop runs for the first seven days of the role.
constexpr int kRevelDays = 7;

/// The last second of the seventh day, so that the shop names that day as its last.
std::int64_t revelEnd(const Role& role, Moment now) {
  const Moment created{role.create_date * 1000};
  return (role.create_date > 0 ? created : now).midnight() + kRevelDays * kSecondsPerDay - 1;
}

/// What the events keep between requests.
struct EventsState {
  static constexpr auto kKey = "events";
  int week = 0;
  VAXO_JSON_MEMBERS(EventsState, week)
};

std::string token(std::string_view event, std::optional<int> value = {}) {
  std::string text(event);
  if (value) text += "_" + std::to_string(std::max(*value, 0));
  return text;
}

std::vector<std::string> eventTokens(const Role& role, const Call& call) {
  const EventTries used = role.today.read<EventTries>();
  std::vector<std::string> tokens;
  for (const Schedule& entry : kSchedule) {
    if (entry.event == event::kLuckyWheel || !runningWindow(call, entry.event)) continue;
    if (entry.event == event::kFrogKing) {
      tokens.push_back(token(entry.event, kStatueTries - used.statue));
    } else if (entry.event == event::kNationalDay) {
      tokens.push_back(token(entry.event, kNationalTries - used.national));
    } else if (entry.event == event::kSinglesDay) {
      tokens.push_back(token(entry.event, kSinglesTries - used.singles));
    } else if (entry.event == event::kSpending) {
      tokens.push_back(token(entry.event) + "_diamond");
    } else {
      tokens.push_back(token(entry.event));
    }
  }
  return tokens;
}

bool isEventToken(std::string_view token) {
  return std::ranges::any_of(kSchedule, [token](const Schedule& entry) {
    return token.starts_with(entry.event.substr(0, std::min<std::size_t>(8, entry.event.size())));
  });
}

/// The role's own tokens, such as that of a riding event, followed by those of the events.
std::string activityOf(const std::string& stored, const std::vector<std::string>& events) {
  std::string activity;
  const auto append = [&activity](std::string_view token) {
    if (!activity.empty()) activity += ';';
    activity += token;
  };
  std::string_view rest = stored;
  while (!rest.empty()) {
    const auto end = rest.find(';');
    const std::string_view token = rest.substr(0, end);
    if (!token.empty() && !isEventToken(token)) append(token);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  for (const std::string& token : events) append(token);
  return activity;
}

}  // namespace

std::optional<Window> runningWindow(const Call& call, std::string_view event) {
  const auto* entry = std::ranges::find(kSchedule, event, &Schedule::event);
  if (entry == kSchedule.end()) return std::nullopt;
  const std::int64_t monday = weekStart(call.now);
  const bool always = runsEverything(call.settings) && !keepsItsHours(event);
  const Window window = always ? Window{monday, monday + kHoursPerWeek * kSecondsPerHour}
                               : Window{monday + entry->fromHour * kSecondsPerHour,
                                        monday + entry->toHour * kSecondsPerHour};
  const std::int64_t now = call.now.seconds();
  if (now < window.start || now >= window.end) return std::nullopt;
  return window;
}

void requireEvent(const Call& call, std::string_view event) {
  require(runningWindow(call, event).has_value(), "活动尚未开启");
}

int eventWeek(Moment now) { return weekOfDay(now.day()); }

void showEvents(Role& role, const Call& call) {
  auto& state = role.features.of<EventsState>();
  if (state.week != eventWeek(call.now)) {
    // The spending events count what is spent in their week, and their tiers can be claimed
    // again. A role that has never been seen keeps what it was given.
    if (state.week != 0) {
      role.dcoincast = 0;
      for (int tier = 0; tier < kSinglesTierCount; ++tier)
        role.setCount(item::kFirstSpendingMark + tier, 0);
    }
    state.week = eventWeek(call.now);
  }

  role.activity = activityOf(role.activity, eventTokens(role, call));
  const auto wheel = runningWindow(call, event::kLuckyWheel);
  role.startlucky = wheel ? wheel->start : 0;
  role.endlucky = wheel ? wheel->end : 0;
  role.revelshop = revelEnd(role, call.now);
}

void addEventRules(RuleBook& rules) {
  rules.beforeEachRequest([](Request& request) { showEvents(request.role, request); });
}

}  // namespace vaxo::server
