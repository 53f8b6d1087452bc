/*
 * Drives the guild settings window and the notice and introduction editors by taps, sliders and
 * typing, then compares the places that have to agree: the texts on screen, the live fields of
 * `myGuild()`, and the guild's row in the service. The fixture founds the guild Ember before a
 * test body runs, so the columns read by that name exist. A failure is scripted on the network
 * before the tap that sends the call, and the replies are waited for before the outcome is
 * checked.
 */
#include "game/guild/settings/guild_notice.h"
#include "game/guild/settings/guild_setting.h"
#include "platform/backend/guild.h"
#include "support/guild_test.h"

// The master's settings and the two editors, on a guild that the player has founded.
namespace game {
namespace {

using backend::call::kGuildImmediateAcceptance;
using backend::call::kModifyGuild;

class GuildSettings : public support::GuildTest {
 protected:
  void SetUp() override {
    GuildTest::SetUp();
    directory().Open();
    Found("Ember");
  }
  static GuildSetting& settings() { return GuildSetting::instance(); }
  static GuildNotice& editors() { return GuildNotice::instance(); }
  void OpenSettings() {
    settings().Open();
    game.Wait(0.3);
  }
  // The half second after the replies gives the window time to close; a test that checks right
  // after this that the apply control is gone depends on it.
  void Apply() {
    game.Tap("guildSetting/apply");
    game.WaitForReplies();
    game.Wait(0.5);
  }
  // Reads the service's own switch from the database, apart from the `joinMethod` column. The two
  // are written by separate calls, so one can change while the other fails.
  std::int64_t Immediate() { return CountOf("SELECT immediate FROM guilds WHERE name = 'Ember'"); }
};

TEST_F(GuildSettings, TheWindowStartsFromTheGuildAndItsMethodsGoRound) {
  // Set on the live guild alone, without a call to the service, so the texts checked below show
  // that the window fills itself from this object.
  myGuild().levelLimit = 120;
  myGuild().combaPowerLimit = 1'230'000;
  myGuild().joinMethod = 1;
  OpenSettings();
  EXPECT_EQ(game.Text("guildSetting/t_LevelLimit"), "120");
  EXPECT_EQ(game.Text("guildSetting/t_CPLimit"), "1,230,000");
  EXPECT_EQ(game.Text("guildSetting/t_joinMethod"), Localize("Guild_37"));
  // The methods form a ring of three. From 1 a step right gives 2 (Guild_38), the next wraps to 0
  // (Guild_36), and a step left from 0 wraps back to 2.
  game.Tap("guildSetting/joinMethodRight");
  EXPECT_EQ(game.Text("guildSetting/t_joinMethod"), Localize("Guild_38"));
  game.Tap("guildSetting/joinMethodRight");
  EXPECT_EQ(game.Text("guildSetting/t_joinMethod"), Localize("Guild_36"));
  game.Tap("guildSetting/joinMethodLeft");
  EXPECT_EQ(settings().reserve_joinMethod, 2);
  game.Slide("guildSetting/cpLimit", 12'345'678);
  EXPECT_EQ(game.Text("guildSetting/t_CPLimit"), "10,000,000") << "within its range";
  game.Slide("guildSetting/cpLimit", 23'456.7f);
  EXPECT_EQ(game.Text("guildSetting/t_CPLimit"), "23,000") << "on its step";
  game.Back();
  game.Wait(0.5);
  EXPECT_FALSE(game.Visible("guildSetting/apply"));
  // Nothing was applied: the next opening starts from the guild again.
  OpenSettings();
  EXPECT_EQ(game.Text("guildSetting/t_joinMethod"), Localize("Guild_37"));
  EXPECT_EQ(game.Text("guildSetting/t_CPLimit"), "1,230,000");
}

TEST_F(GuildSettings, ApplyingWritesTheColumnsAndOnlyAnOpenGuildAcceptsAtOnce) {
  OpenSettings();
  game.Slide("guildSetting/levelLimit", 300);
  game.Slide("guildSetting/cpLimit", 50'000);
  game.Tap("guildSetting/joinMethodRight");
  Apply();
  json::Value columns = Columns("Ember");
  // The stored column is spelled `levelLimt`, unlike the live field `levelLimit`; the key has to
  // match the stored spelling.
  EXPECT_EQ(columns["levelLimt"].AsInt(), 300);
  EXPECT_EQ(columns["combatPowerLimit"].AsLong(), 50'000);
  EXPECT_EQ(columns["joinMethod"].AsInt(), 1);
  EXPECT_EQ(Immediate(), 0);
  EXPECT_EQ(LastToast(), Localize("Guild_39"));
  EXPECT_FALSE(game.Visible("guildSetting/apply"));
  EXPECT_FALSE(Busy());

  OpenSettings();
  EXPECT_EQ(game.Text("guildSetting/t_LevelLimit"), "300");
  EXPECT_EQ(game.Text("guildSetting/t_CPLimit"), "50,000");
  EXPECT_EQ(game.Text("guildSetting/t_joinMethod"), Localize("Guild_37"));
  // One step left from method 1 is method 0, the open one, and with it the switch turns to 1.
  game.Tap("guildSetting/joinMethodLeft");
  Apply();
  EXPECT_EQ(Columns("Ember")["joinMethod"].AsInt(), 0);
  EXPECT_EQ(Immediate(), 1);
  OpenSettings();
  // Left from 0 wraps to 2. Starting from an open guild, this also shows that the switch is turned
  // off again and not merely left at 0.
  game.Tap("guildSetting/joinMethodLeft");
  Apply();
  EXPECT_EQ(Columns("Ember")["joinMethod"].AsInt(), 2);
  EXPECT_EQ(Immediate(), 0);
}

TEST_F(GuildSettings, ARefusedChangeRestoresTheOldValuesAndNeitherFailureSaysItWasSaved) {
  myGuild().levelLimit = 10;
  OpenSettings();
  game.Slide("guildSetting/levelLimit", 300);
  game.Tap("guildSetting/joinMethodRight");
  game.network().On(kModifyGuild).Fail(403, "the role may not write levelLimt");
  // Counted before applying and compared afterwards: an unchanged count means that the refused
  // column write kept the second call from being sent.
  const int acceptances = Sent(kGuildImmediateAcceptance);
  Apply();
  EXPECT_EQ(myGuild().levelLimit, 10);
  EXPECT_EQ(myGuild().joinMethod, 0);
  EXPECT_EQ(Sent(kGuildImmediateAcceptance), acceptances);
  EXPECT_NE(LastToast(), Localize("Guild_39"));
  EXPECT_FALSE(Busy());

  // The columns are written, the switch is not: the guild keeps what was written.
  OpenSettings();
  game.Slide("guildSetting/levelLimit", 300);
  game.Tap("guildSetting/joinMethodRight");
  // The earlier refusal was used up by one call, so the columns go through this time and just the
  // second call fails.
  game.network().On(kGuildImmediateAcceptance).Fail(500);
  Apply();
  EXPECT_EQ(myGuild().levelLimit, 300);
  EXPECT_EQ(myGuild().joinMethod, 1);
  EXPECT_EQ(Columns("Ember")["joinMethod"].AsInt(), 1);
  EXPECT_NE(LastToast(), Localize("Guild_39"));
  EXPECT_FALSE(Busy());
}

TEST_F(GuildSettings, TheEditorsStartEmptyOnTheFoundingTextsAndShowWhatTheServiceTook) {
  // With the founding texts in place the editors open empty, so the player need not delete them
  // first. A text the player has written comes back for editing, as the second opening shows.
  myGuild().t_Notice.text = Localize("Guild_12");
  myGuild().t_Introduce.text = Localize("Guild_13");
  editors().NoticeOpen();
  game.Wait(0.3);
  EXPECT_EQ(editors().notice_input.text, "");
  game.Type("guildNotice/input", "Raid at nine");
  game.Tap("guildNotice/write");
  game.WaitForReplies();
  game.Wait(0.5);
  EXPECT_EQ(Columns("Ember")["notice"].AsText(), "Raid at nine");
  EXPECT_EQ(myGuild().t_Notice.text, "Raid at nine");
  EXPECT_FALSE(game.Visible("guildNotice/write"));
  editors().NoticeOpen();
  game.Wait(0.3);
  EXPECT_EQ(editors().notice_input.text, "Raid at nine");
  game.Back();
  game.Wait(0.5);

  editors().IntroduceOpen();
  game.Wait(0.3);
  EXPECT_EQ(editors().introduce_input.text, "");
  game.Type("guildIntroduce/input", "Friendly");
  game.network().On(kModifyGuild).Fail(500);
  game.Tap("guildIntroduce/write");
  game.WaitForReplies();
  EXPECT_TRUE(game.Visible("guildIntroduce/write")) << "left open with the text";
  EXPECT_EQ(editors().introduce_input.text, "Friendly");
  EXPECT_EQ(myGuild().t_Introduce.text, Localize("Guild_13"));
  EXPECT_EQ(Columns("Ember")["introduce"].AsText(), Localize("Guild_13"));
  EXPECT_FALSE(Busy());
  // Sent again without retyping: the failed attempt kept the input, and the scripted failure
  // applied to one call.
  game.Tap("guildIntroduce/write");
  game.WaitForReplies();
  EXPECT_EQ(Columns("Ember")["introduce"].AsText(), "Friendly");
  EXPECT_EQ(myGuild().t_Introduce.text, "Friendly");
}

}  // namespace
}  // namespace game
