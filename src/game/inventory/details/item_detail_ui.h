#pragma once

#include <cstdint>

#include "game/equipment_growth/runes/rune_details.h"
#include "game/inventory/item_tile.h"
#include "platform/ui/list.h"

namespace game {

// One card with all there is to know about a piece. inventory/ItemCard.qml shows it.
class ItemDetailUI : public ui::Panel {
 public:
  // A name with its value.
  struct OptionLine : ui::Panel {
    using Panel::Panel;
    ui::Image gradeIcon{*this, "image"};
    ui::Text t_Option{*this, "label"};
    ui::Text t_Value{*this, "value"};
  };
  // A titled group of such lines.
  struct OptionUI : ui::Panel {
    using Panel::Panel;
    ui::Text t_title{*this, "title"};
    ui::List<OptionLine> lines{*this, "lines"};
  };
  struct SetLine : OptionLine {
    using OptionLine::OptionLine;
    ui::Panel checkMark{*this, "check"};
    ui::Text t_OptionTitle{*this, "title"};
  };
  // The bonuses for two, three and four pieces.
  struct SetOptionUI : ui::Panel {
    using Panel::Panel;
    ui::Image grade_Image{*this, "image"};
    ui::Text t_title{*this, "title"};
    ui::List<SetLine> lines{*this, "lines", 3};
  };

  ItemDetailUI(ui::Widget& parent, std::string name);

  void Fill(const Item& piece);
  // By how much its combat power exceeds the other card's; 0 shows no arrow.
  void ShowLead(std::int64_t lead);
  void ShowLock(bool locked);
  void ScrollToTop() { item_info_transform.Restart(); }

  ItemTile tile{*this, "tile"};
  ui::Panel equip_Mark{*this, "equip_Mark"};
  ui::Text t_ItemName{*this, "t_ItemName"};
  ui::Text t_Grade{*this, "t_Grade"};
  // Shown by an owner that lets its piece be locked.
  ui::Button lockButton{*this, "lock", {}, ui::kHidden};
  ui::Image lock_Image{lockButton, "image"};

  ui::Panel levelUpInfoGO{*this, "levelUpInfo"};
  ui::Panel allInfoGO{*this, "info"};
  ui::Text t_TotalCP{allInfoGO, "t_TotalCP"};
  ui::Panel up_down{allInfoGO, "up_down", ui::kHidden};
  ui::Image up_down_icon{up_down, "image"};
  ui::Text t_up_down_value{up_down, "value"};

  // The part that scrolls.
  ui::Panel item_info_transform{allInfoGO, "scroll"};
  ui::List<OptionLine> mainAbilitys{allInfoGO, "mainAbilitys"};
  ui::Text t_Level{allInfoGO, "t_Level"};
  ui::Text t_Job_Condition{allInfoGO, "t_Job_Condition"};
  ui::Panel appearance{allInfoGO, "appearance"};
  ui::Text t_Appearance{appearance, "value"};
  ui::Panel speicalSkill{allInfoGO, "special"};
  ui::Text t_SpeicalSkillTitle{speicalSkill, "title"};
  ui::Text t_SpeicalSkill{speicalSkill, "text"};
  OptionUI PotencialOption_UI{allInfoGO, "potential"};
  ui::Text t_Potencial_Grade{PotencialOption_UI, "grade"};
  OptionUI property_GO{allInfoGO, "property"};
  OptionUI magicGrant_GO{allInfoGO, "magicGrant"};
  ui::List<RuneDetails> runeDetails{allInfoGO, "runes"};
  SetOptionUI mainSetOption_UI{allInfoGO, "mainSet"};
  SetOptionUI propertySetOption_UI{allInfoGO, "propertySet"};
  ui::Text t_BasicCP{allInfoGO, "t_BasicCP"};
  ui::Text t_PropertyCP{allInfoGO, "t_PropertyCP"};
  ui::Text t_PotencialCP{allInfoGO, "t_PotencialCP"};
  ui::Text t_MagicGrantCP{allInfoGO, "t_MagicGrantCP"};
  ui::Text t_RuneCP{allInfoGO, "t_RuneCP"};

 private:
  void FillCombatPower(const Item& piece);
  void FillAbilities(const Item& piece);
  void FillSpecialAbility(const Item& piece);
  void FillClass(const Item& piece);
  void FillPotential(const Item& piece);
  void FillProperty(const Item& piece);
  void FillMagicGrant(const Item& piece);
  void FillRunes(const Item& piece);
  void FillSets(const Item& piece);
};

}  // namespace game
