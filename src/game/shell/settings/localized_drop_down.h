#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/list.h"

namespace game {

// One language of the list. It names itself in its own words, whatever the current language is.
class LocalizedDropDownItem : public ui::Button {
 public:
  LocalizedDropDownItem(ui::Widget& parent, std::string name, int languageCode,
                        std::function<void(int)> onSelected);

  void Select() { onSelected_(languageCode); }

  const int languageCode;
  ui::Image icon{*this, "image"};
  ui::Text title{*this, "title"};
  ui::Panel selectFrame{*this, "mark", ui::kHidden};

 private:
  std::function<void(int)> onSelected_;
};

// The current language, which unfolds into the list of all.
class LocalizedDropDown : public ui::Panel {
 public:
  LocalizedDropDown(ui::Widget& parent, std::string name, const std::function<void(int)>& onSelected);

  void Select() { contents.SetActive(!contents.active()); }
  void Refresh();

  int languageCode = 0;

 private:
  ui::Button head{*this, "open", [this] { Select(); }};
  ui::Image icon{head, "image"};
  ui::Text t_title{head, "title"};
  ui::Panel contents{*this, "contents", ui::kHidden};
  ui::List<LocalizedDropDownItem> items{contents, "items"};
};

}  // namespace game
