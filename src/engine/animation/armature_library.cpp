/*
 * Reads animation files into skeletons and shares them by the name that each file declares.
 */
#include "engine/animation/armature_library.h"

#include <utility>

#include "engine/animation/skeleton_reader.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace vaxo {

bool ArmatureLibrary::load(std::string_view path) {
  const auto document = Resources::current().readJson(path);
  if (!document) return false;

  auto skeleton = readSkeleton(*document);
  if (!skeleton) {
    log::warn("The animation {} is broken: {}", path, skeleton.error());
    return false;
  }
  // Copied out first, because the move below is evaluated before the key.
  const std::string name = skeleton->name;
  // Loading a name again replaces the entry, while armatures already made keep the skeleton they
  // hold.
  skeletons_[name] = std::make_shared<const Skeleton>(std::move(*skeleton));
  return true;
}

void ArmatureLibrary::loadOnce(std::string_view folder, std::string_view name) {
  if (!isLoaded(name)) load(fmt::format("{0}{1}/{1}.ExportJson", folder, name));
}

std::shared_ptr<const Skeleton> ArmatureLibrary::find(std::string_view name) const {
  const auto found = skeletons_.find(name);
  return found == skeletons_.end() ? nullptr : found->second;
}

}  // namespace vaxo
