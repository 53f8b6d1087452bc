#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>
#include <csignal>

#include "desktop/bridge/widget_state.h"
#include "desktop/window/game_loop.h"
#include "desktop/window/game_window.h"
#include "driver/game.h"
#include "game/characters/level/level_system.h"
#include "game/combat/player/player_controller.h"
#include "game/progression/quests/quest_manager.h"
#include "game/save/data_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/tables/world/enemy_db.h"
#include "game/world/maps/map_manager.h"
#include "platform/engine/scenes.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"
#include "support/window_items.h"

namespace desktop {
namespace {

constexpr int kTickMilliseconds = 200;
// After a click, the time that a person would give the screen to answer.
constexpr int kPauseAfterInput = 600;

int Kills() {
  int kills = 0;
  for (const game::Enemy& enemy : game::EnemyDB::instance().enemys) kills += enemy.kill_Count;
  return kills;
}

// A person at the real window: the game runs in its own loop, and every input is a pointer or key event
// that xdotool sends through the X server.
class Person {
 public:
  Person(driver::Game& game, GameWindow& window) : game_(game), window_(window) {}

  struct Stage {
    std::string what;
    std::function<bool()> done;
    // Gives one input, if it sees one to give, and says whether it did.
    std::function<bool()> act;
    int seconds;
  };

  // Plays the stages one after another, then closes the game as a player would. A stage that is not done in
  // its time fails the test and ends the play.
  void Play(const std::vector<Stage>& stages) {
    std::size_t stage = 0;
    QElapsedTimer clock;
    clock.start();
    qint64 began = 0, quietUntil = 0;
    QTimer turns;
    QObject::connect(&turns, &QTimer::timeout, [&] {
      const engine::App::Scope scope(game_.app());
      // Between scenes a path may lead nowhere for a moment.
      const auto holds = [](const std::function<bool()>& test) {
        try {
          return test();
        } catch (const std::exception&) {
          return false;
        }
      };
      if (holds(stages.at(stage).done)) {
        began = clock.elapsed();
        if (++stage == stages.size()) return game_.app().RequestQuit();
      }
      if (clock.elapsed() - began > stages[stage].seconds * 1000) {
        const std::string picture = testing::TempDir() + "real_window_stuck.png";
        window_.grabWindow().save(QString::fromStdString(picture));
        ADD_FAILURE() << "waited " << stages[stage].seconds << " s in vain for " << stages[stage].what
                      << "; the screen is in " << picture;
        return game_.app().RequestQuit();
      }
      if (!window_.isExposed() || clock.elapsed() < quietUntil) return;
      if (holds(stages[stage].act)) quietUntil = clock.elapsed() + kPauseAfterInput;
    });
    turns.start(kTickMilliseconds);
    GameLoop(game_.app(), window_).Run();
  }

  // Clicks the middle of the widget, if a finger could use it now.
  bool Click(std::string_view path) {
    if (!game_.Reachable(path)) return false;
    QQuickItem* item = support::ItemOf(*window_.contentItem(), game_.Get(path));
    if (!item) return false;
    const QPointF middle = item->mapToScene({item->width() / 2, item->height() / 2});
    return Send(
        fmt::format("mousemove --window {} {:.0f} {:.0f} click 1", window_.winId(), middle.x(), middle.y()));
  }
  bool ClickAnywhere() {
    return Send(fmt::format("mousemove --window {} {} {} click 1", window_.winId(), window_.width() / 2,
                            window_.height() * 3 / 4));
  }
  bool Press(std::string_view key) {
    return Send(fmt::format("mousemove --window {} 2 2 key {}", window_.winId(), key));
  }
  // Into the field that has the keyboard.
  bool Type(std::string_view text) { return Send(fmt::format("type --delay 40 '{}'", text)); }
  bool TypeInto(std::string_view path, std::string_view text) {
    return game_.Reachable(path) && Click(path) && Type(text);
  }
  // Presses the middle of the widget and pulls it this far, holding on until `Release`.
  bool Pull(std::string_view path, int dx, int dy) {
    QQuickItem* item =
        game_.Reachable(path) ? support::ItemOf(*window_.contentItem(), game_.Get(path)) : nullptr;
    if (!item) return false;
    const QPointF middle = item->mapToScene({item->width() / 2, item->height() / 2});
    return Send(fmt::format(
        "mousemove --window {0} {1:.0f} {2:.0f} mousedown 1 mousemove --window {0} {3:.0f} {4:.0f}",
        window_.winId(), middle.x(), middle.y(), middle.x() + dx, middle.y() + dy));
  }
  bool Release() { return Send("mouseup 1"); }
  // The first of these that can be used.
  bool ClickFirst(std::initializer_list<std::string_view> paths) {
    return std::ranges::any_of(paths, [this](std::string_view path) { return Click(path); });
  }

 private:
  static bool Send(const std::string& command) {
    return std::system(("xdotool " + command + " >/dev/null 2>&1").c_str()) == 0;
  }

  driver::Game& game_;
  GameWindow& window_;
};

// The prompts that a new player meets before the title waits for a touch, and what they answer.
bool AnswerTheWayIn(Person& person, driver::Game& game) {
  if (game.Reachable("familyName/input") && game.Get<ui::Input>("familyName/input").text.empty())
    return person.TypeInto("familyName/input", "Ember");
  for (const char* box : {"terms/agreeTerms", "terms/personInfo"}) {
    if (game.Reachable(box) && !game.Get<ui::Toggle>(box).on()) return person.Click(box);
  }
  return person.ClickFirst({"download/downloadCheck/ok", "signIn/guest", "guestLogin/ok", "standIn/complete",
                            "restoreOffer/ok", "newerCopy/ok", "terms/acceptTicked", "familyName/ok",
                            "groupChoice/ok", "groupChoiceCheck/ok", "permission/ok"});
}

bool AtTheTitle(driver::Game& game) {
  return game.Visible("title/t_PressAnyKey") && !game.Visible("permission");
}
// A player who comes back to the power-save screen slides its handle to the right.
bool WakeUp(Person& person, driver::Game& game) {
  if (!game::SaveModeManager::instance().on) return false;
  constexpr std::string_view kHandle = "powerSave/veil/level1/handle";
  return game.Get<ui::Joystick>(kHandle).held() ? person.Release() : person.Pull(kHandle, 160, 0);
}

// The map is there and the loading screen gone; a dialogue may already have come up.
bool InTheField(driver::Game& game) {
  if (!engine::FindScene(game::kMainScene) || game.Visible("loading")) return false;
  const game::MapManager& maps = game::MapManager::instance();
  return maps.currentMapInfo && !maps.isMapLoading;
}

class RealWindowSlow : public testing::Test {
 protected:
  support::VirtualDisplay display;
  support::TempFolder folder;
  int argumentCount = (GameWindow::PrepareProcess(), 1);
  std::string programName = "desktop_tests";
  char* arguments[1] = {programName.data()};
  QGuiApplication application{argumentCount, arguments};
};

TEST_F(RealWindowSlow, ANewPlayerSignsInCreatesACharacterFightsAndFindsItAllAgain) {
  int kills = 0, level = 0, mainQuest = 0;
  engine::Vec3 pulledFrom{};
  std::int64_t clock = 0;
  {
    driver::Game game({.dataFolder = folder.path()});
    GameWindow window({1280, 720});
    Person person(game, window);
    game.OpenTitle();
    bool classChosen = false;
    const auto create = [&] {
      if (engine::FindScene(game::kLoginScene) && AtTheTitle(game)) return person.ClickAnywhere();
      if (game.Reachable("nickname/input") && game.Get<ui::Input>("nickname/input").text.empty())
        return person.TypeInto("nickname/input", "Rowan");
      if (person.ClickFirst({"nickname/ok", "select/start"})) return true;
      if (!classChosen) return classChosen = person.Click("create/classes/1");
      return person.Click("create/create");
    };
    // The monster book shows the way to the first enemy, and there the character fights by itself.
    bool walking = false;
    const auto hunt = [&] {
      if (WakeUp(person, game)) return true;
      if (person.ClickFirst({"questComplete/confirm", "dialogue/pass", "offline/claim"})) return true;
      const game::MapManager& maps = game::MapManager::instance();
      if (!walking) {
        if (person.Click("monsterBook/enemies/0/walk")) return walking = true;
        return person.ClickFirst({"mainMenu/entries/monsterBook", "hud/top/menu/open"});
      }
      const bool there = maps.currentMapCode == game::EnemyDB::instance().enemys.at(0).autoMoveMapCode;
      return there && !maps.autoMove && !game::PlayerController::instance().autoCombat &&
             person.Click("actions/auto");
    };
    person.Play({
        {"the title", [&] { return AtTheTitle(game); }, [&] { return AnswerTheWayIn(person, game); }, 120},
        {"the field", [&] { return InTheField(game); }, create, 120},
        {"a first kill",
         [&] {
           kills = Kills();
           level = game::LevelSystem::instance().level;
           mainQuest = game::QuestManager::instance().currentMainQuest;
           clock = game.utcMilliseconds();
           return kills > 0;
         },
         hunt, 240},
        {"a walk by the joystick",
         [&] {
           const auto& stick = game.Get<ui::Joystick>("steering/Move");
           const engine::Vec3 now = game::PlayerController::instance().object().position();
           if (!stick.held()) {
             pulledFrom = now;
             return false;
           }
           return stick.axis().x > 0.5f && glm::distance(now, pulledFrom) > 1;
         },
         [&] {
           return !game.Get<ui::Joystick>("steering/Move").held() && person.Pull("steering/Move", 90, 0);
         },
         30},
    });
    person.Release();
    ASSERT_FALSE(HasFailure());
  }

  driver::Game game({.dataFolder = folder.path(), .utcMilliseconds = clock + 60'000});
  GameWindow window({1280, 720});
  Person person(game, window);
  game.OpenTitle();
  const auto enter = [&] {
    if (engine::FindScene(game::kLoginScene) && AtTheTitle(game)) return person.ClickAnywhere();
    return AnswerTheWayIn(person, game) || person.ClickFirst({"select/start", "offline/claim"});
  };
  int killsAgain = 0, levelAgain = 0, mainQuestAgain = 0;
  std::string familyName;
  const auto arrived = [&] {
    if (!InTheField(game)) return false;
    killsAgain = Kills();
    levelAgain = game::LevelSystem::instance().level;
    mainQuestAgain = game::QuestManager::instance().currentMainQuest;
    familyName = game::DataManager::instance().familyName;
    return true;
  };
  person.Play({{"the field again", arrived, enter, 120}});
  EXPECT_GE(killsAgain, kills);
  EXPECT_GE(levelAgain, level);
  EXPECT_GE(mainQuestAgain, mainQuest);
  EXPECT_EQ(familyName, "Ember");
  EXPECT_THAT(game.app().faults, testing::IsEmpty());
}

}  // namespace
}  // namespace desktop
