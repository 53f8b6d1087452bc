/*
 * Repaints a battery gauge every five seconds, from a routine that starts when the panel is shown.
 */
#include "game/shell/settings/battery_manager.h"

#include "platform/device/device.h"

namespace game {
namespace {

constexpr double kRefreshSeconds = 5;
constexpr float kLowLevel = 0.15f;
constexpr ui::Color kBatteryColor{0.38f, 0.83f, 0.38f};
constexpr ui::Color kLowColor{1, 0, 0};

}  // namespace

BatteryManager::BatteryManager(ui::Widget& parent, std::string name) : Panel(parent, std::move(name)) {
  onShown = [this] { Start(Watch()); };
  // The base constructor ran before the handler was set, so a panel that is already visible gets
  // its routine here.
  if (visible()) onShown();
}

engine::Routine BatteryManager::Watch() {
  for (;;) {
    Refresh();
    co_await engine::Seconds(kRefreshSeconds);
  }
}

void BatteryManager::Refresh() {
  const device::Battery battery = device::battery();
  const bool discharging = battery.status == device::Battery::Status::Discharging;
  // Red needs both conditions: 0.14 while discharging is red, a level equal to the limit is not.
  batteryLevelImg.tint = discharging && battery.level < kLowLevel ? kLowColor : kBatteryColor;
  batteryLevelImg.fill = discharging ? battery.level : 0;
  batteryStateImg.SetActive(!discharging);
}

}  // namespace game
