/*
 * Builds the shop's ad rows from the paid settings and runs each row's cycle of offer, video,
 * reward and wait. What a row shows follows from the last reward's time plus the lock time:
 * TimeRefresh compares that with the device's clock and either offers the button or starts a
 * countdown. BuyButton asks the server's time again before it hands the row to the ad front.
 * RewardProvide sets and saves the new time, which locks the row again.
 */
#include "game/progression/shop/ad_product.h"

#include <fmt/core.h>

#include <cmath>

#include "game/inventory/inventory_manager.h"
#include "game/progression/shop/shop_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/ads/primary_ad_manager.h"
#include "game/shell/hub.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/content/content.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

const std::string& Account() { return DataManager::instance().familySaveFile; }

// Hours do not wrap into days: 3725 seconds read 01:02:05, and 90000 read 25:00:00.
std::string Clock(double seconds) {
  const auto whole = static_cast<std::int64_t>(seconds);
  return fmt::format("{:02}:{:02}:{:02}", whole / 3600, whole % 3600 / 60, whole % 60);
}

// Throws on an unknown item name or an id reserved by the ad front, so a bad row stops the
// building of the rows instead of turning up later as a product that cannot be given.
AdProduct::Terms ReadTerms(const json::Value& row) {
  const std::string& member = row["item"].AsText();
  const auto item = MemberNamed<EtcItems>(member);
  if (!item) throw std::runtime_error("paid.json: no misc item is named " + member);
  AdProduct::Terms terms{
      row["id"].AsText(), {*item, row["count"].AsInt()}, row["lockTime"].AsInt(), row["saveKey"].AsText()};
  if (terms.id == PrimaryAdManager::kRevival || terms.id == PrimaryAdManager::kItemSpawn)
    throw std::runtime_error("paid.json: the ad front keeps the id " + terms.id + " for itself");
  return terms;
}

}  // namespace

AdProduct::AdProduct(ui::Widget& parent, std::string name, Terms terms)
    : Panel(parent, std::move(name), "progression/paid/AdRow.qml"), terms(std::move(terms)) {
  // Worked out anew from the clock at each showing, since the countdown only subtracts its own
  // one-second waits and does not read the clock again.
  onShown = [this] { TimeRefresh(); };
}

void AdProduct::Init() {
  // Written in Korea time, and read back as it stands, wherever the device is.
  if (const auto stored = text::DateTime::TryParse(storage::Load<std::string>(Account(), terms.saveKey, "")))
    buyTime = *stored;
  giveItemSlot.Set(terms.give_Item.type, terms.give_Item.count);
  t_Name.text = Localize(EtcItemDB::instance().Row(terms.give_Item.type).localizeKey);
  TimeRefresh();
}

void AdProduct::TimeRefresh() {
  const text::DateTime now = ServerTimeManager::DeviceTimeInKorea();
  // The old countdown has to end first; otherwise two of them would write the same text, and the
  // older one could open the button early.
  timeCount.Stop();
  // At the exact unlock moment the row still counts as locked, but the countdown then gets 0
  // seconds, skips its loop and offers the button.
  if (now > UnlockTime()) {
    lockButton.Hide();
    buyButton.Show();
    return;
  }
  lockButton.Show();
  buyButton.Hide();
  timeCount = Start(Countdown((UnlockTime() - now).TotalSeconds()));
}

engine::Routine AdProduct::Countdown(double remaining) {
  while (remaining > 0) {
    // Subtracted before drawing: with 10.4 seconds left the text starts at 00:00:09. The loop runs
    // eleven times, the last at 00:00:00, so the fraction is rounded up and the button does not
    // open ahead of time.
    remaining -= 1;
    t_Time.text = Clock(std::max(remaining, 0.0));
    co_await engine::Seconds(1);
  }
  buyButton.Show();
  lockButton.Hide();
}

void AdProduct::BuyButton() {
  bool unlocked = false;
  // The buttons are drawn by the device's clock, so setting that forward can show the buy button;
  // this check by the server's time decides. If that time cannot be had, no ad starts.
  if (!WithServerTime([&] { unlocked = ServerTimeManager::instance().GetServerTimeNow() > UnlockTime(); }))
    return;
  if (!unlocked) return;
  PrimaryAdManager& ads = PrimaryAdManager::instance();
  // Set before the ad starts, so that the front already knows which row is being watched for.
  ads.currentAdProduct = *this;
  ads.ShowRewardedAd(terms.id);
}

void AdProduct::RewardProvide() {
  // The ad has been watched: without the server's time the wait starts by the device's, so that the reward is
  // neither lost nor had again at once.
  if (!IfServerTime([this] { buyTime = ServerTimeManager::instance().GetServerTimeNow(); }))
    buyTime = ServerTimeManager::DeviceTimeInKorea();
  InventoryManager::instance().EtcItem_Incerease(terms.give_Item.type, terms.give_Item.count, true);
  Toast("Shop_100");
  storage::Save(Account(), terms.saveKey, buyTime.ToStored());
  // Last, because it reads the new buyTime: it swaps the button for the lock and starts the next
  // countdown.
  TimeRefresh();
  LogManager::InsertLog("광고 보상", {{"아이템 이름 : ", std::string(NameOf(terms.give_Item.type))},
                                      {"아이템 개수 : ", terms.give_Item.count}});
}

// --- The rows

AdProducts::AdProducts() {
  // Held in a named value because the loop walks its items; a temporary could be gone before the
  // first row is read.
  const json::Value settings = content::Settings("paid");
  for (const json::Value& row : settings["adProducts"].items())
    rows.push_back(ShopManager::instance().adContents.Add<AdProduct>(ReadTerms(row)));
}

void AdProducts::OnFirstFrame() {
  for (const engine::Handle<AdProduct>& row : rows) row->Init();
}

}  // namespace game
