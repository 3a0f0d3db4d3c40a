#pragma once

namespace vaxo {

/// Opens the dialog that sells all the bag's unlocked pieces of one quality at once.
void openOneKeySell();

}  // namespace vaxo
