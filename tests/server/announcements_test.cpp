/*
 * Publishes announcements as the operator and reads them back through a player's list call, on
 * both databases. HotTime gives a valid announcement, from which the tests change single fields to
 * see what the list shows or what publishing refuses with an exception. Publishing returns the
 * announcement's inDate, by which it is withdrawn later.
 */
#include "platform/backend/announcements.h"

#include "fixtures/service_test.h"

namespace {

using namespace backend;
using server::Announcement;
using AnnouncementService = fixtures::ServiceTest;
RUN_ON_BOTH_DATABASES(AnnouncementService);

Announcement HotTime(std::string title, std::string content) {
  return {.title = std::move(title),
          .content = std::move(content),
          .startDate = "2027-01-13T20:00:00+09:00",
          .endDate = "2027-01-13T22:00:00.000Z"};
}

TEST_P(AnnouncementService, TheListGivesTheNewestInTheOrderOfPublishingInTextCells) {
  mira.SignIn();
  EXPECT_EQ(mira.Status(GetAnnouncementList(3)), 200);
  EXPECT_TRUE(mira.Call(GetAnnouncementList(3)).Rows().empty());
  const std::string drops = operate.PublishAnnouncement(HotTime("드랍율", "2"));
  Announcement hidden = HotTime("경험치", "3");
  hidden.isPublic = false;
  operate.PublishAnnouncement(hidden);
  for (const char* title : {"파밍필드재료", "설날"}) operate.PublishAnnouncement(HotTime(title, "2"));

  const std::vector<Cell> rows = mira.Call(GetAnnouncementList(3)).Rows();
  // Four were published and three asked for, so the oldest, "드랍율", drops out and the rest come
  // oldest first.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2]["title"].AsText(), "설날");
  EXPECT_EQ(rows[0]["title"].AsText(), "경험치");
  EXPECT_EQ(rows[0]["isPublic"].AsText(), "n");
  EXPECT_EQ(rows[0]["content"].AsText(), "3");
  EXPECT_EQ(rows[0]["startDate"].AsText(), "2027-01-13T20:00:00+09:00");
  EXPECT_EQ(rows[0]["endDate"].AsText(), "2027-01-13T22:00:00.000Z");

  // Withdrawing leaves the announcement in the list and turns its isPublic to "n", so all four
  // still come.
  operate.WithdrawAnnouncement(drops);
  const std::vector<Cell> all = mira.Call(GetAnnouncementList(10)).Rows();
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]["inDate"].AsText(), drops);
  EXPECT_EQ(all[0]["isPublic"].AsText(), "n");
  EXPECT_EQ(jun.Status(GetAnnouncementList(3)), 401) << "only for those signed in";
}

TEST_P(AnnouncementService, TheOperatorIsRefusedWhatTheGamesCouldNotRead) {
  const auto refused = [this](Announcement announcement) {
    EXPECT_THROW(operate.PublishAnnouncement(announcement), std::runtime_error) << announcement.startDate;
  };
  refused(HotTime("", "2"));
  // The last date is well formed but equals the end: 07:00 at +09:00 is 22:00 UTC on the 13th. The
  // others fail by themselves.
  for (const char* date : {"2027-01-13 20:00:00", "2027-01-13T20:00:00", "2027-02-30T20:00:00Z",
                           "2027-01-13T24:00:00Z", "tomorrow", "2027-01-14T07:00:00+09:00"}) {
    Announcement announcement = HotTime("드랍율", "2");
    announcement.startDate = date;
    refused(announcement);
  }
  // Nothing has been published in this test, so even a well-formed inDate matches no announcement.
  EXPECT_THROW(operate.WithdrawAnnouncement("2027-01-13T00:00:00.000Z"), std::runtime_error);
  EXPECT_THROW(operate.WithdrawAnnouncement("first"), std::runtime_error);
}

}  // namespace
