#pragma once

#include <string>
#include <utility>

#include "platform/ui/list.h"
#include "platform/ui/widget.h"

namespace game {

// A list of the shop's or the exchange's rows, of whatever kinds. A kind of row is a `ui::Panel` that names a
// layout of its own, and whose constructor begins (ui::Widget& parent, std::string name); the list's layout,
// progression/shop/ShopRows.qml, loads each row's. A row does its checks of being shown in its `onShown`.
class ShopRows : public ui::ListBase {
 public:
  ShopRows(ui::Widget& parent, std::string name) : ListBase(parent, std::move(name)) {}

  // The arguments follow the parent and the name in the row's constructor.
  template <class Row, class... Arguments>
  Row& Add(Arguments&&... arguments) {
    return static_cast<Row&>(
        Adopt(new Row(*this, std::to_string(size()), std::forward<Arguments>(arguments)...)));
  }
  ui::Widget& operator[](int index) const { return At(index); }
};

// A page that holds one list of rows: a category of the shop, or a counter of the exchange.
struct ShopPage {
  ShopPage(ui::Widget& pages, const char* name)
      : page(pages, name, "progression/shop/ShopPage.qml", ui::kHidden) {}

  ui::Panel page;
  ShopRows rows{page, "rows"};
};

}  // namespace game
