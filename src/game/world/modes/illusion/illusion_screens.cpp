/*
 * Builds the barrier's lobby, score board and result window, and ties the leaderboard to the
 * manager's best score: `columns` sends the best out, and the entry callbacks bring it back in.
 */
#include "game/world/modes/illusion/illusion_screens.h"

#include "game/shell/hub.h"
#include "platform/backend/boards.h"
#include "platform/content/content.h"
#include "platform/text/number.h"

namespace game {

IllusionManager::Screens::Screens(IllusionManager& illusion)
    : illusion(illusion),
      panel("illusion", "modes/Illusion.qml", content::Settings("illusion")["levelLimit"].AsInt(),
            [&illusion] { illusion.Open(); }),
      scoreBoard(MainScreen(), "illusionScore", "modes/IllusionScore.qml", ui::kHidden),
      clearPopup(Windows(), "illusionClear", "modes/IllusionClear.qml") {
  board.columns = [&illusion] {
    return backend::Params{{"IllusionScore", illusion.maxScore},
                           {"IllusionNickname", illusion.maxScoreNickname}};
  };
  // The board holds the best; an account without an entry, as at the start of a season, starts again from 0.
  board.onOwnEntry = [&illusion](const backend::BoardEntry& own, bool adopt) {
    // Without `adopt` the manager keeps the best it has.
    if (!adopt) return;
    illusion.maxScoreNickname = own.extraData;
    illusion.maxScore = text::ParseDouble(own.score);
  };
  board.onNoEntry = [this, &illusion](bool adopt) {
    board.t_Nickname.text = Localize("Illusion_22");
    board.t_Score.text = "0";
    // The labels show the missing entry either way; the manager's best drops to 0 only on
    // adoption.
    if (!adopt) return;
    illusion.maxScore = 0;
    // The name must be filled in here too, or EnterDungeon would go on refusing.
    illusion.maxScoreNickname = Localize("Illusion_22");
  };
  board.onUnavailable = [&illusion] { illusion.Close(); };
}

}  // namespace game
