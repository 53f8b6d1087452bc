/*
 * Frees the shared state with its last `Life`, be that the target's or a handle's.
 */
#include "platform/engine/handle.h"

#include <stdexcept>

namespace engine {

Life::~Life() {
  if (state_ && --state_->references == 0) delete state_;
}

Tracked::Tracked() { life_.state_ = new Life::State; }

void ThrowEmptyHandle() { throw std::logic_error("an empty handle was used"); }

}  // namespace engine
