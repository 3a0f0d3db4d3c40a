#pragma once

/// The holiday bosses' pages, which the activity hub opens.
namespace vaxo {

void openNationalPage();
void openSinglesPage();

}  // namespace vaxo
