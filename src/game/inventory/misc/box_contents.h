#pragma once

#include <cstdint>
#include <vector>

// What material, draw and gold boxes give.
namespace game {

struct ErcItem_info;

// The materials of the box's own grade, in the order of the sheet.
const std::vector<ErcItem_info*>& MaterialsOf(const ErcItem_info& box);
// The items of one tier of the draw box, which are equally likely.
std::vector<ErcItem_info*> JerathPrizes(int tier);
// It grows with the step of the guide quest.
std::int64_t GoldPerBox(int guideStep);

}  // namespace game
