/*
 * Shows one toast for the latest drop. Open fills the picture, icon and name, then Flash restarts
 * the fade from the beginning, so drops in quick succession share the one toast instead of
 * queueing.
 */
#include "game/inventory/drop_item_alert.h"

#include "game/inventory/inventory_manager.h"
#include "game/inventory/item.h"
#include "game/inventory/item_details.h"
#include "game/shell/hub/game_system.h"
#include "game/tables/items/item_db.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr float kStaySeconds = 2;

}  // namespace

DropItemAlert::DropItemAlert()
    : toast(GameSystem::instance().alerts, "dropItem", "inventory/DropToast.qml", ui::kHidden) {}

void DropItemAlert::Open(const Item& item) {
  background.picture = InventoryManager::instance().background_Images.at(Code(item.item_Info->grade));
  icon.picture = item.icon();
  ItemDetails::ItemNameSet(item, t_ItemName);
  Flash();
}

void DropItemAlert::OpenWithCode(int code) { Open(Item::DisplayCopy(code)); }

// Both earlier tweens must go first: a fade-out left over from the last drop would hide the new
// toast too soon.
void DropItemAlert::Flash() {
  anim.Kill();
  anim_2.Kill();
  toast.alpha = 0;
  toast.Show();
  anim = To(toast.alpha, 1, kFadeSeconds).RealTime();
  // The delay runs alongside the fade-in, so the toast is fully visible for about 1.8 seconds and
  // gone after 2.2.
  anim_2 =
      To(toast.alpha, 0, kFadeSeconds).Delay(kStaySeconds).RealTime().OnComplete([this] { toast.Hide(); });
}

}  // namespace game
