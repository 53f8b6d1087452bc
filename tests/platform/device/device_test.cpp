#include <gmock/gmock.h>

#include "platform/backend/federation.h"
#include "platform/backend/private_file.h"
#include "platform/device/linux_host.h"
#include "platform/device/stand_ins.h"
#include "platform/storage/store.h"
#include "platform/ui/screen.h"
#include "support/temp_folder.h"

namespace device {
namespace {

using testing::ElementsAre;

class DeviceServices : public testing::Test {
 protected:
  DeviceServices() {
    app_.MakeCurrent();
    app_.Provide(std::make_shared<storage::Store>(folder_.path()));
    Install(app_, Platform::Android, folder_.path());
  }

  // Steps first, because a request made just before is shown only once the app has run a frame.
  // The Obstacle check matters since onClick is called directly and would work even on a button
  // that the player could not reach.
  void Choose(const std::string& button) {
    app_.Step();
    auto& widget = dynamic_cast<ui::Button&>(*ui::TheScreen().Find("standIn/" + button));
    ASSERT_EQ(ui::TheScreen().Obstacle(widget), "");
    widget.onClick();
  }

  support::TempFolder folder_;
  engine::App app_;
  engine::Owner caller_;
};

TEST_F(DeviceServices, GoogleAsksUntilSomebodyHasSignedIn) {
  std::vector<std::string> users;
  const auto signIn = [&] {
    GoogleSignIn::instance().SignIn(caller_, [&](bool success, const std::string&, const std::string& token) {
      const std::string key = backend::StandInProvider(folder_.path()).PublicKey();
      users.push_back(
          success ? backend::VerifyFederatedToken(token, "google", key, app_.utcMilliseconds()).value() : "");
    });
  };
  signIn();
  Choose("cancel");
  signIn();
  dynamic_cast<ui::Input&>(*ui::TheScreen().Find("standIn/account")).Type("mina");
  Choose("complete");
  // The third sign-in gets no button press: the account chosen before is remembered, and one step
  // delivers "mina" again. Only SignOut brings the question back.
  signIn();
  app_.Step();
  EXPECT_THAT(users, ElementsAre("", "mina", "mina"));

  GoogleSignIn::instance().SignOut(caller_, [](bool, const std::string&) {});
  signIn();
  EXPECT_TRUE(StandIns::instance().asking());
}

TEST_F(DeviceServices, PurchasesAreAnsweredInTurnAndOnlyToALivingCaller) {
  Billing& billing = Billing::instance();
  billing.LoadCatalog({{"gems", "Gems", 1200}}, caller_, [](bool) {});
  app_.Step();
  std::vector<Billing::Outcome> outcomes;
  const auto note = [&outcomes](const Billing::Purchase& purchase) {
    EXPECT_EQ(purchase.transactionId.empty(), purchase.outcome != Billing::Outcome::Completed);
    outcomes.push_back(purchase.outcome);
  };
  billing.Buy("unknown", caller_, note);
  // The temporary owner dies at the end of this statement, while its purchase still waits in the
  // queue.
  billing.Buy("gems", *std::make_unique<engine::Owner>(), note);
  billing.Buy("gems", caller_, note);
  billing.Buy("gems", caller_, note);
  // The unknown product fails without a dialog, so three purchases are left for three buttons. The
  // first "complete" goes to the dead owner's purchase and is reported to nobody; "cancel" and the
  // second "complete" answer the two living ones.
  for (const char* button : {"complete", "cancel", "complete"}) Choose(button);
  EXPECT_THAT(outcomes, ElementsAre(Billing::Outcome::Failed, Billing::Outcome::Cancelled,
                                    Billing::Outcome::Completed));
}

TEST_F(DeviceServices, AnAdPaysOnlyWhenWatchedAndIsShownOnce) {
  int rewards = 0;
  for (const char* button : {"cancel", "fail", "complete"}) {
    std::shared_ptr<RewardedAd> ad;
    PrimaryAds::instance().Load("unit", caller_, [&ad](auto loaded, const std::string&) { ad = loaded; });
    // The loaded ad is handed over during this step; before it, the pointer is still null.
    app_.Step();
    ad->Show(caller_, [&rewards] { ++rewards; });
    Choose(button);
    // An ad is used up by being shown, whatever the outcome, so each round has to load a new one.
    EXPECT_FALSE(ad->CanShow());
  }
  EXPECT_EQ(rewards, 1);
}

TEST_F(DeviceServices, APermissionDeniedForGoodIsNotAskedAgain) {
  using Answer = Permissions::Answer;
  Permissions& permissions = Permissions::instance();
  std::vector<Answer> answers;
  // "cancel" is a plain denial and may be asked again, "fail" is a denial for good. The empty
  // entry stands for no button: the third request is answered by a mere step, yet the app still
  // loses focus until then.
  for (const std::string button : {"cancel", "fail", ""}) {
    permissions.Request(Permissions::kNotifications, caller_,
                        [&answers](Answer answer) { answers.push_back(answer); });
    EXPECT_FALSE(permissions.AppHasFocus());
    button.empty() ? app_.Step() : Choose(button);
    EXPECT_TRUE(permissions.AppHasFocus());
  }
  EXPECT_THAT(answers, ElementsAre(Answer::Denied, Answer::DeniedForGood, Answer::DeniedForGood));
}

TEST_F(DeviceServices, TheBrowserOpensWebAddressesOnly) {
  EXPECT_THROW(OpenBrowser("file:///bin/sh"), std::invalid_argument);
  OpenBrowser("https://example.com/terms");
  EXPECT_EQ(Current().browserAddress, "https://example.com/terms");
}

TEST_F(DeviceServices, TheBatteryIsTheSystemsOwn) {
  const auto supply = [this](const std::string& name, const Entries& files) {
    for (const auto& [file, line] : files) {
      backend::WritePrivateFile(folder_.path() + "/power/" + name + "/" + file, line + "\n",
                                backend::Flush::No);
    }
  };
  // A battery with the scope "Device" belongs to a peripheral. It is passed over, and without a
  // system battery the level reads as full, 1 and not 0.9.
  supply("mouse", {{"type", "Battery"}, {"scope", "Device"}, {"capacity", "90"}});
  EXPECT_EQ(ReadBattery(folder_.path() + "/power").level, 1);
  supply("BAT0", {{"type", "Battery"}, {"capacity", "10"}, {"status", "Discharging"}});
  EXPECT_EQ(ReadBattery(folder_.path() + "/power").level, 0.1f);
  EXPECT_EQ(ReadBattery(folder_.path() + "/power").status, Battery::Status::Discharging);
}

// The expected token was made with Python's hmac module.
TEST(Tokens, Hs256MatchesAnotherImplementation) {
  // HMAC gives the same signature for the same input, so the whole token can be compared as text,
  // which also pins the header and the encoding.
  EXPECT_EQ(SignHs256Token({{"userName", "가문"}}, "key"),
            "eyJhbGciOiJIUzI1NiIsInR5cCI6IkpXVCJ9.eyJ1c2VyTmFtZSI6IuqwgOusuCJ9."
            "jBOlgPNup0eMMzhJRvDVvVp9JPCu8U_n8-dmjK3CPfQ");
}

}  // namespace
}  // namespace device
