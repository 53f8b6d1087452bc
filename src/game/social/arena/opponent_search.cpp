/*
 * Turns backend replies into an opponent and its skills, and charges for a match as it starts. A
 * failed reply goes through DataManager's error check before the caller gets an empty or false
 * result.
 */
#include "game/social/arena/opponent_search.h"

#include "game/inventory/goods_manager.h"
#include "game/save/data_manager.h"
#include "game/social/arena/pvp_character.h"
#include "platform/backend/reply.h"

namespace game::duel {

std::optional<PVPCharacter> StrongestOpponent(const backend::Reply& reply) {
  if (!reply.IsSuccess()) {
    DataManager::instance().ErrorCodeCheck(reply);
    return std::nullopt;
  }
  return PVPCharacter::Strongest(reply.Rows());
}

bool ReadOpponentSkills(const backend::Reply& reply, PVPCharacter& opponent) {
  if (!reply.IsSuccess()) {
    DataManager::instance().ErrorCodeCheck(reply);
    return false;
  }
  opponent.SetSkillsFrom(reply.Rows());
  return true;
}

bool CountMatch(int& played, int freeMatches, std::int64_t price) {
  if (played < freeMatches) {
    ++played;
    return true;
  }
  GoodsManager& wallet = GoodsManager::instance();
  // Checked before anything changes, so a refusal leaves both the wallet and `played` as they
  // were.
  if (wallet.GetGoods(Goods::Diamond) < price) return false;
  wallet.Goods_Decrease(Goods::Diamond, price, true);
  ++played;
  return true;
}

}  // namespace game::duel
