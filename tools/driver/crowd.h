#pragma once

#include "platform/engine/object.h"

namespace driver {

// Replaces the current App's scenes with the busiest fight that a field sees, as a mere picture: 33 animated
// figures on a map, with hits, numbers and bars, from the field camera's place.
void LoadCrowd(const std::string& map);

}  // namespace driver
