/*
 * Drives the settings window, coupons, rewarded ads, the power-save screen and the account page's
 * save and load through a running game. The tests act by taps and slides, then read the result
 * from the singletons, the save files or the local server. Troubles are set up beforehand: failing
 * calls, revoked tokens, switched-off ad providers or answers made up by the test. Where something
 * must last, the test restarts or crashes the game and reads the value again, since a check in the
 * same run would see memory only.
 */
#include "support/settings_test.h"

#include "driver/fights.h"
#include "game/characters/level/level_system.h"
#include "game/characters/totals/combat_power_manager.h"
#include "game/combat/player/player_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/inventory/reveal/box_item_manager.h"
#include "game/inventory/reveal/reward_reveal.h"
#include "game/progression/shop/ad_product.h"
#include "game/save/data_manager.h"
#include "game/scenes/scenes.h"
#include "game/shell/ads/fallback_ad_manager.h"
#include "game/shell/ads/primary_ad_manager.h"
#include "game/shell/localization/localizing_manager.h"
#include "game/shell/power_save/save_mode_manager.h"
#include "game/shell/widgets/back_stack.h"
#include "game/tables/items/etc_item_db.h"
#include "game/tables/progress/achivement_db.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/progress/level_dbs.h"
#include "game/tables/world/enemy_db.h"
#include "platform/backend/client.h"
#include "platform/device/stand_ins.h"
#include "platform/engine/camera.h"
#include "platform/engine/sound.h"
#include "server/local/faults.h"
#include "server/local/local_service.h"

namespace game {
namespace {

namespace call = backend::call;
using enum EtcItems;

// Gathers the shortcuts that the tests share. Held and AdsWatched read the live state on each
// call, so a test that compares before and after must keep the first value itself.
class SettingsJourney : public support::SettingsTest {
 protected:
  static PlayerController& player() { return PlayerController::instance(); }
  static PrimaryAdManager& ads() { return PrimaryAdManager::instance(); }
  static std::int64_t Held(EtcItems item) { return InventoryManager::instance().GetEtcItemCount(item); }
  static std::int64_t AdsWatched() {
    return AchivementDB::instance().Achivements.at(Code(AchivementCategorie::광고시청)).value;
  }

  // Lets the enemies of field 59 fell the character. The auto button is tapped only if automatic
  // combat is off, because another tap would switch it off again.
  void DieOnTheLastField() {
    driver::GoToField(game, 59);
    if (!player().autoCombat) game.Tap("actions/auto");
    game.WaitUntil([this] { return game.Visible("death"); }, 50, "death");
  }
  void AnswerAd(const char* choice) {
    game.Tap(choice);
    game.Wait(1);
  }
  // Save and load both ask for confirmation first and then talk to the server, so the helper
  // returns only when the replies are in.
  void ConfirmOnAccountPage(const char* button) {
    TapOnPage(std::string("account/") + button);
    game.Tap("confirm/ok");
    game.WaitForReplies();
  }
};

TEST_F(SettingsJourney, ChangesShowAtOnceAndSurviveARestart) {
  // Seven digits, so that the display shows whether the number is written out or contracted.
  CombatPowerManager::instance().combatPower = 1234567;
  Open("autoCombat");
  game.Slide("settings/pages/autoCombat/healthSlider", 0.8f);
  game.Tap("settings/tabs/game");
  TapOnPage("game/numberContraction/level0");
  EXPECT_EQ(game.Text("hud/status/combatPower/value"), "1,234,567");

  game.Tap("settings/tabs/account");
  TapOnPage("account/coupon");
  // The coupon window lies on top of the settings. The back key must close the newest window
  // first, one for each press, and only then ask whether to quit.
  for (const char* newest : {"coupon", "settings"}) {
    EXPECT_TRUE(game.Reachable(std::string(newest) + "/close"));
    game.Back();
    game.Wait(0.3);
    EXPECT_FALSE(game.Visible(newest));
  }
  game.Back();
  EXPECT_EQ(game.Text("confirm/t_ButtonContent"), Localize("Additional_377"));
  game.Back();

  Open("alerts");
  TapOnPage("alerts/language/open");
  TapOnPage("alerts/language/contents/items/1");
  game.Tap("confirm/ok");
  game.WaitForScene(kCharacterSelectScene);
  EXPECT_EQ(Localize("Settings_Title"), "设置");

  game.Restart();
  game.EnterMainScene();
  EXPECT_EQ(LocalizingManager::instance().languageCode, LanguageCode::ZH);
  EXPECT_EQ(settings().autoCombatSetting.healthSlider.value(), 0.8f);
  EXPECT_EQ(GameSystem::TranslateNumber(10000), "10,000");
}

TEST_F(SettingsJourney, TheFightGoesOnBehindThePowerSaveScreenAndDeathEndsInTown) {
  const auto kills = [] {
    return EnemyDB::instance().enemys[0].kill_Count + EnemyDB::instance().enemys[1].kill_Count;
  };
  const engine::Mixer& mixer = engine::Use<engine::Mixer>();
  LevelSystem& levels = LevelSystem::instance();
  const std::vector<std::int64_t>& expList = ExpDB::instance().expList;
  // Puts the experience half way between two thresholds, so that the tenth of a level lost by
  // dying later does not reach the level's floor. Between 1000 and 2000, for example, 1500 falls
  // to 1400.
  levels.OnEnemyKilled((expList[9] + expList[10]) / 2);
  Open("game");
  game.Slide("settings/pages/game/bgmSlider", 0.1f);
  TapOnPage("game/saveMode/level0");
  Close();
  driver::GoToField(game, 1);
  game.Wait(1);
  game.Tap("actions/auto");
  // Just over a minute without a touch brings up the power-save screen, which takes away the main
  // camera and both sound groups.
  game.Wait(61);
  EXPECT_TRUE(SaveModeManager::instance().on && settings().gameSetting.mute);
  EXPECT_EQ(engine::Camera::Main(), nullptr);
  EXPECT_EQ(mixer.Gain(engine::MixerGroup::BGM) + mixer.Gain(engine::MixerGroup::SFX), 0);
  const int killsBefore = kills();
  game.Wait(30);
  EXPECT_GT(kills(), killsBefore);

  // Dragging the handle aside ends the power saving. The music has to come back at the 0.1 chosen
  // above, not at full volume.
  game.Steer("powerSave/veil/level1/handle", {1, 0});
  game.Wait(1);
  EXPECT_EQ(engine::Camera::Main(), &hub().mainCamera);
  EXPECT_FLOAT_EQ(mixer.Gain(engine::MixerGroup::BGM), 0.1f);
  EXPECT_FALSE(settings().gameSetting.mute);

  DieOnTheLastField();
  // The back key must not lead past the death popup to the question about quitting.
  game.Back();
  EXPECT_FALSE(game.Visible("confirm"));
  // At level L the experience runs from expList[L - 1] to expList[L]. The loss is a tenth of that
  // span but never goes below its start. It is worked out here, before the tap, because the
  // experience is reduced only on the way to town.
  const std::int64_t floor = expList[levels.level - 1];
  const std::int64_t expected = std::max(floor, levels.exp - (expList[levels.level] - floor) / 10);
  game.Tap("death/town");
  game.Wait(2);
  EXPECT_FALSE(player().deathOn);
  EXPECT_NEAR(levels.exp, expected, 1);
}

TEST_F(SettingsJourney, ACouponGrantsAndRevealsOnce) {
  game.server().Operate().AddCoupon(
      {.code = "WELCOME", .items = {{Code(다이아), 300}, {Code(부화기), 2}, {Code(장비소환권), 5}}});
  const std::array before{Held(다이아), Held(부화기), Held(장비소환권)};
  Open("account");
  TapOnPage("account/coupon");
  Redeem("");
  EXPECT_EQ(LastToast(), Localize("Setting_6"));
  // The trailing space is not trimmed, so this counts as another code and is refused.
  Redeem("WELCOME ");
  EXPECT_EQ(LastToast(), Localize("Setting_4"));
  game.network().On(call::kUseCoupon).Fail(500);
  Redeem("WELCOME");
  EXPECT_EQ(LastToast(), Localize("Setting_5"));
  EXPECT_TRUE(game.Visible("coupon"));
  EXPECT_EQ(game.Get<ui::Input>("coupon/code").text, "WELCOME") << "a failure keeps the code for another try";

  const int uses = game.network().Count(call::kUseCoupon);
  // The tap and the enter key come with no waiting between them. One request may go out, or the
  // coupon would be used twice.
  game.Tap("coupon/apply");
  game.Get<ui::Input>("coupon/code").onSubmit();
  game.Wait(2);
  EXPECT_EQ(game.network().Count(call::kUseCoupon), uses + 1) << "the enter key sent the code again";
  EXPECT_EQ(BoxItemManager::instance().popup->box_Items.size(), 3);
  EXPECT_FALSE(game.Visible("coupon") || Busy());
  const auto log = game.server().Operate().PlayLog();
  EXPECT_EQ(std::ranges::count(log, "쿠폰 사용", &server::PlayLogEntry::title), 1);
  // A crash leaves no time for an orderly save, so the items must have been stored when they were
  // granted. The sums also show that the failed attempts granted nothing.
  game.Crash();
  game.EnterMainScene();
  EXPECT_EQ(std::tuple(Held(다이아), Held(부화기), Held(장비소환권)),
            std::tuple(before[0] + 300, before[1] + 2, before[2] + 5));
}

TEST_F(SettingsJourney, ACouponsBadEntriesCostNeitherTheOthersNorTheScreen) {
  // Replaces the server's answer by one with the given entries and redeems a code. It opens the
  // coupon window itself, so that window must be closed before each call; the code field has to
  // come up empty each time.
  const auto answer = [this](const std::string& entries) {
    game.network().On(call::kUseCoupon).Answer({.body = json::Parse(R"({"itemObject":)" + entries + "}")});
    TapOnPage("account/coupon");
    EXPECT_EQ(game.Get<ui::Input>("coupon/code").text, "");
    Redeem("ODD");
    EXPECT_FALSE(Busy());
  };
  Open("account");
  TapOnPage("account/coupon");
  // Leaves a code typed but not sent, which the next opening must not show again.
  game.Type("coupon/code", "TYPED");
  game.Tap("coupon/close");
  game.Wait(0.3);
  EXPECT_FALSE(game.Visible("coupon"));
  answer("[]");
  EXPECT_EQ(LastToast(), Localize("Coupon_Empty"));
  const std::int64_t before = Held(부화기);
  // Four entries, of which one is usable: a code that is no number, an unknown code, an empty
  // entry, and 21 written as a string. The last still adds its 4, so a bad entry is passed over
  // without ending the loop, and a number in quotes is accepted.
  answer(R"([{"item": {"ItemCode": "x"}, "itemCount": 1}, {"item": {"ItemCode": 9999}, "itemCount": 1}, {},
             {"item": {"ItemCode": "21"}, "itemCount": 4}])");
  EXPECT_EQ(Held(부화기), before + 4);
}

TEST_F(SettingsJourney, WithoutAPrimaryAdTheFallbackRevivesOnceAndASkipPaysNothing) {
  // Set before the main scene is entered, so that the ad managers find no primary ad from the
  // start.
  device::StandIns::instance().available.primaryAds = false;
  game.EnterMainScene();
  DieOnTheLastField();
  game.Tap("death/ad");
  AnswerAd("standIn/cancel");
  EXPECT_TRUE(player().deathOn);
  EXPECT_EQ(AdsWatched(), 0);

  game.Tap("death/ad");
  game.Tap("standIn/complete");
  game.WaitUntil([] { return !player().deathOn; }, 1, "the revival");
  EXPECT_FALSE(game.Visible("death"));
  // Reports a completion while no ad is being shown. The count stays at the 1 of the real revival.
  FallbackAdManager::instance().OnShowComplete("", device::FallbackAds::Completion::Completed);
  EXPECT_EQ(AdsWatched(), 1) << "a completion without a request counts nothing";
}

TEST_F(SettingsJourney, PrimaryAdsReloadAndAnAccountWithoutAdsIsPaidAtOnce) {
  device::StandIns::instance().available.fallbackAds = false;
  game.EnterMainScene();
  DailyMissionData& freeShop =
      DailyMissionDB::instance().dailymissions.at(Code(DailyMissionType::무료상점이용));
  // Lets the mission count whatever the character's level is.
  freeShop.limitLevel = 0;
  const std::size_t pieces = InventoryManager::instance().items.size();
  ads().ShowRewardedAd(PrimaryAdManager::kItemSpawn);
  AnswerAd("standIn/complete");
  EXPECT_EQ(InventoryManager::instance().items.size(), pieces + 11);

  AdProduct& row = *AdProducts::instance().rows.at(0);
  // The shop's ad pays by currentAdProduct, so the row is chosen before the ad is shown. That this
  // second ad can be shown at all proves that the first was replaced after use.
  ads().currentAdProduct = row;
  ads().ShowRewardedAd(row.terms.id);
  AnswerAd("standIn/complete");
  EXPECT_EQ(freeShop.value, 1);

  // With this mark in the family save no ad is asked for, yet the reward is paid and counted: two
  // watched ads and this one make 3.
  storage::Save(DataManager::instance().familySaveFile, "ad_removed", 1);
  ads().ShowRewardedAd(PrimaryAdManager::kRevival);
  EXPECT_EQ(AdsWatched(), 3);
  EXPECT_FALSE(device::StandIns::instance().asking());
}

TEST_F(SettingsJourney, AFailedRestoreKeepsTheSaveAndASecondTryBringsTheServers) {
  const std::int64_t saved = Held(부화기);
  Open("account");
  ConfirmOnAccountPage("save");
  // Moves the local save 7 ahead of the one just uploaded, so that later checks can tell which of
  // the two is in force.
  InventoryManager::instance().EtcItem_Incerease(부화기, 7, true);

  // Four row requests succeed and the fifth fails, so the restore breaks off half way, when some
  // data has already arrived.
  game.network().On(call::kRows).After(4).Fail(500);
  ConfirmOnAccountPage("load");
  EXPECT_EQ(LastToast(), Localize("Data_11"));
  game.Back();
  game.Wait(1);
  EXPECT_FALSE(game.Visible("settings")) << "the back key closes the settings again";
  EXPECT_FALSE(game.Visible("confirm")) << "and does not ask to quit";
  EXPECT_EQ(BackStack::Count(), 0);
  Open("account");
  // After the failure the backup directory is gone and the item file holds the local count again,
  // the 7 included.
  EXPECT_FALSE(storage::DirectoryExists("BackupData"));
  EXPECT_EQ(storage::Load<std::int64_t>(DataManager::instance().itemSaveFile,
                                        EtcItemDB::instance().Row(부화기).saveKey),
            saved + 7);

  ConfirmOnAccountPage("load");
  game.WaitForScene(kCharacterSelectScene);
  game.EnterMainScene();
  EXPECT_EQ(Held(부화기), saved);
  Open("account");
  ConfirmOnAccountPage("load");
  // The message has a placeholder whose value varies, so only the text behind the closing brace is
  // compared. Without a brace, find returns npos, adding 1 wraps to 0, and the whole text is
  // compared.
  EXPECT_THAT(LastToast(), testing::HasSubstr(Localize("Data_0").substr(Localize("Data_0").find('}') + 1)));
}

TEST_F(SettingsJourney, TheSaveButtonRenewsAnExpiredTokenAndFreezesOnWorse) {
  const std::string account = backend::Client::instance().accountId();
  Open("account");
  // Only the access token is revoked. The save can renew it by itself, so no notification may
  // appear, and the call below works again.
  game.server().Operate().RevokeAccessTokens(account);
  ConfirmOnAccountPage("save");
  EXPECT_FALSE(game.Visible("serverNotification"));
  EXPECT_EQ(backend::Client::instance().Call(backend::GetOwnRows("Character", 10)).Rows().size(), 1);

  // Starts from a fresh game, since the case before has frozen and quit it. The trouble strikes
  // only once the account page is open; earlier it would already stop the way into the game. What
  // follows must halt the time and leave quitting as the way out.
  const auto expectFrozenBy = [this](const engine::Action& trouble, const char* slug) {
    game.Restart();
    game.SkipClock(3600);
    game.EnterMainScene();
    Open("account");
    trouble();
    ConfirmOnAccountPage("save");
    EXPECT_EQ(game.Text("serverNotification/t_ServerNotification"), Localize(slug));
    EXPECT_EQ(engine::TimeScale(), 0);
    game.Tap("serverNotification/quit");
    EXPECT_TRUE(game.app().quitRequested());
  };
  expectFrozenBy([&] { game.server().Operate().SignOut(account); }, "Data_12");
  expectFrozenBy([&] { game.server().Operate().SetStatus(server::ServerStatus::Maintenance); }, "Data_2");
}

}  // namespace
}  // namespace game
