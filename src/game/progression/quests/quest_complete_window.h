#pragma once

#include "game/inventory/etc_item_slot.h"
#include "game/inventory/item_slot.h"
#include "game/shell/widgets/banner.h"
#include "platform/ui/list.h"

namespace game {

struct Quest;

// The pop-up that shows a quest's reward before it is taken.
class QuestCompleteWindow : public PopupAnimation {
 public:
  explicit QuestCompleteWindow(ui::Action confirm);

  void ShowRewardOf(const Quest& quest);

  // The countdown of the full-automatic mode.
  ui::Text t_AutoReward{*this, "t_AutoReward", ui::kHidden};

 private:
  // An amount, which is hidden while it is 0.
  struct Resource : ui::Panel {
    using Panel::Panel;
    void Set(std::int64_t amount);

    ui::Text value{*this, "value"};
  };

  ui::Text t_QuestName{*this, "t_QuestName"};
  Resource c_reward_Exp{*this, "exp"}, c_reward_Gold{*this, "gold"}, c_reward_SkillPoint{*this, "skillPoint"};
  ui::List<ItemSlot> c_reward_Equip_Items{*this, "pieces"};
  ui::List<EtcItemSlot> c_reward_Items{*this, "items"};
  ui::Panel c_jobUpgrade{*this, "classGrade"};
  ui::Text t_ClassGrade{c_jobUpgrade, "label"};
  ui::Button confirm_;
};

}  // namespace game
