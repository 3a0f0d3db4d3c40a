#pragma once

namespace vaxo {

/// Offers five more places in the equipment bag. A role that can't pay for them is not asked.
void extendBag();

}  // namespace vaxo
