/*
 * Drives the client against a local service while the test moves time on in steps, so delays,
 * timeouts and queue order can be checked exactly. Callbacks add lines to one shared list, which
 * the tests compare with the order they expect. The network can delay or drop a call and counts
 * what was sent, which shows whether a request left the queue at all.
 */
#include "fixtures/device.h"
#include "platform/backend/private_file.h"

namespace {

using namespace backend;
using testing::ElementsAre;
using testing::IsEmpty;

class BackendClient : public testing::Test {
 protected:
  // A callback that notes its name and the reply's status.
  ReplyCallback Note(std::string name) {
    return [this, name](const Reply& reply) { heard.push_back(name + " " + reply.StatusCode()); };
  }

  // Members are built from here down and destroyed from the bottom up: the service needs the
  // folder, and the device needs the service until its end.
  support::TempFolder folder;
  server::LocalService service{server::LocalService::ForTests(folder.path())};
  fixtures::Device device{service};
  Client& client = device.client();
  std::vector<std::string> heard;
};

TEST_F(BackendClient, QueuedCallsGoOneAtATimeAndOthersPassThem) {
  device.network.On(call::kServerStatus).Delay(7);
  client.Enqueue(GetServerStatus(), device.owner, Note("first"));
  client.Enqueue(GetLatestVersion(), Note("second"));
  client.Send(GetServerTime(), device.owner, Note("direct"));
  EXPECT_TRUE(client.Call(GetServerTime()).IsSuccess());
  EXPECT_THAT(heard, IsEmpty()) << "no callback runs inside a blocking call";

  device.Step(6 * 60);
  EXPECT_THAT(heard, ElementsAre("direct 200"));
  EXPECT_EQ(device.network.Count(call::kLatestVersion), 0);
  // At 60 steps to a unit of delay, 6 of the 7 have passed. The first call still counts while it
  // waits, and the second was not even sent.
  EXPECT_EQ(client.queue().UnprocessedCount(), 2);
  device.Step(2 * 60);
  EXPECT_THAT(heard, ElementsAre("direct 200", "first 200", "second 200"));
}

TEST_F(BackendClient, AnUnansweredCallEndsIn408AndTheQueueGoesOn) {
  device.network.On(call::kServerStatus).Delay(101);
  client.Enqueue(GetServerStatus(), Note("late"));
  client.Enqueue(GetServerTime(), Note("next"));
  device.Step(99 * 60);
  EXPECT_THAT(heard, IsEmpty());
  // The reply would come at 101, but the call ends in 408 instead, and that frees the queue for
  // the next one.
  device.Step(5 * 60);
  EXPECT_THAT(heard, ElementsAre("late 408", "next 200"));

  device.network.OnAny().DropRequest().Always();
  EXPECT_EQ(client.Initialize(ClientSettings::Load()).status, 408);
  EXPECT_EQ(client.Call(GetLatestVersion()).status, 408);
  EXPECT_EQ(device.network.Count(call::kInitialize), 2);
  // Nothing else in this test asks for the latest version, so these are the sends of one blocking
  // call before it gave up.
  EXPECT_EQ(device.network.Count(call::kLatestVersion), 20);
}

TEST_F(BackendClient, APausedOrStoppedQueueKeepsItsRequestsAndQuittingSendsThem) {
  client.queue().Pause();
  client.Enqueue(GetServerTime(), Note("paused"));
  device.Step(5);
  EXPECT_THAT(heard, IsEmpty());
  client.queue().Resume();
  device.Step(2);
  EXPECT_THAT(heard, ElementsAre("paused 200"));

  client.queue().Stop();
  client.Enqueue(GetServerTime(), Note("stopped"));
  client.Enqueue(GetServerTime(), Note("stopped"));
  device.Step(5);
  EXPECT_EQ(device.network.Count(call::kServerTime), 1);
  // The stopped queue sent neither request, so the count was still 1 from the paused one; waiting
  // sends both and makes it 3.
  client.queue().WaitUntilProcessed();
  EXPECT_EQ(device.network.Count(call::kServerTime), 3);
  EXPECT_EQ(client.queue().UnprocessedCount(), 0);
}

TEST_F(BackendClient, ACallbackEndsWithItsOwnerAndHoldsTheSceneUntilThen) {
  device.SignIn();
  client.Enqueue(InsertLog("unowned", {}));
  EXPECT_FALSE(client.HoldsScene());

  auto owner = std::make_unique<engine::Owner>();
  client.Enqueue(InsertLog("queued", {}), *owner, Note("queued"));
  EXPECT_TRUE(client.HoldsScene());
  client.Send(InsertLog("direct", {}), *owner, Note("direct"));
  // Ending the owner drops its two callbacks but not their requests: all three logs still reach
  // the service.
  owner.reset();
  EXPECT_FALSE(client.HoldsScene());
  device.Settle();
  EXPECT_THAT(heard, IsEmpty());
  EXPECT_EQ(service.Operate().PlayLog().size(), 3u);
}

TEST_F(BackendClient, AThrowingCallbackIsReportedAndTheOthersStillRun) {
  client.queue().Start(true, [this](const std::exception& error) { heard.push_back(error.what()); });
  const auto fail = [](const Reply&) { throw std::runtime_error("broken"); };
  client.Send(GetServerTime(), device.owner, fail);
  client.Send(GetServerTime(), device.owner, Note("direct"));
  client.Enqueue(GetServerTime(), fail);
  client.Enqueue(GetServerTime(), Note("queued"));
  device.Settle();
  // The handler given to Start hears the queued call's exception; the direct one's goes to the
  // app's faults alone, which gather both.
  EXPECT_THAT(heard, ElementsAre("direct 200", "broken", "queued 200"));
  EXPECT_THAT(device.app->faults, ElementsAre("broken", "broken"));
}

TEST_F(BackendClient, APushReachesOnlyItsAccount) {
  fixtures::Device other(service);
  for (fixtures::Device* each : {&device, &other}) {
    each->SignIn().Call(IsAccessTokenAlive());
    each->client().Listen("news", each->owner,
                          [this](const json::Value& body) { heard.push_back(body.Dump()); });
  }
  service.service().Publish({*FromIsoTime(client.accountId()), "news", json::Object({{"n", 1}})});
  // The right account, but a name nobody listens to. Both devices write to the same list, so the
  // check between their steps tells which one heard.
  service.service().Publish({*FromIsoTime(client.accountId()), "other news"});
  other.Step();
  EXPECT_THAT(heard, IsEmpty());
  device.Step();
  EXPECT_THAT(heard, ElementsAre(R"({"n":1})"));
}

TEST_F(BackendClient, DamagedGuestCredentialsAreNeverReplaced) {
  const std::string path = device.folder.path() + "/backend/guest.json";
  // JSON cut off in the middle. The restart must fail with the path in its message and leave these
  // bytes as they are.
  WritePrivateFile(path, "{\"id\":", Flush::No);
  EXPECT_THAT([&] { device.Restart(); },
              testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(path)));
  EXPECT_EQ(ReadFileIfPresent(path), "{\"id\":");
}

}  // namespace
