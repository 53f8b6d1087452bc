#pragma once

#include "game/characters/totals/other_player_ability.h"
#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/list.h"

namespace game {

// The panel that lists a set of totals. The player's info, the bonus of the owned pets and the profile of
// another player each have one: `object().Add<CharacterInfoManager>("petBonus", "Pet_BonusTitle")`.
class CharacterInfoManager : public engine::Component {
 public:
  // `name` is the panel's path, and `titleSlug` its heading.
  CharacterInfoManager(std::string name, std::string titleSlug);

  // The player's own view.
  void Open();
  void Refresh();
  // With what the caller has put into `t_CombatPower` and the rows.
  void OtherPlayerOpen();
  // Every kind as a percentage, without combat power.
  void OpenAllPercent(std::span<const std::int64_t> totals);
  void Close();

  ui::Panel popup;
  ui::Text t_CombatPower{popup, "t_CombatPower"};
  // Row r shows kind r + 1.
  ui::List<OtherPlayerAbility> abilitys{popup, "abilitys", kMemberCount<Item_Ability_Type> - 1};
  // Said in place of the rows when none of the percentages has anything to show.
  ui::Text t_Nothing{popup, "t_Nothing", ui::kHidden};

 private:
  void SlideIn();

  std::string titleSlug_;
  BlurController blur{popup, "background"};
  ui::Panel popupTransform{popup, "popup"};
  ui::Text title_{popup, "title"};
  ui::Button close_{popup, "close", [this] { Close(); }};
  engine::Tween openAnim, closeAnim, fade_;
};

}  // namespace game
