#pragma once

namespace vaxo {

/// Opens the page on which the player plans and spends free talent points.
void openSkillPointPage();

}  // namespace vaxo
