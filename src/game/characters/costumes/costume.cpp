/*
 * A list button bound by reference to a row of the costume table. The constructor fills in name,
 * icon and grade once; Refresh redraws what the row's `have` and `equip` say, so whoever changes
 * those must call it.
 */
#include "game/characters/costumes/costume.h"

#include "game/characters/costumes/costume_manager.h"
#include "game/tables/items/costume_db.h"

namespace game {

Costume::Costume(ui::Widget& parent, std::string name, int id)
    : Button(parent, std::move(name), [this] { Select(); }),
      costumeInfo(CostumeDB::instance().costumes_info.at(id)) {
  t_Name.text = costumeInfo.name;
  icon.picture = costumeInfo.icon;
  background.picture = fmt::format("grade/{}", Code(costumeInfo.grade));
}

void Costume::Select() { CostumeManager::instance().SelectCostume(*this); }

void Costume::Refresh() {
  constexpr ui::Color kGrey{0.5f, 0.5f, 0.5f};
  t_Name.tint = icon.tint = background.tint = costumeInfo.have ? engine::kWhite : kGrey;
  equipMark.SetActive(costumeInfo.equip);
}

}  // namespace game
