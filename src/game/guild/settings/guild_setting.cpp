/*
 * Fills a settings window from the guild's current limits and join method, and sends back what was
 * chosen there. The slider ranges and steps are read once, at construction, and opening copies the
 * guild's values into the controls. Until the apply button is pressed, changes live only in the
 * sliders and reserve_joinMethod. Applying writes them to MyGuildManager first and then runs two
 * requests, the second sent from the first one's reply.
 */
#include "game/guild/settings/guild_setting.h"

#include <cmath>

#include "game/guild/my_guild_manager.h"
#include "game/save/data_manager.h"
#include "game/shell/hub.h"
#include "game/shell/hub/game_system.h"
#include "game/shell/loading/loading_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/guild.h"
#include "platform/backend/reply.h"
#include "platform/content/content.h"

namespace game {
namespace {

using backend::Reply;

// Index of the open method in kJoinMethodNames; the order of that array and this value must change
// together.
constexpr int kOpen = 0;

// The value that the slider stands on, on its step.
float Snapped(ui::Slider& slider, float step) {
  // Steps are counted from zero, not from the slider's minimum: with a step of 10, a value of 47
  // gives 4.7, rounds to 5 and becomes 50. The step must not be 0, since it is the divisor.
  const float snapped = std::round(slider.value() / step) * step;
  // This runs inside the slider's own change handler, so the corrected value is written back
  // silently. The result is then read from the slider again, so label and slider agree.
  if (snapped != slider.value()) slider.SetSilently(snapped);
  return slider.value();
}

}  // namespace

// The controls are members with initialisers in the class, so they already exist when the body
// runs UIInit.
GuildSetting::GuildSetting() : popup(Windows(), "guildSetting", "guild/GuildSetting.qml") { UIInit(); }

void GuildSetting::UIInit() {
  const json::Value settings = content::Settings("guild_gdir");
  const json::Value& level = settings["levelLimitSlider"];
  const json::Value& power = settings["cpLimitSlider"];
  levelLimitSlider.wholeNumbers = true;
  cpLimitSlider.wholeNumbers = true;
  levelLimitSlider.SetLimits(level["minimum"].AsFloat(), level["maximum"].AsFloat());
  cpLimitSlider.SetLimits(power["minimum"].AsFloat(), power["maximum"].AsFloat());
  // Replaces the default step of 1, which the refresh methods divide by.
  levelStep_ = level["step"].AsFloat();
  cpStep_ = power["step"].AsFloat();
}

void GuildSetting::Open() {
  const MyGuildManager& guild = MyGuildManager::instance();
  // A stored limit that lies off the step is moved by the refresh below. With a step of 10, a
  // guild limit of 47 opens as 50, and 50 is what applying would then send.
  levelLimitSlider.Set(static_cast<float>(guild.levelLimit));
  cpLimitSlider.Set(static_cast<float>(guild.combaPowerLimit));
  LevelLimitRefresh();
  CPLimitRefresh();
  reserve_joinMethod = guild.joinMethod;
  ShowJoinMethod();
  // Only a closed window registers its back action, so opening it twice does not stack Close
  // twice.
  if (!popup.on) BackStack::PushBackStack(this, &GuildSetting::Close);
  popup.Open();
}

void GuildSetting::Close() {
  // The reply in ApplySetting also calls Close, perhaps after the player has closed the window;
  // without this check the back action would be popped a second time.
  if (!popup.on) return;
  popup.Close();
  BackStack::NormalPopBackStack(this, &GuildSetting::Close);
}

void GuildSetting::LevelLimitRefresh() {
  t_LevelLimit.text = GameSystem::Comma_Set(std::trunc(Snapped(levelLimitSlider, levelStep_)));
}

void GuildSetting::CPLimitRefresh() {
  t_CPLimit.text = GameSystem::Comma_Set(std::trunc(Snapped(cpLimitSlider, cpStep_)));
}

void GuildSetting::JoinMethodLeft() {
  // Wraps around with three methods: 2, 1, 0, then 2 again. A negative value also lands on 2.
  reserve_joinMethod = reserve_joinMethod <= 0 ? kJoinMethods - 1 : reserve_joinMethod - 1;
  ShowJoinMethod();
}

void GuildSetting::JoinMethodRight() {
  // Wraps the other way: 0, 1, 2, then 0. A value above the range returns to 0 in one press.
  reserve_joinMethod = reserve_joinMethod >= kJoinMethods - 1 ? 0 : reserve_joinMethod + 1;
  ShowJoinMethod();
}

void GuildSetting::ShowJoinMethod() {
  // A method that the game does not know leaves the name as it was.
  if (reserve_joinMethod < 0 || reserve_joinMethod >= kJoinMethods) return;
  t_joinMethod.text = Localize(kJoinMethodNames[reserve_joinMethod]);
}

// The guild takes the chosen values at once, and gets its old ones back when the service refuses them. Only
// an accepted change switches the service's immediate acceptance, and only both end with the notice.
void GuildSetting::ApplySetting() {
  MyGuildManager& guild = MyGuildManager::instance();
  if (!guild.userGuildExist) return;
  LoadingManager::instance().Loading_On();

  struct Values {
    int levelLimit;
    std::int64_t combatPowerLimit;
    int joinMethod;
  };
  // Both sets are copied into the reply's handler, which runs after this method has returned.
  // Later moves of the sliders or the arrows therefore change neither what is restored nor what
  // the second request says.
  const Values before{guild.levelLimit, guild.combaPowerLimit, guild.joinMethod};
  const Values chosen{static_cast<int>(std::trunc(levelLimitSlider.value())),
                      static_cast<std::int64_t>(std::trunc(cpLimitSlider.value())), reserve_joinMethod};
  guild.levelLimit = chosen.levelLimit;
  guild.combaPowerLimit = chosen.combatPowerLimit;
  guild.joinMethod = chosen.joinMethod;

  const backend::Params columns{{"levelLimt", chosen.levelLimit},
                                {"combatPowerLimit", chosen.combatPowerLimit},
                                {"joinMethod", chosen.joinMethod}};
  backend::Client::instance().Enqueue(
      backend::ModifyGuild(columns), this, [this, before, chosen](const Reply& modified) {
        // Closing comes before the result is looked at, so the window goes away for a refusal too.
        Close();
        if (!modified.IsSuccess()) {
          MyGuildManager& guild = MyGuildManager::instance();
          guild.levelLimit = before.levelLimit;
          guild.combaPowerLimit = before.combatPowerLimit;
          guild.joinMethod = before.joinMethod;
          return DataManager::instance().ErrorCodeCheck(modified);
        }
        // Sent only from here, so the service has taken the join method before its acceptance is
        // switched. Method 0 switches it on, 1 and 2 switch it off. A refusal of this second
        // request leaves the guild's new values in place.
        backend::Client::instance().Enqueue(backend::SetImmediateAcceptance(chosen.joinMethod == kOpen), this,
                                            [](const Reply& accepted) {
                                              if (!accepted.IsSuccess())
                                                return DataManager::instance().ErrorCodeCheck(accepted);
                                              LoadingManager::instance().Loading_Off();
                                              Toast("Guild_39");
                                            });
      });
}

}  // namespace game
