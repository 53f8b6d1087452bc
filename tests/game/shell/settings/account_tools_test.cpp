#include <cstdlib>

#include "game/scenes/scenes.h"
#include "game/shell/login/apple_nonce.h"
#include "game/shell/support/support_portal_button.h"
#include "game/world/maps/map_manager.h"
#include "platform/backend/client.h"
#include "platform/backend/crypto.h"
#include "platform/device/mail.h"
#include "platform/device/stand_ins.h"
#include "platform/text/text.h"
#include "server/local/faults.h"
#include "support/settings_test.h"

namespace game {
namespace {

namespace call = backend::call;

class AccountTab : public support::SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    Open("account");
  }

  void Link(const char* provider, const char* choice = "standIn/complete") {
    TapOnPage(std::string("account/") + provider);
    game.Tap(choice);
    game.Step(2);
    game.WaitForReplies();
  }
  const std::string& Kind() { return game.Text("settings/pages/account/t_AcctountStatus"); }
};

TEST_F(AccountTab, TheIdIsShownAndCopied) {
  const std::string& id = backend::Client::instance().accountId();
  EXPECT_EQ(game.Text("settings/pages/account/t_AccountID"), id);
  TapOnPage("account/copy");
  EXPECT_EQ(device::Current().clipboard, id);
  EXPECT_EQ(LastToast(), Localize("Setting_13"));
}

TEST_F(AccountTab, AGuestLinksGoogleAfterTheRefusals) {
  EXPECT_EQ(Kind(), Localize("Additional_351"));
  EXPECT_FALSE(game.Visible("settings/pages/account/apple"));
  // Giving up in the provider's own dialog is told in a toast, while the server's refusals below
  // come as alerts that must be closed before the next attempt.
  Link("google", "standIn/cancel");
  EXPECT_EQ(LastToast(), Localize("Additional_360"));

  const std::pair<int, const char*> refusals[] = {
      {400, "Additional_358"}, {409, "Additional_355"}, {500, "Additional_356"}};
  for (const auto& [status, slug] : refusals) {
    // Without Always the failure serves a single request, which is why the link after the loop
    // succeeds although nothing was cleared.
    game.network().On(call::kLinkFederation).Fail(status);
    Link("google");
    EXPECT_EQ(game.Text("alert/t_Content"), Localize(slug));
    game.Tap("alert/ok");
  }

  Link("google");
  EXPECT_EQ(game.Text("alert/t_Content"), Localize("Additional_357"));
  EXPECT_EQ(Kind(), Localize("Additional_352"));
  // A successful link takes away the button and the stored guest id, so the account no longer
  // counts as a guest.
  EXPECT_FALSE(game.Visible("settings/pages/account/google"));
  EXPECT_EQ(backend::Client::instance().guestId(), "");
}

TEST_F(AccountTab, AnAppleLinkReportsInToastsAndAlwaysFreesTheScreen) {
  device::Current().platform = device::Platform::Ios;
  // The scene is entered again after the platform changes, so that the page is built with the
  // Apple button, which the guest test finds hidden.
  game.EnterMainScene();
  Open("account");
  Link("apple", "standIn/cancel");
  // Unlike with Google, giving up shows no toast here; what matters is that the screen is not left
  // busy.
  EXPECT_FALSE(game.Visible("toast") || Busy());

  device::StandIns::instance().available.appleSignIn = false;
  // Tapped directly and not through Link, since an unavailable sign-in opens no dialog to answer.
  TapOnPage("account/apple");
  EXPECT_EQ(LastToast(), Localize("Additional_359"));
  EXPECT_FALSE(Busy());

  device::StandIns::instance().available.appleSignIn = true;
  Link("apple");
  EXPECT_EQ(LastToast(), Localize("Additional_354"));
  EXPECT_EQ(Kind(), Localize("Additional_353"));
  EXPECT_TRUE(backend::IsHex(NewAppleNonce(), 64));
  // The pattern allows 64 characters, with W left out. At 2000 draws a character outside the set
  // would almost surely turn up.
  EXPECT_THAT(GenerateRandomString(2000), testing::MatchesRegex("[-._0-9A-VX-Za-z]{2000}"));
}

// The first report fails because no mail handler is set, and the next one goes out at once, so a
// failure starts no cooldown. After 590 seconds a report is still refused; 11 more make 601, and
// it is sent. Of four reports, two reach the handler.
TEST_F(AccountTab, OnlyAReportThatWasSentStartsTheCooldown) {
  int sent = 0;
  const auto report = [this] {
    TapOnPage("account/send");
    game.Tap("confirm/ok");
    return LastToast();
  };
  EXPECT_EQ(report(), Localize("Settings_SendFailed"));
  device::Current().host.sendMail = [&sent](auto&, auto&) { ++sent; };
  EXPECT_EQ(report(), Localize("Setting_22"));
  game.Wait(590);
  EXPECT_EQ(report(), Localize("Additional_361"));
  game.Wait(11);
  report();
  EXPECT_EQ(sent, 2);
}

TEST_F(AccountTab, CharacterSelectNeedsTheNetworkAndTheOpenField) {
  bool online = false;
  // The lambda holds online by reference, so setting the variable later changes the answer without
  // a new handler.
  device::Current().host.internetReachable = [&online] { return online; };
  MapManager::instance().isDungeon = true;
  // Both obstacles are present at first, and the toast shows that the network is checked before
  // the dungeon.
  TapOnPage("account/characterSelect");
  EXPECT_EQ(LastToast(), Localize("Setting_14"));
  online = true;
  TapOnPage("account/characterSelect");
  EXPECT_EQ(LastToast(), Localize("Setting_15"));

  const int saves = game.network().Count(call::kTransaction);
  // The dungeon flag is still set, so the forced way skips that check; it must still send exactly
  // one transaction before the scene changes.
  settings().CharacterSelectSceneForce(true);
  game.WaitForScene(kCharacterSelectScene);
  EXPECT_EQ(game.network().Count(call::kTransaction), saves + 1);
}

TEST_F(AccountTab, TheInquiryOpensAfterThePermissionStep) {
  const auto inquire = [this] {
    TapOnPage("account/inquiry");
    game.WaitForReplies();
  };
  // Fails only the first authorization, so the second inquiry can open with the same setup.
  game.network().On(call::kAuthorizeInquiry).Fail(500);
  inquire();
  game.Tap("permission/ok");
  game.Tap("standIn/complete");
  game.Wait(0.5);
  EXPECT_EQ(LastToast(), Localize("Setting_23"));

  // The permission was granted in the first round, so this time the inquiry opens without that
  // step.
  inquire();
  EXPECT_EQ(game.Text("standIn/detail"), backend::Client::instance().accountId());
  game.Tap("standIn/complete");
  // Switched off only after the previous inquiry was closed, so the last attempt passes the
  // authorization and fails at the opening itself.
  device::StandIns::instance().available.inquiry = false;
  inquire();
  EXPECT_EQ(LastToast(), Localize("Setting_24"));
}

TEST_F(AccountTab, AfterTwoRefusalsOfThePhotosTheInquiryOpensWithoutTheExplanation) {
  const std::string& account = backend::Client::instance().accountId();
  // Each row gives the answer to the photo request, whether the explanation comes first, and the
  // stored count afterwards. With 0 or 1 refusals stored the explanation shows; from 2 on it is
  // skipped. The last row leaves the count at 3. The rows build on each other, so their order
  // matters.
  const struct {
    const char* answer;
    bool explained;
    int refusals;
  } inquiries[] = {{"standIn/cancel", true, 1},
                   {"standIn/cancel", true, 2},
                   {"standIn/cancel", false, 3},
                   {"standIn/fail", false, 3}};
  for (const auto& [answer, explained, refusals] : inquiries) {
    TapOnPage("account/inquiry");
    ASSERT_EQ(game.Visible("permission/mediaPermissionInfo"), explained) << refusals;
    if (explained) {
      EXPECT_FALSE(game.Visible("permission/pushPermissionInfo"));
      // The system's request comes only after the explanation is confirmed; when it is skipped,
      // the answer below can be tapped directly.
      game.Tap("permission/ok");
    }
    game.Tap(answer);
    game.WaitForReplies();
    EXPECT_FALSE(game.Visible("permission"));
    // Only a plain refusal counts; one for good is not.
    EXPECT_EQ(storage::Load(storage::kPreferences, "MediaPermissionDenied", 0), refusals) << answer;
    // Refused or not, the inquiry goes on.
    EXPECT_EQ(game.Text("standIn/detail"), account);
    // Closes the inquiry, so that the next row can reach the page's button again.
    game.Tap("standIn/complete");
  }
}

// The support buttons of the page follow the links: hidden while, as shipped, they name no address; once set,
// each opens its own page, and the portal its host, through the device's browser.
TEST_F(AccountTab, TheSupportButtonsShowOnceTheLinksNameAnAddressAndOpenIt) {
  const char* buttons[] = {"community", "terms", "privacy", "portal"};
  for (const char* button : buttons)
    EXPECT_FALSE(game.Visible(fmt::format("settings/pages/account/{}", button)));

  // The portal's link holds a bare host, from which the button builds the full address; the other
  // three hold the address that must be opened unchanged.
  const struct {
    const char* button;
    const char* link;
    std::string address;
  } cases[] = {{"community", "community", "https://community.example/hearthline"},
               {"terms", "terms", "https://help.example/terms"},
               {"privacy", "privacy", "https://help.example/privacy"},
               {"portal", "supportPortalHost", "help.example"}};
  for (const auto& each : cases) game.SetSetting("links", each.link, each.address);
  // The portal signs what it sends with a key that no file of the game holds.
  setenv("HEARTHLINE_PORTAL_SECRET", "secret", 1);
  // The restart makes the game take up the new links and the key. The variable is set only around
  // the restart and the entry to the scene, so that it does not leak into later tests of the same
  // process.
  game.Restart();
  game.EnterMainScene();
  unsetenv("HEARTHLINE_PORTAL_SECRET");
  Open("account");
  for (const auto& [button, link, address] : cases) {
    SCOPED_TRACE(button);
    TapOnPage(fmt::format("account/{}", button));
    const std::string opened = device::Current().browserAddress;
    // The token differs from run to run, so only the part before it is compared.
    if (std::string_view(button) == "portal") {
      EXPECT_TRUE(opened.starts_with("https://hearthline.help.example/portals/finder?jwt=")) << opened;
    } else {
      EXPECT_EQ(opened, address);
    }
  }
}

TEST_F(AccountTab, ThePortalsKeySignsTheTokenAndOnlyTheWebViewGetsIt) {
  EXPECT_FALSE(game.Visible("settings/pages/account/portal")) << "nothing is configured";
  // brand_key2 is left out on purpose of the comparison below: the claims must carry just the
  // brand keys that are set, and of the user's details just those listed in shown.
  PortalSettings portal{.host = "help.test",
                        .subDomain = "game",
                        .access_key = "access",
                        .secret_key = "secret",
                        .brand_key1 = "one",
                        .brand_key3 = "three",
                        .tokenTime = 10,
                        .shown = {"userId", "applicationLanguage"}};
  const SupportPortalButton secure(hub().overlayCanvas, "secure", portal);
  game.Tap("secure");
  const std::string address = device::Current().browserAddress;
  ASSERT_TRUE(address.starts_with("https://game.help.test/portals/finder?jwt=")) << address;
  // Cuts at the first equals sign, which ends the parameter's name; any later one would stay in
  // the token.
  const std::string token = address.substr(address.find('=') + 1);
  // A JWT has three parts divided by dots, and the second holds the claims. A token without that
  // part makes at() throw and ends the test.
  json::Value claims = json::Parse(backend::FromBase64(text::Split(token, '.').at(1)).value());
  // The expiry counts steps of 100 nanoseconds from the year 1601; dividing by 1e7 gives seconds,
  // and the subtraction moves the start to 1970. With tokenTime at 10 minutes it must lie 600
  // seconds ahead, give or take one.
  const double secondsSince1970 = std::stod(claims["exp"].AsText()) / 1e7 - 11644473600;
  EXPECT_NEAR(secondsSince1970, game.utcMilliseconds() / 1000.0 + 600, 1);
  // Removed because it moves with the clock; the remaining claims can then be compared exactly,
  // which also proves that secret_key is not among them.
  claims.Erase("exp");
  const backend::Client& client = backend::Client::instance();
  EXPECT_EQ(claims, json::Object({{"channel", "mobile_sdk"},
                                  {"access_key", "access"},
                                  {"brand_key1", "one"},
                                  {"brand_key3", "three"},
                                  {"userId", client.accountId() + "(" + client.nickname() + "){rez)"},
                                  {"applicationLanguage", "KR"}}));

  portal.isSeurity = false;
  const SupportPortalButton plain(hub().overlayCanvas, "plain", portal);
  game.Tap("plain");
  EXPECT_THAT(device::StandIns::instance().portal->entries,
              testing::Contains(testing::Pair("secret_key", "secret")));
}

}  // namespace
}  // namespace game
