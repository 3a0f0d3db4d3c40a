#pragma once

#include <array>
#include <span>
#include <string>

namespace vaxo {

struct RoleFields;

/// The four attributes that take talent points, and then the stats that they feed.
enum class Stat { vit, str, sta, spd, hp, att, def, dex, hit, dod, tou, cri };

inline constexpr std::array kTalents{Stat::vit, Stat::str, Stat::sta, Stat::spd};

/// The stats that an attribute feeds.
std::span<const Stat> att_map(Stat talent);

/// Free talent points, as the player spreads them before sending them.
class TalentPlan {
 public:
  explicit TalentPlan(int skillpoints) : free_(skillpoints) {}

  int free() const { return free_; }
  /// `talent` is one of `kTalents`, here and below.
  int placed(Stat talent) const { return placed_.at(static_cast<std::size_t>(talent)); }
  int placedInAll() const;

  /// Places that many points, or all that are left.
  void add(Stat talent, int points);
  /// Of every five free points, places four on `main` and one on `side`.
  void allot(Stat main, Stat side);

  /// What the plan would add to a stat of this role: "(+20)" or "(+0.40%)".
  std::string getFun(Stat stat, const RoleFields& role) const;

 private:
  int free_;
  std::array<int, kTalents.size()> placed_{};
};

}  // namespace vaxo
