/*
 * Runs the choice box popup: `Open` lists the materials of the box's grade, a tap on one shows the
 * keypad, and confirming trades that many boxes for as many of the material. `currentBoxCode` and
 * `currentMaterial` hold the choice between these steps, and `Close` resets both.
 */
#include "game/inventory/misc/choice_box_manager.h"

#include "game/inventory/inventory_manager.h"
#include "game/inventory/misc/box_contents.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/ui_manager.h"
#include "game/shell/media/sound_players.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/etc_item_db.h"

namespace game {
namespace {

const ErcItem_info& RowOf(int code) { return EtcItemDB::instance().etcItems_info.at(code); }

}  // namespace

ChoiceBoxMaterial::ChoiceBoxMaterial(ui::Widget& parent, std::string name, int itemCode)
    : Button(parent, std::move(name), [this] { Select(); }), itemCode(itemCode) {}

void ChoiceBoxMaterial::Refresh() {
  const ErcItem_info& row = RowOf(itemCode);
  const ItemPalette& palette = InventoryManager::instance();
  item_Icon.picture = row.image;
  background.picture = palette.background_Images.at(Code(row.grade));
  t_ItemName.text = row.name;
  t_ItemName.tint = palette.grade_Colors.at(Code(row.grade));
}

void ChoiceBoxMaterial::Select() {
  AudioManager::instance().AudioPlay(UIManager::buttonSound);
  ChoiceBoxManager::instance().Select(*this);
}

ChoiceBoxManager::ChoiceBoxManager() : popup(Windows(), "choiceBox", "inventory/ChoiceBox.qml") {}

void ChoiceBoxManager::Open(const ErcItem_info& box) {
  KeypadClose();
  materialContent.Clear();
  for (const ErcItem_info* material : MaterialsOf(box)) materialContent.Add(material->code).Refresh();
  currentBoxCode = box.code;
  t_Title.text = box.name;
  // `Open` may be called while the popup shows, to switch to another box; the check avoids a
  // second back entry.
  if (!popup.on) BackStack::PushBackStack(this, &ChoiceBoxManager::Close);
  popup.Open();
}

void ChoiceBoxManager::Close() {
  KeypadClose();
  currentBoxCode = 0;
  Deselect();
  popup.Close();
  BackStack::NormalPopBackStack(this, &ChoiceBoxManager::Close);
}

void ChoiceBoxManager::Deselect() {
  if (currentMaterial) currentMaterial->selectFrame.Hide();
  currentMaterial = nullptr;
}

void ChoiceBoxManager::Select(ChoiceBoxMaterial& entry) {
  // Compared before `Deselect`, which clears `currentMaterial`. A second tap on the same material
  // drops the choice and closes the keypad.
  const bool again = currentMaterial == &entry;
  Deselect();
  if (again) return KeypadClose();
  currentMaterial = entry;
  entry.selectFrame.Show();
  // When another material is tapped the keypad stays as it is, so the count already entered is not
  // reset.
  if (!keypad.active()) KeypadOpen();
}

void ChoiceBoxManager::KeypadOpen() {
  count_.Reset(1, RowOf(currentBoxCode).count);
  keypad.Show();
  Punch(keypad.offset, {0, -20}, 0.2f).RealTime();
  BackStack::PushBackStack(this, &ChoiceBoxManager::KeypadClose);
}

void ChoiceBoxManager::KeypadClose() {
  keypad.Hide();
  BackStack::NormalPopBackStack(this, &ChoiceBoxManager::KeypadClose);
}

void ChoiceBoxManager::ChoiceOK() {
  if (count_.number() <= 0) return Toast("Making_6");
  Confirm(Localize("Additional_369"), Localize("Additional_370", count_.number()), [this] { _Choice(); });
}

void ChoiceBoxManager::_Choice() {
  // The confirmation calls this later, when the popup may have closed or the choice been dropped,
  // so the box, the material and the count are all checked again.
  if (currentBoxCode == 0 || !currentMaterial) return;
  const ErcItem_info& box = RowOf(currentBoxCode);
  const ErcItem_info& material = RowOf(currentMaterial->itemCode);
  const int count = count_.number();
  if (count <= 0) return Toast("Making_6");
  if (box.count < count) return Toast("Additional_372");

  // An exception from logging is reported and goes no further, so the trade still takes place.
  try {
    LogManager::InsertLog(
        "재료 선택 상자 사용",
        {{"사용 상자", box.localizeKey}, {"지급 재료", material.localizeKey}, {"수량", count}});
  } catch (const std::exception& error) {
    Debug::LogException(error);
  }
  InventoryManager& bag = InventoryManager::instance();
  bag.EtcItem_Decerease(box._enum, count, false);
  bag.EtcItem_Incerease(material._enum, count, true);
  bag.EtcItemAlertRefresh();
  // `Close` clears the selection. `box` and `material` refer to table rows and `count` is a copy,
  // so the trade above does not depend on it.
  Close();
  Toast("Additional_371");
  SoundManager::instance().Play("ui_reward");
}

}  // namespace game
