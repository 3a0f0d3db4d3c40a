#pragma once

namespace vaxo {

/// Leads the player to the first of these that is due: the rating, the sign-in, a timed gift.
void showDailyPrompt();

/// Whether a timed gift is worth a prompt, by the role's `timegift` and the local hour.
bool isTimedGiftPromptDue(int timegift, int hour);

}  // namespace vaxo
