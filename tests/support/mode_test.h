#pragma once

#include <optional>

#include "driver/modes.h"
#include "game/combat/enemies/spawner.h"
#include "game/combat/fighters/ability.h"
#include "game/inventory/etc_item_slot.h"
#include "game/shell/hub.h"
#include "game/shell/loading/loading_manager.h"
#include "game/tables/items/etc_item_db.h"
#include "game/world/modes/dungeon_manager.h"
#include "support/story_test.h"

namespace support {

// A warrior who is past the gates of the modes.
class ModeTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    driver::ReachLevel(60);
    game.Wait(4);
    while (game::BackStack::Count() > 0) game.Back();
  }

  static game::DungeonManager& modes() { return game::DungeonManager::instance(); }

  void Fall() {
    player().ability.currentHp = 1;
    game.WaitUntil([] { return player().deathOn; }, 30, "the character's death");
  }

  // A reward tile opens the details of its item, that item where the caller knows it, and closes again.
  void ExpectTileShowsItsItem(const std::string& tile, std::optional<game::EtcItems> item = {}) {
    const int code = item ? game::Code(*item) : game.Get<game::EtcItemSlot>(tile).item_code;
    game.Tap(tile);
    ASSERT_TRUE(game.Visible("miscOverlay")) << tile;
    EXPECT_EQ(game.Text("miscOverlay/card/t_ItemName"),
              game::EtcItemDB::instance().etcItems_info.at(code).name)
        << tile;
    game.Tap("miscOverlay/close");
    game.Wait(0.5);
    EXPECT_FALSE(game.Visible("miscOverlay")) << tile;
  }

  // What must hold after every way out of every mode.
  void ExpectBackOnTheField() {
    driver::WaitForField(game);
    game.Wait(3);
    EXPECT_EQ(modes().currentDungeonType, game::DungeonType::없음);
    EXPECT_TRUE(maps().currentMapInfo);
    EXPECT_EQ(player().findEnemyDistance, 150);
    EXPECT_FALSE(player().allStop || player().deathOn || tracker().questAutoFighting);
    EXPECT_EQ(engine::TimeScale(), 1);
    EXPECT_FALSE(modes().exitButton.active());
    EXPECT_FALSE(game::LoadingManager::instance().on);
    EXPECT_EQ(game::BackStack::Count(), 0);
    EXPECT_TRUE(game.Reachable("hud/top/menu/open"));
    EXPECT_TRUE(game.Visible("hud/quests/main"));
  }
};

}  // namespace support
