#pragma once

namespace game {

// The currencies, numbered like their misc-item codes.
enum class Goods {
  Gold,
  Diamond,
  SkillPoint,
  SkyStone,
  GuildPoint,
  GuildToken,
  GuildOrders,
  ArenaPoint,
  Mileage
};
inline constexpr int kGoodsCount = 9;

}  // namespace game
