#pragma once

#include <string>

#include "platform/device/device.h"

namespace device {

// The first system battery in a folder laid out like /sys/class/power_supply.
Battery ReadBattery(const std::string& powerSupplies);

}  // namespace device
