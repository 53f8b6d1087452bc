/*
 * Runs the exchange page, where `kGiven` pieces of one material buy one piece of another of the
 * same grade. SelectCategory fills two lists with the grade's exchangeable materials, and clicks
 * on them reach MaterialSelect, which records the given material and then the target. Refresh
 * keeps the keypad in step with those choices: open when both are set, closed otherwise.
 * ExchangeOK asks for confirmation, and _MaterialExchange checks again, moves the stock and clears
 * the choices. The choices point at list entries, so they are dropped before a list is refilled.
 */
#include "game/equipment_growth/crafting/material_exchange_manager.h"

#include "game/inventory/inventory_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/content/content.h"

namespace game {
namespace {

// Returns a reference into the table, so a count read through it is the current stock.
ErcItem_info& RowOf(int code) { return EtcItemDB::instance().etcItems_info.at(code); }

std::string Pieces(std::int64_t count) {
  return Localize("Craft_Pieces", GameSystem::Comma_Set(static_cast<double>(count)));
}

}  // namespace

MaterialExchangeBase::MaterialExchangeBase(ui::Widget& parent, std::string name, MaterialType type)
    : Button(parent, std::move(name), [this] { Select(); }), type(type) {}

void MaterialExchangeBase::Select() {
  // The keypad's preview tiles are of the same class, but a click on them does nothing.
  if (type == MaterialType::소모재료 || type == MaterialType::교환재료) {
    MaterialExchangeManager::instance().MaterialSelect(*this);
  }
}

void MaterialExchangeBase::Set(int code) {
  const ErcItem_info& row = RowOf(code);
  InventoryManager& palette = InventoryManager::instance();
  // Must be set before Refresh, which looks up the stock by `id`.
  id = code;
  icon.picture = row.image;
  background.picture = palette.background_Images.at(Code(row.grade));
  t_ItemName.text = row.name;
  t_ItemName.tint = palette.grade_Colors.at(Code(row.grade));
  Refresh();
}

void MaterialExchangeBase::Refresh() {
  const std::int64_t count = RowOf(id).count;
  // Previews word the amount as pieces, while list entries show the bare number. On the keypad
  // this stock figure is then replaced by ShowPreviews.
  const bool preview = type == MaterialType::미리보기소모재료 || type == MaterialType::미리보기획득재료;
  t_Amount.text = preview ? Pieces(count) : GameSystem::Comma_Set(static_cast<double>(count));
}

MaterialExchangeManager::MaterialExchangeManager()
    : page(MakingManager::instance().exchangePage),
      keypad(Windows(), "craftExchangeKeypad", "equipment_growth/CraftExchangeKeypad.qml") {
  // Only the grades that have materials to exchange get a tab.
  const int grades = content::Settings("craft")["exchangeGrades"].AsInt();
  // A tab's index is its grade, which SelectCategory uses to move the mark.
  for (int grade = 0; grade < grades; ++grade) {
    CraftTab& tab = categoryActive.Add([this, grade] { SelectCategory(grade); });
    tab.label.text = std::string(NameOf(ItemGrade{grade}));
  }
}

void MaterialExchangeManager::Fill(ui::List<MaterialExchangeBase>& list,
                                   MaterialExchangeBase::MaterialType type, int grade) {
  // Destroys the old entries, so the caller must have let go of choices that point at them.
  list.Clear();
  for (const ErcItem_info* row : EtcItemDB::instance().etcItembyGrade.at(grade).Etcitems) {
    // Both lists are filled by the same rule and hold the same materials; `type` tells which side
    // an entry is on.
    if (row->type == EtcItem_Type::재료 && row->allowExchange) list.Add(type).Set(row->code);
  }
}

void MaterialExchangeManager::RedrawAmounts() {
  for (MaterialExchangeBase& entry : useMaterialContent) entry.Refresh();
  for (MaterialExchangeBase& entry : exchangeMaterialContent) entry.Refresh();
}

void MaterialExchangeManager::ClearChoices() {
  // The marks are hidden as well as the handles emptied, because the entries live on when the same
  // grade is chosen again.
  if (currentMaterial) currentMaterial->selectFrame.Hide();
  if (targetMaterial) targetMaterial->selectFrame.Hide();
  currentMaterial = {};
  targetMaterial = {};
}

void MaterialExchangeManager::SelectCategory(int grade) {
  // Closes the keypad directly and does by hand what must go with it: the flag and the back-stack
  // entry.
  if (IsKeypadOpen()) {
    keypad.DirectClose();
    keypad.on = false;
    BackStack::NormalPopBackStack(this, &MaterialExchangeManager::KeypadClose);
  }
  // The choices go before their entries do.
  ClearChoices();
  // Choosing the same grade keeps the entries and redraws their amounts, since the stock may have
  // changed.
  if (grade == currentCategory) {
    RedrawAmounts();
  } else {
    // The category is negative until the first choice, when there is no earlier mark to hide.
    if (currentCategory >= 0) categoryActive[currentCategory].mark.Hide();
    categoryActive[grade].mark.Show();
    Fill(useMaterialContent, MaterialExchangeBase::MaterialType::소모재료, grade);
    Fill(exchangeMaterialContent, MaterialExchangeBase::MaterialType::교환재료, grade);
    currentCategory = grade;
  }
  Refresh();
}

void MaterialExchangeManager::MaterialSelect(MaterialExchangeBase& entry) {
  if (entry.type == MaterialExchangeBase::MaterialType::교환재료) {
    // A target counts only once a given material is chosen, and must share its grade without being
    // the same item.
    if (!currentMaterial || RowOf(entry.id).grade != RowOf(currentMaterial->id).grade) return;
    if (entry.id == currentMaterial->id) return;
    if (targetMaterial) targetMaterial->selectFrame.Hide();
    targetMaterial = &entry;
    entry.selectFrame.Show();
    // With the keypad already open, Refresh below leaves it alone, so a change of target has to
    // reset the count and the previews here.
    KeypadRefresh();
  } else {
    if (currentMaterial) currentMaterial->selectFrame.Hide();
    currentMaterial = &entry;
    entry.selectFrame.Show();
    // Leaves the possible targets for this material visible; the material itself is hidden, so it
    // cannot be exchanged for itself.
    for (MaterialExchangeBase& other : exchangeMaterialContent) {
      other.SetActive(RowOf(other.id).grade == RowOf(entry.id).grade && other.id != entry.id);
    }
    // A new given material cancels the earlier target, so the player picks one again from the
    // changed list.
    if (targetMaterial) {
      targetMaterial->selectFrame.Hide();
      targetMaterial = {};
      if (IsKeypadOpen()) KeypadClose();
    }
  }
  Refresh();
}

void MaterialExchangeManager::Refresh() {
  // The target list appears once there is something to give.
  exchangeMaterialBag.SetActive(static_cast<bool>(currentMaterial));
  if (currentMaterial && targetMaterial) {
    if (!IsKeypadOpen()) KeypadOpen();
  } else if (IsKeypadOpen()) {
    KeypadClose();
  }
}

void MaterialExchangeManager::ShowPreviews(int count) {
  // Widened before the multiplication, so a large count cannot overflow an int. A count of 5 shows
  // 5 times `kGiven` given and 5 gained.
  useMaterial.t_Amount.text = Pieces(static_cast<std::int64_t>(count) * kGiven);
  exchangeMaterial.t_Amount.text = Pieces(count);
}

void MaterialExchangeManager::KeypadRefresh() {
  if (!currentMaterial || !targetMaterial) return;
  // Whole exchanges only: the division drops the remainder, so a stock one piece short of twice
  // `kGiven` allows one.
  countPad.Reset(0, RowOf(currentMaterial->id).count / kGiven, 0);
  useMaterial.Set(currentMaterial->id);
  exchangeMaterial.Set(targetMaterial->id);
  // Comes after both Set calls, which write the stock into the same labels.
  ShowPreviews(0);
}

void MaterialExchangeManager::KeypadOpen() {
  KeypadRefresh();
  keypad.Open();
  BackStack::PushBackStack(this, &MaterialExchangeManager::KeypadClose);
}

void MaterialExchangeManager::KeypadClose() {
  keypad.Close();
  BackStack::NormalPopBackStack(this, &MaterialExchangeManager::KeypadClose);
}

void MaterialExchangeManager::countSliderChange() { ShowPreviews(countPad.number()); }

void MaterialExchangeManager::ExchangeOK() {
  const int n = countPad.number();
  if (n < 1) return Toast("0보다 큰 수를 입력하세요");
  // If a choice has been lost, the exchange is called without asking, as it resets the page and
  // reports the problem.
  if (!currentMaterial || !targetMaterial) return _MaterialExchange();
  const ErcItem_info& given = RowOf(currentMaterial->id);
  const ErcItem_info& gained = RowOf(targetMaterial->id);
  Confirm("재료 교환",
          Localize("Craft_ExchangeAsk", given.name, static_cast<std::int64_t>(n) * kGiven, gained.name, n),
          [this] { _MaterialExchange(); });
}

void MaterialExchangeManager::_MaterialExchange() {
  if (!currentMaterial || !targetMaterial) {
    ClearChoices();
    Refresh();
    return Toast("재료 교환중 문제가 발생했습니다");
  }
  const std::int64_t n = countPad.number();
  if (n <= 0) return Toast("0보다 큰 수를 입력하세요");
  ErcItem_info& given = RowOf(currentMaterial->id);
  ErcItem_info& gained = RowOf(targetMaterial->id);
  // The keypad's limit came from the stock at its last reset, which may have changed since.
  if (given.count < n * kGiven) return Toast("재료가 부족합니다");

  // An exception from logging is caught and noted, so it does not stop the exchange.
  try {
    LogManager::InsertLog(
        "재료 교환", {{"소모 재료", given.localizeKey}, {"교환 대상 재료", gained.localizeKey}, {"수량", n}});
  } catch (const std::exception& error) {
    Debug::Log(error.what());
  }
  InventoryManager& bag = InventoryManager::instance();
  bag.EtcItem_Decerease(given._enum, n * kGiven, false);
  bag.EtcItem_Incerease(gained._enum, n, true);

  // With the choices gone, Refresh closes the keypad and hides the target list.
  ClearChoices();
  RedrawAmounts();
  Refresh();
  // The recipes of the other pages may have become craftable.
  MakingManager::instance().MakingPossibleCheck();
  Toast("재료 교환이 완료되었습니다");
}

}  // namespace game
