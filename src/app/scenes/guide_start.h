#pragma once

namespace vaxo {

class MainSceneView;

/// Starts the new-user guide for a role that has not begun it, or stores it as finished for one
/// that has no need of it.
void startNewUserGuideIfDue(MainSceneView& scene);

}  // namespace vaxo
