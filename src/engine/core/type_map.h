#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

namespace vaxo {

/// Holds at most one object of each type, made on first use, so that a feature can keep state for
/// as long as the holder lives without the holder knowing the feature.
class TypeMap {
 public:
  template <class T>
  T& get() {
    auto& slot = objects_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

 private:
  std::unordered_map<std::type_index, std::shared_ptr<void>> objects_;
};

}  // namespace vaxo
