/*
 * Pins down the text in which unclaimed local mail is stored, and the moment that text is written.
 * The format tests turn records into text and back without a game, while the LocalMail tests add
 * mail through the PostManager and compare the save file with the list in memory. A record is
 * content_code_count and records are joined by slashes, so a change to either separator makes
 * stored mail unreadable.
 */
#include "game/progression/mail/local_posts.h"
#include "game/progression/mail/post_manager.h"
#include "game/save/data_manager.h"
#include "platform/storage/storage.h"
#include "support/story_test.h"

namespace game {
namespace {

std::string Stored() {
  return storage::Load(DataManager::instance().characterSubSaveFile, "LocalPosts", std::string("(missing)"));
}

TEST(LocalPostsFormat, ReadsBackWhatItWritesAndSkipsDamagedPieces) {
  const std::vector<LocalPostRecord> records = {{"첫 결제 특별 지원", 45, 1}, {"출석 3일차", 19, 200}};
  EXPECT_EQ(FormatLocalPosts(records), "첫 결제 특별 지원_45_1/출석 3일차_19_200");
  EXPECT_EQ(ParseLocalPosts(FormatLocalPosts(records)), records);
  EXPECT_EQ(FormatLocalPosts({}), "");

  // A damaged piece is dropped alone and its neighbours are kept. In the third row a has too few
  // fields, b a code that is no number, c too many fields and d a count beyond 32 bits, yet e and
  // the record with an empty content survive.
  const std::pair<std::string, std::vector<LocalPostRecord>> cases[] = {
      {"", {}},
      {"a_1_2//b_3_4/", {{"a", 1, 2}, {"b", 3, 4}}},
      {"a_1/b_x_2/c_1_2_3/d_1_99999999999/e_-1_2/_7_8", {{"e", -1, 2}, {"", 7, 8}}},
      {"a_1_2 /b_1 _2", {}},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(ParseLocalPosts(text), expected) << text;
}

TEST(LocalPostsFormat, SeparatorsInAContentBecomeBlanks) {
  EXPECT_EQ(FormatLocalPost({"1/2 패키지_A", 19, 5}), "1 2 패키지 A_19_5");
  EXPECT_EQ(ParseLocalPosts(FormatLocalPost({"a/b_c", 1, 1})),
            (std::vector<LocalPostRecord>{{"a b c", 1, 1}}));
}

class LocalMail : public support::StoryTest {
 protected:
  static PostManager& mail() { return PostManager::instance(); }
};

TEST_F(LocalMail, AnAddIsSavedAtOnceAndComesBackAfterACrash) {
  EXPECT_TRUE(mail().localPosts.empty());
  mail().AddLocalPost("출석 1일차", 19, 200);
  mail().AddLocalPost("100/200_원", 1, 30);
  EXPECT_EQ(Stored(), "출석 1일차_19_200/100 200 원_1_30");
  EXPECT_EQ(mail().localPosts.size(), 2u);

  CrashAndReturn();
  game.Wait(1);
  EXPECT_EQ(Stored(), "출석 1일차_19_200/100 200 원_1_30");
  EXPECT_EQ(mail().localPosts.size(), 2u);
}

TEST_F(LocalMail, ATransactionIsWrittenOnlyByItsSync) {
  mail().AddLocalPost("old", 2, 1);
  // Until the sync, these three are in neither the file nor localPosts.
  for (const auto& [code, count] : {std::pair(45, 1), std::pair(52, 2), std::pair(59, 2)}) {
    mail().AddLocalPostTransaction("첫 결제 특별 지원", code, count);
  }
  EXPECT_EQ(Stored(), "old_2_1");
  EXPECT_EQ(mail().localPosts.size(), 1u);
  mail().LocalPostSync();
  EXPECT_EQ(Stored(), "old_2_1/첫 결제 특별 지원_45_1/첫 결제 특별 지원_52_2/첫 결제 특별 지원_59_2");
  EXPECT_EQ(mail().localPosts.size(), 4u);
}

TEST_F(LocalMail, UnclaimedMailComesBackWithARestoreFromTheServer) {
  mail().AddLocalPost("패키지 A", 19, 5);
  mail().AddLocalPost("패키지 B", 1, 30);
  RestoreFromTheServer();
  EXPECT_EQ(Stored(), "패키지 A_19_5/패키지 B_1_30");
  game.Wait(1);
  EXPECT_EQ(mail().localPosts.size(), 2u);
}

}  // namespace
}  // namespace game
