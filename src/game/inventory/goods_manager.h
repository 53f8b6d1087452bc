#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "game/inventory/goods.h"
#include "game/tables/enums.h"
#include "platform/engine/object.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace game {

// The wallet. A holding is the count of the currency's misc-item row; gold, skill points and sky stones
// belong to the character, the others to the account. A `CurrencyLabel` shows one.
class GoodsManager : public engine::Manager<GoodsManager> {
 public:
  GoodsManager();
  ~GoodsManager() override;

  bool Goods_Compare(Goods goods, std::int64_t value) const;
  // With `sync` the Items file is written at once; the account file always is.
  void Goods_Increase(Goods goods, std::int64_t value, bool sync);
  // It does not test the balance: compare first.
  void Goods_Decrease(Goods goods, std::int64_t value, bool sync);
  void Goods_Refresh(Goods goods);
  std::int64_t GetGoods(Goods goods) const;
  // 0 for a text that is no currency's save key.
  std::int64_t GetGoods(std::string_view saveKey) const;

  static bool IsGoods(int code) { return code >= 0 && code < kGoodsCount; }
  static Goods GoodsTypeCheck(int code) { return IsGoods(code) ? Goods{code} : Goods::Gold; }

  // Leads to where more of that item is sold or won.
  void HyperLink(EtcItems etcItemCode);
  // Closes what is in the shop's way, and opens it.
  void HyperLinkCheck();

  // From now on the text shows that holding, and the image its icon, for as long as they exist.
  void AddText(Goods goods, ui::Text& text, ui::Image* icon = nullptr);

 private:
  struct Bar;
  struct Display {
    engine::Handle<ui::Text> text;
    engine::Handle<ui::Image> icon;
  };

  void OnCreated() override;
  void Change(Goods goods, std::int64_t change, bool sync);
  void Draw(Goods goods);

  std::array<std::vector<Display>, kGoodsCount> displays_;
  bool started_ = false;
  std::unique_ptr<Bar> bar_;
};

}  // namespace game
