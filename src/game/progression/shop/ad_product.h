#pragma once

#include <string>
#include <vector>

#include "game/inventory/etc_item_slot.h"
#include "game/tables/item_count.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/text/date_time.h"
#include "platform/ui/controls.h"

namespace game {

// A product of the shop that is paid for by watching a video. After each reward it locks for `lockTime`
// seconds; the moment of the last reward is the account's, in Korea time.
class AdProduct : public ui::Panel {
 public:
  struct Terms {
    // For the ad front; never one of the ids that it keeps for itself.
    std::string id;
    Etcitem_Info give_Item;
    int lockTime = 0;
    std::string saveKey;
  };

  AdProduct(ui::Widget& parent, std::string name, Terms terms);

  // Loads the last reward's time, and shows the row's state.
  void Init();
  void TimeRefresh();
  void BuyButton();
  // The ad has been watched to the end, or skipped for an account without ads.
  void RewardProvide();
  text::DateTime UnlockTime() const { return buyTime.AddSeconds(terms.lockTime); }

  const Terms terms;
  text::DateTime buyTime;

  EtcItemSlot giveItemSlot{*this, "giveItemSlot"};
  ui::Text t_Name{*this, "t_Name"};
  ui::Button buyButton{*this, "buy", [this] { BuyButton(); }};
  ui::Panel lockButton{*this, "lock", ui::kHidden};
  ui::Text t_Time{lockButton, "t_Time"};

 private:
  engine::Routine Countdown(double remaining);

  engine::RoutineHandle timeCount;
};

// The shop's ad rows, as content/settings/paid.json lists them. They live on the shop's free tab.
class AdProducts : public engine::Manager<AdProducts> {
 public:
  AdProducts();

  std::vector<engine::Handle<AdProduct>> rows;

 private:
  void OnFirstFrame() override;
};

}  // namespace game
