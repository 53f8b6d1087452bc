/*
 * Runs the token exchange window: ten tabs, each with a token, a page of product rows and an alert
 * dot. Category, tab, page and token share one index, so the arrays here and kTokens in the header
 * must keep the same order. Initialized fills the pages from the table, after which AlertRefresh
 * carries a change in a token's holding from the rows up to the tab and the menu entry. Open and
 * Close fade the window, and on_ changes at once while the window itself stays until the fade
 * ends.
 */
#include "game/progression/shop/exchange_manager.h"

#include "game/inventory/inventory_manager.h"
#include "game/progression/shop/basic_product.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/hub/whole_screen.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/shop/exchange_db.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.2f;
constexpr const char* kPageNames[] = {"normal", "green", "blue",      "purple", "red",
                                      "black",  "sky",   "limitless", "war",    "event"};

// What each counter is for, shown when its tab is chosen.
constexpr const char* kAbouts[] = {"Exchange_About0", "Exchange_About1", "Exchange_About2", "Exchange_About3",
                                   "Exchange_About4", "Exchange_About5", "Exchange_About6", "Exchange_About7",
                                   "Exchange_About8", "Exchange_About9"};

}  // namespace

ExchangeManager::ExchangeManager()
    : popup(Windows(), "exchange", "progression/shop/Exchange.qml", ui::kHidden) {
  for (int category = 0; category < kCategories; ++category) {
    pages_[category] = std::make_unique<ShopPage>(pages, kPageNames[category]);
    // Points into the page that pages_ owns, so it is valid just as long as that page.
    productContents[category] = &pages_[category]->rows;
    tabs_[category] = std::make_unique<TapMenu>(tap, kPageNames[category], &pages_[category]->page,
                                                [this, category] { Set_Descript(kAbouts[category]); });
    tokenCounts.Add();
  }
}

ExchangeManager::~ExchangeManager() = default;

int ExchangeManager::CategoryOf(EtcItems token) {
  // Starts at 1 because category 0 is also the fallback: the first token and a code outside the
  // list both end at the return below.
  for (int category = 1; category < kCategories; ++category) {
    if (kTokens[category] == token) return category;
  }
  return 0;
}

void ExchangeManager::Initialized() {
  for (CategorieByProducts& list : categorieByProducts) list.products.clear();
  for (ProductInfo& product : ExchangeDB::instance().products) {
    // Products that are not on offer get no row, and so cannot light a dot.
    if (!product.available) continue;
    const int category = product.category;
    BasicProduct& row = productContents.at(category)->Add<BasicProduct>();
    row.Initialized(product);
    row.exchange = true;
    row.exchangeCategorie = category;
    categorieByProducts.at(category).products.emplace_back(&row);
  }
  // Runs after the loop, when the rows of every category exist; one call for each token sets all
  // ten tabs.
  for (EtcItems token : kTokens) AlertRefresh(token);
}

void ExchangeManager::AlertRefresh(EtcItems token) {
  const int category = CategoryOf(token);
  // A change in the last category's token redraws the holdings right here; the other tokens'
  // figures are redrawn by Open.
  if (category == kCategories - 1) TokenRefresh();
  bool any = false;
  for (const engine::Handle<BasicProduct>& row : categorieByProducts.at(category).products) {
    // No early exit at the first affordable row, since the call also sets that row's own dot. A
    // handle whose row is gone is passed over.
    if (row && row->AlertRefresh()) any = true;
  }
  tap[category].alert.SetActive(any);
  bool lit = false;
  // The menu entry stays lit while another tab still has something affordable, so all ten are
  // asked and not just the one that changed.
  for (int other = 0; other < kCategories; ++other) lit = lit || tap[other].alert.active();
  entry.SetAlert(lit);
}

void ExchangeManager::TokenRefresh() {
  for (int category = 0; category < kCategories; ++category) {
    const ErcItem_info& token = EtcItemDB::instance().Row(kTokens[category]);
    tokenCounts[category].image.picture = token.image;
    tokenCounts[category].value.text = GameSystem::Comma_Set(static_cast<double>(token.count));
  }
}

void ExchangeManager::Set_Descript(std::string_view key) { t_Descript.text = Localize(key); }

void ExchangeManager::Open() {
  CloseMainMenu();
  // Tested before on_ is set, so opening the window while it is open does not put Close on the
  // back stack a second time.
  if (!IsOpen()) BackStack::PushBackStack(this, &ExchangeManager::Close);
  on_ = true;
  ShowMainScreen(false);
  TokenRefresh();
  SelectTab(0);
  // A closing fade may still be running, and its end hides the window. It has to be finished
  // before Show, or it would take away the window just opened.
  fade_.Complete();
  popup.inert = false;
  popup.Show();
  exchangeMaterial.alpha = 0;
  fade_ = popup.To(exchangeMaterial.alpha, 1, kFadeSeconds).RealTime();
}

void ExchangeManager::Close() {
  if (!IsOpen()) return;
  // Cleared before the fade begins, so a second Close during it returns at the check above and the
  // main screen is not brought back twice.
  on_ = false;
  ShowMainScreen(true);
  popup.inert = true;
  fade_.Complete();
  fade_ = popup.To(exchangeMaterial.alpha, 0, kFadeSeconds).RealTime().OnComplete([this] { CloseWindow(); });
  BackStack::NormalPopBackStack(this, &ExchangeManager::Close);
}

void ExchangeManager::CloseWindow() {
  // Undoes what Close left behind, a clear and inert window, so the next opening does not depend
  // on how the last one ended.
  exchangeMaterial.alpha = 1;
  popup.inert = false;
  popup.Hide();
}

void ExchangeManager::SelectTab(int tab) { tap.TapSelect(tap[tab]); }

}  // namespace game
