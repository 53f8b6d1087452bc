#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/characters/totals/other_player_ability.h"
#include "game/social/profile/other_character.h"
#include "game/social/profile/other_item_slot.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace backend {
struct Reply;
}

namespace game {

class Item;
class PlayerViewManager;

// One character button of the profile: class icon, name and level, or a plus for an empty slot.
class OtherCharacterSlot : public ui::Button {
 public:
  OtherCharacterSlot(ui::Widget& parent, std::string name, int slotNumber);

  void Set(const OtherCharacter& character);
  void Select();

  const int slotNumber;
  // Shown on the selected slot.
  ui::Panel background{*this, "selected", ui::kHidden};
  ui::Panel infomation_GO{*this, "information"};
  ui::Image icon{infomation_GO, "image"};
  ui::Text t_Nickname{infomation_GO, "t_Nickname"};
  ui::Text t_Class{infomation_GO, "t_Class"};
  ui::Text t_Level{infomation_GO, "t_Level"};
  ui::Panel plus_GO{*this, "plus"};
};

// Another player's profile: a read-only look at each of the account's characters, as its public rows tell.
// It opens by family name (hall of fame, chat), by account id (leaderboards) or on a record that a guild
// screen has filled. social/Profile.qml lays it out.
class OtherPlayerManager : public engine::Manager<OtherPlayerManager> {
 public:
  using OtherCharacter = game::OtherCharacter;
  using OtherUser = game::OtherUser;

  static constexpr int kSlots = 6;
  static constexpr int kAbilityLines = 21;

  OtherPlayerManager();
  ~OtherPlayerManager() override;

  void DetailOpenByNickname(const std::string& familyName);
  // The caller has given the title; an empty name opens on the strongest character.
  void DetailOpenByIndate(const std::string& title, const std::string& indate,
                          const std::string& characterName);
  // With `guild`, the appoint and expel buttons show as the player's own guild rank allows.
  void DetailOpen(OtherUser user, bool guild);
  void DetailClose();
  void CharacterSelect(int slot);
  void EquipItemSet(const std::string& records);
  void CharacterViewSet(int slot);

  bool on = false;
  int currentCharacter = 0;
  std::vector<OtherCharacter> otherCharacters = std::vector<OtherCharacter>(kSlots);
  // What the shown character wears, in record order.
  std::vector<Item*> equipItemList;
  // The guild member row the view was opened from; the guild screens set and read it.
  OtherUser currentGuildMember;

  ui::Panel viewGO;
  ui::Text t_Title{viewGO, "t_Title"};
  ui::Button closeButton{viewGO, "close", [this] { DetailClose(); }};
  ui::List<OtherCharacterSlot> otherCharacterSlots{viewGO, "slots"};
  ui::Panel shown{viewGO, "shown"};
  ui::Viewport view{shown, "view"};
  OtherEquipment equipItems{shown, "equipment"};
  ui::Text t_CombatPower{shown, "t_CombatPower"};
  ui::List<OtherPlayerAbility> abilitys{shown, "abilitys", kAbilityLines};
  // What they do belongs to the guild screens.
  ui::Button appointButton{viewGO, "appoint", {}, ui::kHidden};
  ui::Button expulsionButton{viewGO, "expel", {}, ui::kHidden};

 private:
  enum class Selection { ByName, ByCombatPower };

  void ReadCharacters(const backend::Reply& reply, Selection selection, const std::string& characterName);
  void Open(int slot);
  void ShowPet(const OtherCharacter& character);
  void SaveAndSwitchScreens();
  void RestoreScreens();

  PlayerViewManager& preview_;
  engine::Object& petView_;
  // By pet row, made when first shown.
  std::map<int, engine::Object*> pets_;
  // What the view switched off, and gives back when it closes.
  std::vector<bool> saved_;
};

}  // namespace game
