/*
 * Moves the server's clock past midnight in Korea and checks what starts afresh: the log-in
 * mission, the next attendance row and the shop's daily limit. The first day uses each of them up,
 * the second finds them open again, and then another character of the account enters on that same
 * second day. That last part separates what the account shares, the attendance, from what a
 * character has for itself: missions, local mail and purchase counts.
 */
#include "game/progression/events/event_manager.h"
#include "game/progression/mail/local_posts.h"
#include "game/progression/mail/post_manager.h"
#include "game/progression/shop/basic_product.h"
#include "game/shell/localization/localize.h"
#include "game/tables/progress/daily_mission_db.h"
#include "game/tables/shop/product_info.h"
#include "game/tables/shop/shop_db.h"
#include "server/local/local_service.h"
#include "support/story_test.h"

namespace game {
namespace {

// The daily attendance is the third event tab.
constexpr const char* kAttendanceTab = "events/tabs/2";
constexpr const char* kLogInMission = "dailyMissions/missions/0";
// Ten skill points for 200 diamonds, five times a day, on the shop's convenience tab.
constexpr std::string_view kSkillPoints = "shop_1_2_10";

class DayTurn : public support::StoryTest {
 protected:
  static DailyMissionData& LogIn() {
    return DailyMissionDB::instance().dailymissions[Code(DailyMissionType::일일접속)];
  }
  // The posts are kept as text and parsed anew on each call, so the count is that of the moment.
  static int Mails() { return std::ssize(ParseLocalPosts(PostManager::instance().s_localPosts)); }
  bool Lit(const std::string& entry) { return game.Get("mainMenu/entries/" + entry + "/alert").active(); }

  void OpenAttendance() {
    OpenFromMenu("events");
    game.Tap(kAttendanceTab);
  }
  void CloseWindow() { game.Back(); }
  // The product's widget is looked up at the time of the call, so the path also holds after a
  // restart. The product must be in the shop's table, as the result of the search is used
  // unchecked.
  static std::string Row(std::string_view widget) {
    return ShopDB::instance().PurchaseProducts.find(kSkillPoints)->second->product->Path() + "/" +
           std::string(widget);
  }
  void OpenShop() {
    OpenFromMenu("shop");
    game.Tap("shop/tabs/convenience");
  }
  // The quantity is pressed as a single key, so it has to be one digit.
  void BuySkillPoints(int quantity) {
    game.Tap(Row("buy"));
    game.Tap("shopKeypad/keypad/key/15");
    game.Tap(fmt::format("shopKeypad/keypad/key/{}", quantity));
    game.Tap("shopKeypad/buy");
    game.Tap("shopConfirm/ok");
  }
  // The number is what remains, not what was bought: Left(5) means that nothing has been bought
  // today.
  std::string Left(int count) { return Localize("Exchange_13") + fmt::format("{}/5", count); }
  // The first tap ends the reveal's animation, the next closes it.
  void CloseReveal() {
    // The limit of three taps keeps a reveal that will not close from hanging the test.
    for (int tap = 0; tap < 3 && game.Visible("reveal"); ++tap) game.Tap("reveal/close");
  }
};

TEST_F(DayTurn, MidnightInKoreaBringsBackTheDailyThingsAndOnlyTheAccountsAreShared) {
  // The first day: the log-in mission and the first attendance.
  EXPECT_TRUE(Lit("dailyMissions"));
  OpenFromMenu("dailyMissions");
  game.Tap(std::string(kLogInMission) + "/claim");
  EXPECT_TRUE(LogIn().provideReward);
  CloseReveal();
  CloseWindow();
  OpenAttendance();
  game.Tap("events/pages/attend/rows/0");
  EXPECT_TRUE(game.Visible("events/pages/attend/rows/0/check"));
  // Today's row is claimed, and the next one must not open before the day turns.
  EXPECT_FALSE(game.Visible("events/pages/attend/rows/1/trail"));
  CloseWindow();
  EXPECT_FALSE(Lit("dailyMissions"));
  EXPECT_EQ(Mails(), 1);
  // Seven purchases over the two days cost 1400, and 1000 remain after the first five, so it is
  // the limit and not the purse that refuses the sixth.
  bag().EtcItem_Incerease(EtcItems::다이아, 2000, true);
  OpenShop();
  BuySkillPoints(5);
  EXPECT_EQ(game.Text(Row("t_Limit")), Left(0));
  game.Tap(Row("buy"));
  EXPECT_FALSE(game.Visible("shopKeypad")) << "the day's five are bought";
  CloseWindow();

  // The server passes midnight in Korea; the device's clock has not.
  game.server().SetTime(game.utcMilliseconds() + (12 * 3600 + 60) * 1000);
  game.Restart();
  game.EnterMainScene();
  EXPECT_FALSE(LogIn().provideReward);
  // Entering the game has already counted as the new day's log-in, so the mission is complete
  // again but not yet claimed.
  EXPECT_EQ(LogIn().value, 1);
  EXPECT_TRUE(Lit("dailyMissions"));
  EXPECT_TRUE(Lit("events"));
  OpenAttendance();
  EXPECT_TRUE(game.Visible("events/tabs/2/alert"));
  EXPECT_TRUE(game.Visible("events/pages/attend/rows/0/check"));
  EXPECT_TRUE(game.Visible("events/pages/attend/rows/1/trail"));
  game.Tap("events/pages/attend/rows/1");
  EXPECT_EQ(Mails(), 2);
  CloseWindow();
  OpenShop();
  EXPECT_EQ(game.Text(Row("t_Limit")), Left(5));
  BuySkillPoints(2);
  EXPECT_EQ(game.Text(Row("t_Limit")), Left(3));
  CloseWindow();

  // Another character of the account: its own missions, the account's attendance.
  game.Crash();
  game.EnterMainScene(0, 1);
  EXPECT_EQ(Mails(), 0) << "local mail belongs to the character";
  EXPECT_TRUE(Lit("dailyMissions"));
  OpenFromMenu("dailyMissions");
  game.Tap(std::string(kLogInMission) + "/claim");
  CloseReveal();
  CloseWindow();
  OpenAttendance();
  // The row claimed by the first character shows as claimed here too, and the next one is still
  // closed for today.
  EXPECT_TRUE(game.Visible("events/pages/attend/rows/1/check"));
  EXPECT_FALSE(game.Visible("events/pages/attend/rows/2/trail"));
  game.Tap("events/pages/attend/rows/2");
  EXPECT_EQ(Mails(), 0) << "a second claim on the same day only shows the reward";
  // This closes the reward that the tap brought up; the call after it closes the events window.
  game.Back();
  CloseWindow();
  OpenShop();
  EXPECT_EQ(game.Text(Row("t_Limit")), Left(5)) << "the character's own count";
}

}  // namespace
}  // namespace game
