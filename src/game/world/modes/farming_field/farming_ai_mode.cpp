// The offline automatic mode, and the material x2 buff.
#include "game/characters/level/level_system.h"
#include "game/inventory/inventory_manager.h"
#include "game/progression/shop/purchase_product.h"
#include "game/progression/shop/shop_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/save/frequent_data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/shop/shop_db.h"
#include "game/world/modes/farming_field/farming_field_info.h"
#include "game/world/modes/farming_field/farming_field_screens.h"
#include "platform/engine/app.h"
#include "platform/storage/storage.h"
#include "platform/text/number.h"

namespace game {
namespace {

// The run must have lasted this long, so that a window has been recorded.
constexpr std::int64_t kLeastRunMinutes = 3;
constexpr int kShopTabOfServices = 3;
constexpr double kExpiryCheckSeconds = 60;
// The same string is the key of the purchase flag in the account's file and of the product in
// ShopDB.
constexpr const char* kBuffProduct = "material2x";

// The seven keys that AIModeOK() writes and SavedYield() reads. A new yield has to be added in all
// three places, or its record outlives the payout.
constexpr const char* kYieldKeys[] = {"ExpPerMinute",     "LowMatPerMinute",     "MiddleMatPerMinute",
                                      "LowItemPerMinute", "MiddleItemPerMinute", "HighItemPerMinute",
                                      "LeafPerMinute"};

// The yields, the start time and the on switch lie in the play record; purchases and the slot that
// is in the mode lie in the account's file.
const std::string& PlayRecord() { return DataManager::instance().playrecordSaveFile; }
const std::string& Account() { return DataManager::instance().familySaveFile; }
bool Owns(std::string_view product) { return storage::Load(Account(), product, 0) == 1; }

FarmingYield SavedYield() {
  const std::string& file = PlayRecord();
  // The type is spelled out for experience because a plain 0 as the default would make it an int.
  // A missing key counts as a yield of 0.
  return {.exp = storage::Load<std::int64_t>(file, "ExpPerMinute", 0),
          .lowMat = storage::Load(file, "LowMatPerMinute", 0),
          .middleMat = storage::Load(file, "MiddleMatPerMinute", 0),
          .lowItem = storage::Load(file, "LowItemPerMinute", 0),
          .middleItem = storage::Load(file, "MiddleItemPerMinute", 0),
          .highItem = storage::Load(file, "HighItemPerMinute", 0),
          .leaf = storage::Load(file, "LeafPerMinute", 0)};
}

// Truncated towards zero; negative when the start lies ahead.
std::int64_t MinutesSince(const text::DateTime& start, const text::DateTime& now) {
  // 185.9 minutes count as 185, and a start half a minute ahead counts as 0.
  return static_cast<std::int64_t>((now - start).TotalMinutes());
}

void PayInto(EtcItemSlot& slot, EtcItems code, std::int64_t amount) {
  // A yield of zero hides its slot and leaves the inventory alone, so the pop-up lists just what
  // was paid.
  slot.SetActive(amount > 0);
  if (amount <= 0) return;
  slot.Set(code, amount);
  slot.t_Count.text = GameSystem::Comma_Set(static_cast<double>(amount));
  InventoryManager::instance().EtcItem_Incerease(code, amount, false);
}

text::DateTime YesterdayOf(const text::DateTime& day) { return day.Date().AddDays(-1); }

}  // namespace

void FarmingFieldManager::AIModeOpen() {
  Screens& s = *screens_;
  // AIModeCancel() turns the canvas back on and takes the back-stack entry away, so closing the
  // pop-up has to go through it.
  GameSystem::instance().floatingCanvas.enabled = false;
  s.t_AIModeDescript.text =
      Localize("FarmingField_32", Localize(Owns("aimodeupgrade") ? "FarmingField_41" : "FarmingField_40"));
  s.aiModePopup.Open();
  BackStack::PushBackStack(this, &FarmingFieldManager::AIModeCancel);
}

void FarmingFieldManager::AIModeCancel() {
  GameSystem::instance().floatingCanvas.enabled = true;
  screens_->aiModePopup.Close();
  BackStack::NormalPopBackStack(this, &FarmingFieldManager::AIModeCancel);
}

void FarmingFieldManager::AIModeHyperLink() {
  // Closes the pop-up first, so that the canvas and the back stack are restored before the shop
  // opens.
  AIModeCancel();
  ShopManager& shop = ShopManager::instance();
  shop.Open();
  shop.SelectTab(kShopTabOfServices);
}

void FarmingFieldManager::AIModeOK() {
  // The record belongs to the run that is going on; once it has ended there is none.
  const FarmingField_Info* run = FarmingField_Info::Running();
  // Besides the minimum time, some experience must have been recorded: a best minute below 1 is
  // refused with the same toast.
  if (!run || progressTime < kLeastRunMinutes || run->maxExpPerMinute < 1) return Toast("FarmingField_17");

  text::DateTime now;
  // Both ends of the absence are read from the server's clock, so the device's clock has no part
  // in its length. Without an answer nothing is written and the game goes on.
  if (!WithServerTime([&] { now = ServerTimeManager::instance().GetServerTimeNow(); })) return;
  const std::string& file = PlayRecord();
  // These are the run's best figures per minute, not its totals.
  storage::Save(file, "ExpPerMinute", run->maxExpPerMinute);
  storage::Save(file, "LowMatPerMinute", run->maxLowMatPerMinute);
  storage::Save(file, "MiddleMatPerMinute", run->maxMiddleMatPerMinute);
  storage::Save(file, "LowItemPerMinute", run->maxLowItemPerMinute);
  storage::Save(file, "MiddleItemPerMinute", run->maxMiddleItemPerMinute);
  storage::Save(file, "HighItemPerMinute", run->maxHighItemPerMinute);
  storage::Save(file, "LeafPerMinute", run->maxLeafPerMinute);
  storage::Save(file, "AIModeStartTime", now.ToStored());
  // Written after the yields and the start time, because AIModeReward() takes a 1 here as the sign
  // that they are present.
  storage::Save(file, "AIModeOn", 1);
  storage::Save(Account(), "AIModeSlot", DataManager::instance().currentSlotNumber);
  LogManager::InsertLogSync("AI모드 시작", {});
  // Quitting writes nothing of its own: what the run has earned since the last flush is written now.
  FrequentDataManager::Sync();
  FrequentDataManager::ItemSync();
  FrequentDataManager::AchivementSync();
  engine::App::Current().RequestQuit();
}

void FarmingFieldManager::AIModeReward() {
  const std::string& file = PlayRecord();
  if (storage::Load(file, "AIModeOn", 0) != 1) return;

  std::int64_t minutes = 0;
  const bool reckoned = WithServerTime([&] {
    const auto start = text::DateTime::TryParse(storage::Load<std::string>(file, "AIModeStartTime", ""));
    // Without a readable start nothing can be reckoned; the mode ends unpaid.
    if (start) minutes = MinutesSince(*start, ServerTimeManager::instance().GetServerTimeNow());
  });
  // The mode stays on, and pays at a start that reaches the server.
  if (!reckoned) return;

  Screens& s = *screens_;
  // The yields are read here, before the keys are deleted at the end. The two purchases and the
  // inventory's limit are taken as they stand now, not as they were when the mode began.
  const OfflinePayout payout = PayoutFor(minutes, SavedYield(), Owns("aimodeupgrade"), Owns("aimodebooster"),
                                         InventoryManager::instance().GetInventoryOnlyLimit());
  s.aiModeReward.SetActive(payout.paid);
  s.aiModeNoReward.SetActive(!payout.paid);
  if (payout.paid) {
    // 135 minutes are shown as 2 and 15.
    s.t_AIModeTime.text = Localize("FarmingField_1", payout.minutes / 60, payout.minutes % 60);
    if (payout.exp >= 1) LevelSystem::instance().OnEnemyKilled(payout.exp);
    s.t_AiModeEXP.text = GameSystem::Comma_Set(static_cast<double>(payout.exp));
    PayInto(s.aiModeLowMat, EtcItems::하급재료상자, payout.lowMat);
    PayInto(s.aiModeMiddleMat, EtcItems::중급재료상자, payout.middleMat);
    PayInto(s.aiModeLowItem, EtcItems::일반장비상자, payout.lowItem);
    PayInto(s.aiModeMiddleItem, EtcItems::고급장비상자, payout.middleItem);
    PayInto(s.aiModeHighItem, EtcItems::희귀장비상자, payout.highItem);
    PayInto(s.aiModeLeaf, EtcItems::찢어진양피지, payout.leaf);
    // One sync covers the experience and all the boxes, after the last of them has been added.
    FrequentDataManager::Sync();
    FrequentDataManager::ItemSync();
    LogManager::InsertLog("AI모드 종료", {{"시간 : ", std::to_string(payout.minutes) + "분"},
                                          {"경험치 : ", payout.exp},
                                          {"하급 재료 : ", payout.lowMat},
                                          {"중급 재료 : ", payout.middleMat},
                                          {"일반 장비 : ", payout.lowItem},
                                          {"고급 장비 : ", payout.middleItem},
                                          {"희귀 장비 : ", payout.highItem},
                                          {"찢어진 양피지 : ", payout.leaf}});
  }

  s.aiModeResultPopup.Open();
  // Reached without a payout too: the switch, the slot and the yields are cleared either way, so
  // one absence is settled once.
  storage::Save(file, "AIModeOn", 0);
  storage::Save(Account(), "AIModeSlot", -1);
  for (const char* key : kYieldKeys) storage::DeleteKey(file, key);
  BackStack::PushBackStack(this, &FarmingFieldManager::AIModeResultOK);
}

void FarmingFieldManager::AIModeResultOK() {
  screens_->aiModeResultPopup.Close();
  BackStack::NormalPopBackStack(this, &FarmingFieldManager::AIModeResultOK);
}

// The material x2 buff.

void FarmingFieldManager::LoadMaterial2X() {
  if (storage::Load(Account(), kBuffProduct, 0) != 1) return;
  const auto ends = text::DateTime::TryParse(storage::Load<std::string>(Account(), "material2xTime", ""));
  // An end that cannot be read leaves `mat2xInitTime` as it was.
  if (ends) mat2xInitTime = *ends;
  // Comparing with yesterday keeps the buff on through its last day. With an end at midnight of
  // the 10th, yesterday is the 9th on the 10th itself, so it stays on; on the 11th yesterday is
  // the 10th, and it ends.
  bool ended = false;
  // What was bought stays on without the server's date; the minute's check ends it when the server answers.
  IfServerTime(
      [&] { ended = YesterdayOf(ServerTimeManager::instance().GetServerTimeToday()) >= mat2xInitTime; });
  if (ended) {
    storage::Save(Account(), kBuffProduct, 0);
    material2x = false;
    return;
  }
  material2x = true;
  Material2XTimeCheck();
}

void FarmingFieldManager::Material2XTimeCheck() {
  if (!material2x) return;
  screens_->mat2XmainIcon.Show();
  ShowDaysLeft();
  // A repeated call replaces the running check, so there is one routine at a time.
  expiry_.Stop();
  expiry_ = Start(Material2XExpiry());
}

// The expiry day counts, and so does the day before today: on the day of purchase this shows 31.
void FarmingFieldManager::ShowDaysLeft() {
  // With an end 5 days after today's midnight, this gives 6 days. The device's time is enough for
  // the label; whether the buff ends is decided by the server's date alone.
  const text::TimeSpan left = mat2xInitTime - YesterdayOf(ServerTimeManager::DeviceTimeInKorea());
  screens_->t_MatRemaningTime.text = Localize("FarmingField_18", text::Fixed(left.TotalHours() / 24, 0));
}

engine::Routine FarmingFieldManager::Material2XExpiry() {
  while (true) {
    co_await engine::Seconds(kExpiryCheckSeconds);
    bool ended = false;
    // Without the server's date the buff and its label stay as they are, and the next try comes a
    // minute later.
    if (!IfServerTime([&] {
          ended = YesterdayOf(ServerTimeManager::instance().GetServerTimeToday()) >= mat2xInitTime;
        }))
      continue;
    if (ended) break;
    Debug::ForceLog("시간 체크");
    ShowDaysLeft();
  }
  // The flag is cleared in the save as well, so the next LoadMaterial2X() returns at its first
  // check.
  storage::Save(Account(), kBuffProduct, 0);
  material2x = false;
  screens_->mat2XmainIcon.Hide();
  ShopDB& shop = ShopDB::instance();
  if (const auto found = shop.PurchaseProducts.find(kBuffProduct); found != shop.PurchaseProducts.end()) {
    // Sets the product's count in the shop back to 0. Its entry is redrawn only if it has one,
    // hence the check on the pointer.
    found->second->currentLimitCount = 0;
    if (found->second->purchaseProduct) found->second->purchaseProduct->Refresh();
  }
}

}  // namespace game
