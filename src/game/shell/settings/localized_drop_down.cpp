/*
 * Builds a list with one entry per language and shows the current one in its head. A tap only
 * reports the code to the owner, which then sets languageCode and calls Refresh to move the frame.
 */
#include "game/shell/settings/localized_drop_down.h"

#include "game/shell/localization/localizing_manager.h"

namespace game {
namespace {

struct Language {
  const char* title;
  const char* icon;
};
// By `LanguageCode`.
constexpr std::array<Language, kLanguageCount> kLanguages{
    {{"한국어", "icon/yin-yang/blue"}, {"简体中文", "icon/asian-lantern/red"}}};

}  // namespace

LocalizedDropDownItem::LocalizedDropDownItem(ui::Widget& parent, std::string name, int languageCode,
                                             std::function<void(int)> onSelected)
    : Button(parent, std::move(name), [this] { Select(); }),
      languageCode(languageCode),
      onSelected_(std::move(onSelected)) {
  icon.picture = kLanguages.at(languageCode).icon;
  title.text = kLanguages.at(languageCode).title;
}

LocalizedDropDown::LocalizedDropDown(ui::Widget& parent, std::string name,
                                     const std::function<void(int)>& onSelected)
    : Panel(parent, std::move(name)) {
  // Entries are added in code order, so an entry's position equals its language code. Refresh
  // relies on this when it indexes the list.
  for (int code = 0; code < kLanguageCount; ++code) items.Add(code, onSelected);
  // Folds the list when the panel is hidden, so it does not come back unfolded.
  onHidden = [this] { contents.Hide(); };
}

void LocalizedDropDown::Refresh() {
  icon.picture = items[languageCode].icon.picture;
  t_title.text = items[languageCode].title.text;
  for (LocalizedDropDownItem& item : items) item.selectFrame.SetActive(item.languageCode == languageCode);
}

}  // namespace game
