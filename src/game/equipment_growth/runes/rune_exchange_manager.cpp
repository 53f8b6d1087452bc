/*
 * Swaps runes of one kind for as many of another kind of the same grade, with the choice made in
 * two lists and the number on a keypad. Taps go through RuneSelect(), which sets `currentRune` and
 * `targetRune`; Refresh() then opens or closes the keypad to match them. ExchangeOK() asks, and
 * _RuneExchange() checks again, moves the counts and ends in Open(), which starts the tab afresh.
 * Counts are read from the rune table, where a rune's code must equal its position.
 */
#include "game/equipment_growth/runes/rune_exchange_manager.h"

#include "game/equipment_growth/blacksmith/black_smiths_manager.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/rune_db.h"

namespace game {
namespace {

Rune_info& RowOf(int code) { return RuneDB::instance().runes_info.at(code); }

void DrawHead(ui::Image& background, ui::Image& image, ui::Text& name, const Rune_info& row) {
  const ItemPalette& palette = InventoryManager::instance();
  background.picture = palette.background_Images.at(Code(row.grade));
  image.picture = row.image;
  name.text = row.name;
  name.tint = palette.grade_Colors.at(Code(row.grade));
}

}  // namespace

ExchangeRune::ExchangeRune(ui::Widget& parent, std::string name, int code, bool have)
    : ui::Button(parent, std::move(name), [this] { Button(); }), code(code), have(have) {}

void ExchangeRune::Initialize() {
  const Rune_info& row = RowOf(code);
  DrawHead(background, rune_Image, rune_Name, row);
  rune_Descript.text = row.descript;
  // An entry for a rune held shows itself by its count. One for a rune to get stays hidden,
  // without a count, until RuneSelect() shows those that match the rune to give.
  if (have) return Refresh();
  rune_Count.Hide();
  Hide();
}

void ExchangeRune::Refresh() {
  const std::int64_t count = RowOf(code).count;
  rune_Count.text = GameSystem::Comma_Set(static_cast<double>(count));
  if (have) SetActive(count > 0);
}

void ExchangeRune::Button() { RuneExchangeManager::instance().RuneSelect(*this); }

void RunePreview::Show(int code, int count) {
  DrawHead(background, image, t_Name, RowOf(code));
  t_Count.text = Localize("Craft_Pieces", GameSystem::Comma_Set(count));
}

RuneExchangeManager::RuneExchangeManager()
    : page(BlackSmithsManager::instance().runeExchangePage),
      keypad(Windows(), "runeExchangeKeypad", "equipment_growth/RuneExchangeKeypad.qml") {}

void RuneExchangeManager::Build(ui::List<ExchangeRune>& list, bool have) {
  for (const Rune_info& row : RuneDB::instance().runes_info) list.Add(row.code, have).Initialize();
}

void RuneExchangeManager::Open() {
  // At once, and off the back stack with it.
  if (IsKeypadOpen()) {
    keypad.DirectClose();
    // With `on` false and both choices forgotten, the Refresh() at the end finds no open keypad
    // and does not take it off the back stack a second time.
    keypad.on = false;
    BackStack::NormalPopBackStack(this, &RuneExchangeManager::KeypadClose);
  }
  if (!built_) {
    Build(haveRuneContent, true);
    Build(exchangeRuneContent, false);
    built_ = true;
  } else {
    for (ExchangeRune& entry : haveRuneContent) entry.Refresh();
  }
  ForgetChoices();
  Refresh();
}

void RuneExchangeManager::ForgetChoices() {
  if (currentRune) currentRune->selectFrame.Hide();
  if (targetRune) targetRune->selectFrame.Hide();
  currentRune = nullptr;
  targetRune = nullptr;
}

// KeypadClose() does not touch the target list, so the list is hidden here as well.
void RuneExchangeManager::Clear() {
  ForgetChoices();
  if (IsKeypadOpen()) KeypadClose();
  exchangeRuneBag.Hide();
}

// Brings the page in line with the two choices and leaves a keypad that is already open as it is,
// so the number entered is not reset.
void RuneExchangeManager::Refresh() {
  exchangeRuneBag.SetActive(static_cast<bool>(currentRune));
  if (currentRune && targetRune) {
    if (!IsKeypadOpen()) KeypadOpen();
  } else if (IsKeypadOpen()) {
    KeypadClose();
  }
}

void RuneExchangeManager::RuneSelect(ExchangeRune& entry) {
  if (entry.have) {
    if (RowOf(entry.code).count <= 0) return Toast("해당 룬이 없습니다");
    // The old frame is hidden before the new one is shown, so a second tap on the same entry still
    // ends with its frame visible.
    if (currentRune) currentRune->selectFrame.Hide();
    currentRune = entry;
    entry.selectFrame.Show();
    const Rune_Grade grade = RowOf(entry.code).grade;
    // A new rune to give decides which targets fit, so the list is filtered by its grade and
    // leaves out the rune itself. The old target may no longer fit and is dropped.
    for (ExchangeRune& other : exchangeRuneContent) {
      other.SetActive(RowOf(other.code).grade == grade && other.code != entry.code);
    }
    if (targetRune) targetRune->selectFrame.Hide();
    targetRune = nullptr;
    if (IsKeypadOpen()) KeypadClose();
  } else if (currentRune && RowOf(entry.code).grade == RowOf(currentRune->code).grade &&
             entry.code != currentRune->code) {
    if (targetRune) targetRune->selectFrame.Hide();
    targetRune = entry;
    entry.selectFrame.Show();
  }
  Refresh();
}

void RuneExchangeManager::ShowPreviews() {
  if (!currentRune || !targetRune) return;
  givenPreview.Show(currentRune->code, number());
  gainedPreview.Show(targetRune->code, number());
}

void RuneExchangeManager::KeypadOpen() {
  if (!currentRune || !targetRune) return;
  // The count held goes into the keypad before the previews are drawn, because they read number()
  // from it.
  countPad.Reset(1, RowOf(currentRune->code).count, 1);
  ShowPreviews();
  keypad.Open();
  BackStack::PushBackStack(this, &RuneExchangeManager::KeypadClose);
}

// Both choices outlive the closing, so another tap on a fitting target brings the keypad back
// through Refresh().
void RuneExchangeManager::KeypadClose() {
  keypad.Close();
  BackStack::NormalPopBackStack(this, &RuneExchangeManager::KeypadClose);
}

void RuneExchangeManager::countSliderChange() { ShowPreviews(); }

void RuneExchangeManager::ExchangeOK() {
  const int n = number();
  if (n < 1) return Toast("0보다 큰 수를 입력하세요");
  if (!currentRune || !targetRune) return;
  const Rune_info& given = RowOf(currentRune->code);
  const Rune_info& gained = RowOf(targetRune->code);
  Confirm("룬 교환", Localize("Rune_ExchangeAsk", given.name, n, gained.name, n),
          [this] { _RuneExchange(); });
}

// Choices and number are read anew after the dialog, so each condition is tested again. With 12
// held and 5 entered, the given rune drops to 7 and the gained one rises by 5.
void RuneExchangeManager::_RuneExchange() {
  // The window may have closed under the dialog.
  if (!currentRune || !targetRune) return;
  const int n = number();
  if (n <= 0) return Toast("0보다 큰 수를 입력하세요");
  const Rune_info& given = RowOf(currentRune->code);
  const Rune_info& gained = RowOf(targetRune->code);
  if (given.grade != gained.grade || given.code == gained.code) return;
  if (given.count < n) return Toast("룬이 부족합니다");

  // The log entry is written before the counts move. A standard exception from it goes to the
  // debug log, and the exchange carries on.
  try {
    LogManager::InsertLog(
        "룬 교환", {{"교환 룬", given.localizeKey}, {"교환 대상 룬", gained.localizeKey}, {"수량", n}});
  } catch (const std::exception& error) {
    Debug::Log(error.what());
  }
  InventoryManager& bag = InventoryManager::instance();
  bag.Rune_Decerease(given.code, n, false);
  bag.Rune_Incerease(gained.code, n, true);

  // Closes the keypad and redraws the runes held, so a kind that has just run out disappears from
  // the list.
  Open();
  Toast("룬 교환이 완료되었습니다");
}

}  // namespace game
