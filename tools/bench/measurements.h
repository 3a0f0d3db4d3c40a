#pragma once

#include "bench/report.h"

/// Each of these plays the game in its own way and sets its figures. They throw when the game
/// doesn't do what they set out to measure.
namespace vaxo::bench {

/// The cost of a frame on the hub, in a fight and in a flung bag.
void measureFrames(Report& report);
/// From a tap to the drawn page.
void measurePages(Report& report);
/// From a large role record to the refreshed hub.
void measureRefetch(Report& report);
/// The shipped program in a real window: its start, its processor time and its memory.
void measureWindow(Report& report);
/// The client's memory after an hour of play, and with a ten times larger role.
void measureMemory(Report& report);
/// The heap over a night of play.
void measureSoak(Report& report);

}  // namespace vaxo::bench
