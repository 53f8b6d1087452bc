/*
 * Offers the products sold for real money to the store, carries a purchase through, and hands out
 * what was paid for. On the first frame the offers are collected and the catalogue is requested;
 * its arrival redraws the prices across the game. OnPurchase covers the screen and starts the
 * store's dialogue, and OnPurchaseComplete sends the bought id to the pass, costume, blessing or
 * shop product it belongs to. Granting comes first, then saving, notice, tracking and payment
 * total, so that a late failure cannot undo the grant. ImmediatelyAlert puts a confirmation window
 * in front of the same path.
 */
#include "game/progression/shop/iap_manager.h"

#include <algorithm>

#include "game/characters/buffs/cube_origin_bless_manager.h"
#include "game/characters/costumes/costume_manager.h"
#include "game/progression/events/event_manager.h"
#include "game/progression/mail/post_manager.h"
#include "game/progression/shop/pass_package_manager.h"
#include "game/progression/shop/purchase_product.h"
#include "game/progression/shop/shop_manager.h"
#include "game/save/data_manager.h"
#include "game/save/debug.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "game/shell/server/log_manager.h"
#include "game/shell/server/server_time_manager.h"
#include "game/tables/shop/shop_db.h"
#include "game/world/modes/farming_field/farming_field_manager.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/storage/storage.h"

namespace game {
namespace {

// Despite the name, this and the blessing's text are searched for anywhere in an id, not just at
// its start, so no other kind of product may contain them.
constexpr std::string_view kCostumePrefix = "costume_";
constexpr std::string_view kBlessingPrefix = "cubeoriginbless";
constexpr std::string_view kMaterialDoubling = "material2x";
constexpr int kDoublingDays = 30;

json::Value Settings() { return content::Settings("paid"); }

// Wraps one step that follows a grant: a standard exception is logged and goes no further, so the
// steps after it still run.
void AfterGrant(const std::function<void()>& step) {
  try {
    step();
  } catch (const std::exception& error) {
    LogManager::InsertLog("결제 트래킹 Exception", {{"에러 내용 : ", error.what()}});
  }
}

}  // namespace

// The confirmation window. It holds no state of the purchase: its buttons call back into the
// manager, which owns it and therefore outlives the reference.
struct IAPManager::Window {
  explicit Window(IAPManager& manager) : manager(manager) {}

  IAPManager& manager;
  PopupController_Blur immediatelyAlert{Overlays(), "paidConfirm", "progression/paid/PaidConfirm.qml"};
  ui::Text t_Name{immediatelyAlert, "t_Name"};
  ui::Text t_Price{immediatelyAlert, "t_Price"};
  ui::Button ok{immediatelyAlert, "ok", [this] { manager.ImmediatelyOK(); }};
  ui::Button cancel{immediatelyAlert, "cancel", [this] { manager.ImmediatelyCancel(); }};
};

IAPManager::IAPManager() : window_(std::make_unique<Window>(*this)) {}

// Defined after Window, because unique_ptr needs the complete type to delete it.
IAPManager::~IAPManager() = default;

// Null when the store does not know the id, so callers have to check before they read a price.
const IAPManager::Product* IAPManager::GetProduct(std::string_view productId) const {
  return device::Billing::instance().FindProduct(productId);
}

bool IAPManager::CatalogueLoaded() const { return device::Billing::instance().IsCatalogLoaded(); }

void IAPManager::OnFirstFrame() {
  // The shop table has loaded by now: its rows come first, then the offers that live outside it. Like a real
  // store's, the titles are in the player's language.
  for (const ProductInfo& product : ShopDB::instance().products) {
    // Only rows priced in won go to the store; those paid for with goods of the game are not
    // offered there.
    if (product.consomeItem.type != EtcItems::KRW) continue;
    // An id is offered once. When several rows share a save key, the first sets the title and the
    // price.
    if (std::ranges::find(offers_, product.limitSaveKey, &Product::id) != offers_.end()) continue;
    offers_.push_back(
        {product.limitSaveKey, product.localizeName, static_cast<double>(product.consomeItem.count)});
  }
  PassPackageManager& passes = PassPackageManager::instance();
  for (const PassPackageGroup* pass :
       {&passes.growPackage, &passes.growPackage_2, &passes.growPackage_3, &passes.scenarioPass}) {
    offers_.push_back({pass->terms.productId, Localize(pass->terms.nameKey), double(pass->terms.price)});
  }
  const json::Value settings = Settings();
  for (const json::Value& offer : settings["offers"].items()) {
    offers_.push_back({offer["id"].AsText(), Localize(offer["title"].AsText()), offer["price"].AsDouble()});
  }
  // Taken from the finished list, so the ids cover the table's rows, the passes and the offers
  // from the settings in the same order as offers_.
  for (const Product& offer : offers_) productIds.push_back(offer.id);

  // A catalogue that is already there only needs its prices drawn; asking again would put the shop
  // back into its loading state.
  if (CatalogueLoaded()) return PriceRefresh();
  LoadCatalogue();
}

void IAPManager::LoadCatalogue() {
  // Set before the request, so that an answer arriving at once is not overwritten by the loading
  // state.
  ShopManager::instance().catalogue = ShopManager::Catalogue::Loading;
  device::Billing::instance().LoadCatalog(offers_, this, [this](bool loaded) {
    if (!loaded) {
      Debug::LogWarning("the store's catalogue did not load");
      catalogueFailed = true;
      return ShopManager::instance().CatalogueFailed();
    }
    PriceRefresh();
  });
}

void IAPManager::PriceRefresh() {
  for (ProductInfo& product : ShopDB::instance().products) {
    // A product has no row to redraw when this pointer is null.
    if (product.purchaseProduct) product.purchaseProduct->PriceRefresh();
  }
  PassPackageManager::instance().PriceRefresh();
  CubeOriginBlessManager::instance().PriceRefresh();
  if (CostumeManager::instance().IsOpen()) CostumeManager::instance().ButtonRefresh();
  // Comes last, so the shop hears of the catalogue when the rows, passes and blessing already show
  // their prices.
  ShopManager::instance().CatalogueLoaded();
}

void IAPManager::OnPurchase(std::string_view productId) {
  // Without a catalogue the request is only logged. This stands before the overlay goes on, since
  // no answer would come to take it off.
  if (!CatalogueLoaded()) return Debug::ForceLog(fmt::format("not loaded yet: {}", productId));
  LoadingManager::instance().Loading_On();
  // Both ways out remove the overlay: a completed purchase does so at the end of
  // OnPurchaseComplete, any other outcome right here.
  device::Billing::instance().Buy(productId, this, [this](const device::Billing::Purchase& purchase) {
    if (purchase.outcome == device::Billing::Outcome::Completed) return OnPurchaseComplete(purchase);
    Debug::ForceLog(fmt::format("purchase not completed: {}", purchase.product.id));
    LoadingManager::instance().Loading_Off();
  });
}

// Runs once the store reports the purchase as completed. The branches test the id in turn, and the
// first match decides what is granted. An id that fits none of them returns early, without save,
// notice, tracking or payment total.
void IAPManager::OnPurchaseComplete(const device::Billing::Purchase& purchase) {
  // The busy overlay goes off however this ends, also when a grant fails.
  struct OverlayOff {
    // As a destructor it also runs on the early return and when an exception leaves the function,
    // where a plain call at the end would be skipped and the screen would stay covered.
    ~OverlayOff() { LoadingManager::instance().Loading_Off(); }
  } overlayOff;
  const std::string& id = purchase.product.id;
  ShopDB& shop = ShopDB::instance();
  // What was paid for is granted whether or not the server gives its date, which is read once, before
  // anything is granted. Without it the periods and the month's total keep what they last knew.
  std::optional<text::DateTime> today;
  // The result is not needed: on failure today simply stays empty, and the later steps check for
  // that.
  IfServerTime([&today] { today = ServerTimeManager::instance().GetServerTimeToday(); });
  if (PassPackageGroup* pass = PassPackageManager::instance().PassOf(id)) {
    pass->Buy();
  } else if (id.find(kCostumePrefix) != std::string::npos) {
    CostumeManager& costumes = CostumeManager::instance();
    if (const auto found = costumes.costumeLibrary.find(id); found != costumes.costumeLibrary.end())
      costumes.Grant(*found->second);
  } else if (id == CubeOriginBlessManager::kFirstProduct || id == CubeOriginBlessManager::kSecondProduct) {
    CubeOriginBlessManager::instance().Grant(id);
  } else if (const auto found = shop.PurchaseProducts.find(id); found != shop.PurchaseProducts.end()) {
    GrantShopProduct(*found->second, today);
  } else {
    // No button passes such an id; whatever was paid is the store's to refund.
    return Debug::LogError(fmt::format("a purchase of an unknown product: {}", id));
  }

  // What has been granted stays granted whatever fails from here on, and each step's failure is logged on its
  // own: a tracking that fails must not cost the purchase its payment total and first-purchase credit.
  AfterGrant([] { DataManager::instance().CurrentCharacterSave(false); });
  GameSystem::instance().noticeManager.NoticeDelay(
      id.find(kCostumePrefix) != std::string::npos ? Localize("Shop_107")
      : id.find(kBlessingPrefix) != std::string::npos ? Localize("큐브 오리진의 축복이 적용되었습니다")
                                                      : Localize("Shop_106"));
  // Kept apart from the payment total below, so an exception in tracking ends only this step.
  AfterGrant([this, &purchase] { Track(purchase); });
  AfterGrant([&purchase, today] {
    EventManager& events = EventManager::instance();
    // Comes before the payment is added, so that a total begun anew does not drop this purchase.
    // Both calls get the date read above, so midnight passing in between cannot split them.
    events.TotalPayInit(today);
    // The cast drops any fraction: a price of 12.99 adds 12 to the total.
    events.AddTotalPay(purchase.product.title, static_cast<int>(purchase.product.price), today);
  });
}

// Delivers the goods by mail and not straight into the inventory, then counts the purchase against
// the product's limit.
void IAPManager::GrantShopProduct(ProductInfo& product, std::optional<text::DateTime> today) {
  PostManager& posts = PostManager::instance();
  for (const Etcitem_Info& give : product.giveItem)
    posts.AddLocalPostTransaction(product.localizeName, Code(give.type), give.count);
  // One sync after the loop sends the whole product: three given items make three posts but a
  // single sync.
  posts.LocalPostSync();
  if (product.limitType != LimitType::없음) {
    // Without the server's date the purchase still counts, in the period that the row last knew.
    if (today) product.TimeCheckForBuy(*today);
    // Follows the period check, so a count that the check sets back still includes this purchase.
    // It is saved straight after, before the check below can look at the raised count.
    ++product.currentLimitCount;
    product.LimitCountSave();
    if (today) product.LimitTimeCheck(*today);
  }
  if (product.limitSaveKey == kMaterialDoubling) {
    StartMaterialDoubling(today);
    // Counting it redrew the days left before the new end was known.
    if (product.purchaseProduct) product.purchaseProduct->Refresh();
  }
}

void IAPManager::StartMaterialDoubling(std::optional<text::DateTime> today) {
  FarmingFieldManager& farm = FarmingFieldManager::instance();
  // What was paid for starts today, by the device's clock in Korea when the server's cannot be read.
  const text::DateTime start = today.value_or(ServerTimeManager::DeviceTimeInKorea().Date());
  // Counted in whole days from a date: a start on 1 March gives 31 March.
  farm.mat2xInitTime = start.AddDays(kDoublingDays);
  // Stored under the account's file, the same one the ad rows use, so the doubling belongs to the
  // account and not to one character.
  storage::Save(DataManager::instance().familySaveFile, "material2xTime", farm.mat2xInitTime.ToStored());
  farm.material2x = true;
  // Needs both the new end and the flag in place, so it is the last step.
  farm.Material2XTimeCheck();
}

void IAPManager::Track(const device::Billing::Purchase& purchase) {
  // Purchases made in the editor or by a game manager are not reported as revenue.
  if (device::IsEditor() || DataManager::instance().IsGameManager()) return;
  device::Attribution::instance().TrackRevenue({.eventToken = Settings()["revenueEventToken"].AsText(),
                                                .amount = std::trunc(purchase.product.price),
                                                .currencyCode = purchase.product.currencyCode,
                                                .transactionId = purchase.transactionId});
}

// Asks before buying. The id is remembered for ImmediatelyOK, which gets no argument from its
// button. A product outside the shop table is shown by its bare id, and one the store does not
// know gets an empty price.
void IAPManager::ImmediatelyAlert(std::string_view key) {
  immediatelyKey = key;
  const ShopDB& shop = ShopDB::instance();
  const auto found = shop.PurchaseProducts.find(key);
  window_->t_Name.text =
      found == shop.PurchaseProducts.end() ? std::string(key) : found->second->localizeName;
  const Product* product = GetProduct(key);
  window_->t_Price.text =
      product ? GameSystem::Comma_Set_decimal(product->price) + " " + product->currencyCode : std::string();
  window_->immediatelyAlert.Open();
  // The back key acts like the cancel button, so both ways out of the window take this entry off
  // again.
  BackStack::PushBackStack(this, &IAPManager::ImmediatelyCancel);
}

void IAPManager::ImmediatelyOK() {
  // The window and its back entry go before the purchase starts, so neither is left under the busy
  // overlay.
  window_->immediatelyAlert.Close();
  BackStack::NormalPopBackStack(this, &IAPManager::ImmediatelyCancel);
  OnPurchase(immediatelyKey);
}

// Buys nothing. The remembered id stays until the next ImmediatelyAlert replaces it.
void IAPManager::ImmediatelyCancel() {
  window_->immediatelyAlert.Close();
  BackStack::NormalPopBackStack(this, &IAPManager::ImmediatelyCancel);
}

}  // namespace game
