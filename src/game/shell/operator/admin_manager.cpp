/*
 * Lets operator accounts grant items, set their level and jump between maps. OpenCount counts taps
 * until Open shows the password prompt, and OK swaps the prompt for the panel. The mode buttons
 * decide how AddItem reads the code and which Grant method gets the count; a successful grant ends
 * in ReportGrant, which tells the player and writes the log. SwitchMode, AddItem and LevelChange
 * check the account again themselves, whether or not the panel was opened.
 */
#include "game/shell/operator/admin_manager.h"

#include <cstdlib>
#include <limits>

#include "game/characters/level/level_system.h"
#include "game/inventory/inventory_manager.h"
#include "game/save/data_manager.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/items/item_db.h"
#include "game/tables/items/rune_db.h"
#include "game/tables/progress/level_dbs.h"
#include "game/world/maps/map_manager.h"
#include "platform/text/number.h"

namespace game {
namespace {

constexpr int kTapsToOpen = 10;
constexpr int kHighestLevel = 500;
// The title of a mode that is off, and of the one that is on.
constexpr std::array<ui::Color, 2> kPreventionColors{{{0.66f, 0.69f, 0.8f}, {1, 0.85f, 0.47f}}};
constexpr const char* kNoSuchItem = "해당 아이템이 존재하지 않습니다";
constexpr const char* kGrantFailed = "지급 실패";

bool IsOperator() { return DataManager::instance().IsGameManager(); }

std::string OperatorPassword() {
  const char* password = std::getenv("HEARTHLINE_OPERATOR_PASSWORD");
  return password ? password : "";
}

// The code in that text, when the table has such a row.
std::optional<int> RowCode(const std::string& typed, const auto& table) {
  const std::optional<int> code = text::TryParseInt(typed);
  // A table of 10 rows takes the codes 0 to 9, so callers may index it with the result unchecked.
  return code && *code >= 0 && *code < std::ssize(table) ? code : std::nullopt;
}

// Looks only at the upper bound, since AddItem has already turned negative counts away.
bool Fits32Bits(std::int64_t count) { return count <= std::numeric_limits<int>::max(); }

}  // namespace

void AdminManager::Mode::Set(bool on) {
  // The mark is also the state of the mode: on() reads it back, and there is no separate flag to
  // keep in step.
  checkMark.SetActive(on);
  title.tint = kPreventionColors[on];
}

AdminManager::AdminManager(ui::Widget& page)
    : opener(page, "emblem", [this] { OpenCount(); }),
      passwordPopup(Windows(), "operatorPassword", "shell/operator/Password.qml"),
      popup(Windows(), "operator", "shell/operator/Panel.qml") {
  passwordInputField.password = true;
  // Enter in the field does the same as the OK button, whose action is set by the time this body
  // runs.
  passwordInputField.onSubmit = okButton.onClick;
  // Set directly, as SwitchMode does nothing unless the account is an operator's.
  itemPrevention.Set(true);
  for (Mode* mode : {&etcItemPrevention, &runePrevention, &mapPrevention}) mode->Set(false);
}

void AdminManager::OpenCount() {
  // The account is tested first, so taps of others are not counted. The ninth tap still returns
  // here and the tenth opens.
  if (!IsOperator() || ++touchCount < kTapsToOpen) return;
  Open();
  touchCount = 0;
}

void AdminManager::Open() {
  if (!IsOperator() || OperatorPassword().empty()) return;
  passwordPopup.Open();
  BackStack::PushBackStack(this, &AdminManager::Cancel);
}

void AdminManager::OK() {
  const std::string password = OperatorPassword();
  // The test for an empty password keeps an empty field from matching an unset variable. A wrong
  // entry leaves the prompt open.
  if (!IsOperator() || password.empty() || passwordInputField.text != password) return;
  // Clears the typed password and takes the prompt off the back stack before the panel is pushed
  // there.
  Cancel();
  popup.Open();
  BackStack::PushBackStack(this, &AdminManager::Close);
}

void AdminManager::Cancel() {
  passwordInputField.text.clear();
  passwordPopup.Close();
  BackStack::NormalPopBackStack(this, &AdminManager::Cancel);
}

void AdminManager::Close() {
  popup.Close();
  BackStack::NormalPopBackStack(this, &AdminManager::Close);
}

void AdminManager::SwitchMode(Mode& chosen) {
  if (!IsOperator()) return;
  // Etc items may also be typed by name, so FilterCode must leave letters alone in that mode.
  codeIsNumber_ = &chosen != &etcItemPrevention;
  for (Mode* mode : {&itemPrevention, &etcItemPrevention, &runePrevention, &mapPrevention}) {
    mode->Set(mode == &chosen && !mode->on());
  }
}

void AdminManager::FilterCode() {
  if (!codeIsNumber_) return;
  // The minus sign stays: map mode passes a negative code on, while RowCode refuses it for items.
  std::erase_if(itemCodeField.text,
                [](char letter) { return letter != '-' && (letter < '0' || letter > '9'); });
}

void AdminManager::AddItem() {
  if (!IsOperator()) return;
  // Handled before the count is read, since a map needs none. A code that is no number does
  // nothing.
  if (mapPrevention.on()) {
    if (const std::optional<int> code = text::TryParseInt(itemCodeField.text)) {
      MapManager::instance().MapChangeWithCode(*code);
    }
    return;
  }
  if (itemCodeField.text.empty()) return Toast("아이템 코드를 입력하세요");
  if (itemCountField.text.empty()) return Toast("아이템 수량을 입력하세요");
  const std::optional<std::int64_t> count = text::TryParseLong(itemCountField.text);
  // Zero is let through; text that is no number or does not fit 64 bits is not.
  if (!count || *count < 0) return Toast(kGrantFailed);

  if (itemPrevention.on()) return GrantPieces(*count);
  etcItemPrevention.on() ? GrantEtcItem(*count) : GrantRunes(*count);
}

void AdminManager::GrantPieces(std::int64_t count) {
  const std::vector<Item_info>& rows = ItemDB::instance().items_info;
  const std::optional<int> code = RowCode(itemCodeField.text, rows);
  if (!code) return Toast(kNoSuchItem);
  // Must precede the cast below: a count of 3000000000 passes AddItem but does not fit an int.
  if (!Fits32Bits(count)) return Toast(kGrantFailed);
  InventoryManager::instance().ItemAdd_Code(*code, static_cast<int>(count), true);
  ReportGrant(Localize(rows[*code].localizeKey));
}

void AdminManager::GrantEtcItem(std::int64_t count) {
  // The text is tried as a member name first. A valid row number then takes precedence, and
  // RowCode's range check is what makes the cast sound.
  std::optional<EtcItems> item = MemberNamed<EtcItems>(itemCodeField.text);
  if (const std::optional<int> code = RowCode(itemCodeField.text, EtcItemDB::instance().etcItems_info)) {
    item = static_cast<EtcItems>(*code);
  }
  if (!item) return Toast(kNoSuchItem);
  InventoryManager& inventory = InventoryManager::instance();
  // Subtracts from the maximum because adding could itself overflow. With 5 below the maximum in
  // stock, a count of 5 fits and 6 does not.
  const bool fits = inventory.GetEtcItemCount(*item) <= std::numeric_limits<std::int64_t>::max() - count;
  if (!fits || !inventory.EtcItem_Incerease(*item, count, true)) return Toast(kGrantFailed);
  ReportGrant(itemCodeField.text);
}

void AdminManager::GrantRunes(std::int64_t count) {
  const std::vector<Rune_info>& rows = RuneDB::instance().runes_info;
  const std::optional<int> code = RowCode(itemCodeField.text, rows);
  if (!code) return Toast(kNoSuchItem);
  // The size test stands first, so a count too large for the cast never reaches the inventory.
  if (!Fits32Bits(count) ||
      !InventoryManager::instance().Rune_Incerease(*code, static_cast<int>(count), true)) {
    return Toast(kGrantFailed);
  }
  ReportGrant(Localize(rows[*code].localizeKey));
}

void AdminManager::ReportGrant(const std::string& name) const {
  Toast(name + " " + itemCountField.text + Localize("개 지급 완료"));
  LogManager::InsertLog("관리자 아이템 생성", {{"아이템 이름 or 코드 : ", itemCodeField.text},
                                               {"아이템 개수 : ", itemCountField.text}});
}

void AdminManager::LevelChange() {
  if (!IsOperator()) return;
  const std::vector<std::int64_t>& expList = ExpDB::instance().expList;
  // Unreadable text becomes 0, which the next line refuses.
  const int level = text::TryParseInt(levelField.text).value_or(0);
  // The level must also be an index of expList: with 100 entries, 99 is the highest accepted. The
  // lower bound keeps level - 1 from going negative.
  if (level < 1 || level > kHighestLevel || level >= std::ssize(expList)) return;

  LevelSystem& levels = LevelSystem::instance();
  const int oldLevel = std::exchange(levels.level, level);
  // Experience is replaced and not added to, so that it matches the new level: level 10 takes
  // entry 9.
  levels.exp = expList[level - 1];
  // Level and experience lie in different save files, so both are written here; otherwise they
  // would disagree after the next load.
  storage::Save(DataManager::instance().characterSaveFile, "Level", level);
  FrequentDataManager::DirectSave("Exp", levels.exp, FrequentDataManager::frequentSaveFile());
  levels.AllRefresh();
  LogManager::InsertLog("관리자 레벨 변경", {{"기존 레벨 : ", oldLevel}, {"변경 레벨 : ", level}});
}

}  // namespace game
