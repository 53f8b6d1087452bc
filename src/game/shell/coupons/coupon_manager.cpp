/*
 * Runs the coupon window, sends the typed code to the server and turns the answer into items.
 * CouponApply raises the loading overlay and OnReply lowers it, then either reports a failure or
 * passes the body to ReadRewards. Entries that cannot be used are dropped there, and what remains
 * goes to Grant, which puts it in the inventory and shows it.
 */
#include "game/shell/coupons/coupon_manager.h"

#include "game/inventory/inventory_manager.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "platform/backend/client.h"
#include "platform/text/number.h"

namespace game {
namespace {

// The coupon service gives numbers as numbers or as text.
int WholeNumber(const json::Value& value) {
  return value.IsText() ? text::ParseInt(value.AsText()) : value.AsInt();
}

// The coupon is used up by now, so an entry that makes no sense must not cost the player the others.
std::vector<Materials> ReadRewards(const json::Value& body) {
  // A body without an `itemObject` array gives an empty list, which OnReply answers with a toast
  // instead of a grant.
  const json::Value* entries = body.Find("itemObject");
  if (!entries || !entries->IsArray()) return {};
  std::vector<Materials> rewards;
  for (const json::Value& entry : entries->items()) {
    try {
      const Materials reward{WholeNumber(entry["item"]["ItemCode"]), WholeNumber(entry["itemCount"])};
      // The code serves as an index into `etcItems_info`: with 100 items, 0 to 99 pass and 100 is
      // refused. A count of 0 passes, a negative one does not.
      if (reward.code < 0 || reward.code >= std::ssize(EtcItemDB::instance().etcItems_info) ||
          reward.count < 0) {
        throw std::out_of_range("a coupon's reward is no misc item: " + entry.Dump());
      }
      rewards.push_back(reward);
    } catch (const std::exception& error) {
      Debug::LogException(error);
    }
  }
  return rewards;
}

// `rewards` must not be empty, because `front` on an empty vector is undefined; OnReply checks
// this before the call.
void Grant(const std::vector<Materials>& rewards) {
  for (const Materials& reward : rewards) {
    InventoryManager::instance().EtcItem_Incerease(static_cast<EtcItems>(reward.code), reward.count, true);
  }
  BoxItemManager::instance().AddEtcItemView(EtcBoxType::쿠폰, rewards);
  const Materials& first = rewards.front();
  LogManager::InsertLog(
      "쿠폰 사용", {{"이름 ", EtcItemDB::instance().etcItems_info[first.code].name}, {"개수 ", first.count}});
}

}  // namespace

CouponManager::CouponManager(ui::Widget& page)
    : entry(page, "coupon", [this] { Open(); }), popup(Windows(), "coupon", "shell/settings/Coupon.qml") {
  // The busy overlay stops fingers, but not the enter key.
  couponCodeInput.onSubmit = [this] {
    if (popup.on && !LoadingManager::instance().on) CouponApply();
  };
}

void CouponManager::Open() {
  couponCodeInput.text.clear();
  popup.Open();
  // Close takes this entry off again, so every way of shutting the window has to go through Close.
  BackStack::PushBackStack(this, &CouponManager::Close);
}

void CouponManager::Close() {
  popup.Close();
  BackStack::NormalPopBackStack(this, &CouponManager::Close);
}

void CouponManager::CouponApply() {
  // An empty field is answered on the spot, before the overlay goes up and without a call to the
  // server.
  if (couponCodeInput.text.empty()) return Toast("Setting_6");
  LoadingManager::instance().Loading_On();
  backend::Client::instance().Send(backend::UseCoupon(couponCodeInput.text), this,
                                   [this](const backend::Reply& reply) { OnReply(reply); });
}

void CouponManager::OnReply(const backend::Reply& reply) {
  Debug::Log(reply.ToString());
  // Comes before the first return, since the overlay would otherwise stay up after a failure.
  LoadingManager::instance().Loading_Off();
  // A code that is not found gets its own toast and skips ErrorCodeCheck; other failures get a
  // toast and that check.
  if (reply.status == backend::status::kNotFound) return Toast("Setting_4");
  if (!reply.IsSuccess()) {
    Toast("Setting_5");
    return DataManager::instance().ErrorCodeCheck(reply);
  }
  Close();
  const std::vector<Materials> rewards = ReadRewards(reply.body);
  rewards.empty() ? Toast("Coupon_Empty") : Grant(rewards);
}

}  // namespace game
