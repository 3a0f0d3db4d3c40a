#pragma once

namespace vaxo {

/// The honour ranking, from the session's copy while it is fresh.
void openDefendRanking();
/// Claims the final reward; with `refetch` the role is fetched again afterwards.
void claimDefendFinalReward(bool refetch);

}  // namespace vaxo
