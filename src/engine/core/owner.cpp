#include "engine/core/owner.h"

namespace vaxo {

void Owner::after(double seconds, Callback callback) const {
  Scheduler::current().schedule(watch(), seconds, false, std::move(callback));
}

Timer Owner::timeout(double seconds, Callback callback) const {
  return Timer(Scheduler::current().schedule(watch(), seconds, false, std::move(callback)));
}

Timer Owner::every(double seconds, Callback callback) const {
  return Timer(Scheduler::current().schedule(watch(), seconds, true, std::move(callback)));
}

Watch Owner::watch() const {
  // Most nodes never defer anything, so the token is made on demand.
  if (!token_) token_ = std::make_shared<char>();
  return token_;
}

}  // namespace vaxo
