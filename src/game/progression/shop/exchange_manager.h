#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "game/progression/shop/shop_rows.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/widgets/tap_menu.h"
#include "game/tables/enums.h"
#include "platform/engine/object.h"
#include "platform/engine/tween.h"

namespace game {

class BasicProduct;

// The token exchange: the tokens earned in play traded for goods, one tab for each token, through the shop's
// count keypad. Its rows count their purchases for the character. A dot lights on every row that one unit's
// price can pay for, on its tab, and on the window's menu entry.
class ExchangeManager : public engine::Manager<ExchangeManager> {
 public:
  static constexpr int kCategories = 10;
  // By category, which is also the tab.
  static constexpr EtcItems kTokens[kCategories] = {
      EtcItems::일반큐브조각, EtcItems::그린큐브조각, EtcItems::블루큐브조각, EtcItems::퍼플큐브조각,
      EtcItems::레드큐브조각, EtcItems::블랙큐브조각, EtcItems::천상큐브조각, EtcItems::리미트리스큐브조각,
      EtcItems::전쟁기여도,   EtcItems::떡국};

  struct CategorieByProducts {
    std::vector<engine::Handle<BasicProduct>> products;
  };

  ExchangeManager();
  ~ExchangeManager() override;

  // Called by the exchange table once it has loaded.
  void Initialized();
  void Open();
  void Close();
  bool IsOpen() const { return on_; }
  void SelectTab(int tab);
  // The holdings of the ten tokens.
  void TokenRefresh();
  // The dots of the token's category; a code of no category stands for the first.
  void AlertRefresh(EtcItems token);
  void Set_Descript(std::string_view key);
  static int CategoryOf(EtcItems token);

  // A token's icon and holding.
  struct TokenCount : ui::Panel {
    using Panel::Panel;
    ui::Image image{*this, "image"};
    ui::Text value{*this, "value"};
  };

  MenuEntry entry{"exchange", [this] { Open(); }};
  // The window's dot.
  ui::Panel& mainAlert = entry.alert;
  ui::Panel popup;
  // All that fades in.
  ui::Panel exchangeMaterial{popup, "popup"};
  ui::Button closeButton{popup, "close", [this] { Close(); }};
  TapMenuGroup tap{popup, "tabs"};
  ui::Panel pages{popup, "pages"};
  ui::List<TokenCount> tokenCounts{popup, "tokens"};
  ui::Text t_Descript{popup, "t_Descript"};

  std::array<ShopRows*, kCategories> productContents{};
  std::array<CategorieByProducts, kCategories> categorieByProducts;

 private:
  void CloseWindow();

  std::array<std::unique_ptr<ShopPage>, kCategories> pages_;
  std::array<std::unique_ptr<TapMenu>, kCategories> tabs_;
  engine::Tween fade_;
  bool on_ = false;
};

}  // namespace game
