#pragma once

#include <functional>
#include <vector>

namespace vaxo::bench {

/// The processor time that `work` takes on this thread, in milliseconds. That leaves out waiting
/// for the network, the server's threads and whatever else the machine is doing.
double costOf(const std::function<void()>& work);

/// Neither list may be empty.
double median(std::vector<double> values);
double mean(const std::vector<double>& values);

/// The floor: the cost of one alpha-blended 640 x 960 copy through SDL's software renderer. The
/// timings are given as multiples of it, so that they can be compared between machines.
double measureFloor();

}  // namespace vaxo::bench
