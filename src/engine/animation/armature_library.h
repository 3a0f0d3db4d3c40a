#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/service.h"

namespace vaxo {

struct Skeleton;

/// The skeletal animations that have been loaded, by the names that their files declare.
class ArmatureLibrary : public Service<ArmatureLibrary> {
 public:
  /// Reads an ".ExportJson" file. False, with a log line that names it, when it is missing or
  /// broken.
  bool load(std::string_view path);
  /// Loads `folder` + name + "/" + name + ".ExportJson" unless that name is loaded already.
  void loadOnce(std::string_view folder, std::string_view name);

  bool isLoaded(std::string_view name) const { return skeletons_.contains(name); }
  /// Null when nothing of that name is loaded.
  std::shared_ptr<const Skeleton> find(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<const Skeleton>, std::less<>> skeletons_;
};

}  // namespace vaxo
