/*
 * Drops the data kept on the player's own family.
 */
#include "app/pages/family/family_state.h"
#include "app/routes.h"

namespace vaxo {

void routes::forgetOwnFamily() { FamilyState::current().cleanCache(); }

}  // namespace vaxo
