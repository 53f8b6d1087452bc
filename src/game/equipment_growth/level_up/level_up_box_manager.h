#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/handle.h"
#include "platform/engine/object.h"

namespace game {

class EtcItem;
class Item;
class LevelUpBoxWindow;

// Feeds level-up boxes to a piece. The player opens it from a box's details, taps the piece to level in the
// bag, chooses how many boxes, and uses them. Drops may feed or consume the target meanwhile, so it is held
// by handle and its level is always worked out from its experience.
class LevelUpBoxManager : public engine::Manager<LevelUpBoxManager> {
 public:
  // What a box fits, read from the words of its row's key.
  enum class BoxKind { Universal, Weapon, Armour, Accessory, None };
  static BoxKind KindOf(const EtcItem& box);

  LevelUpBoxManager();
  ~LevelUpBoxManager() override;

  void Open(EtcItem& box);
  void AddTargetItem(Item& piece);
  void BoxUseCountSliderChange();
  void BoxUseKeyPadButtons(int key);
  void LevelUp();
  void Close();

  void UIRefresh();
  void LevelRefresh();
  void AbilityRefresh();
  void GoldRefresh();
  void BoxUseKeypadInit();
  void BoxUseKeypadRefresh();
  void ApplyMaterialAmount();
  // The boxes that take the target to its highest level, or those held when they are fewer.
  std::int64_t GetMaxAmount() const;
  // The count that is previewed, used and charged: the keypad's, within the maximum.
  int ChosenCount() const;

  engine::Handle<Item> targetItem;
  engine::Handle<EtcItem> materialItem;
  bool levelUp_On = false;
  int nextLevel = 0;
  int expCounts = 0;
  std::int64_t goldCount = 0;

 private:
  // The refusal of a box of the wrong kind, when it does not fit the piece: the key for picking, and the
  // key for using.
  bool Refuses(const Item& piece, bool picking) const;
  int BoxExp() const;
  std::int64_t BoxGold() const;
  void ShowWornPieces(bool shown);

  std::unique_ptr<LevelUpBoxWindow> window_;
};

}  // namespace game
