/*
 * Fills the mailbox from both of its sources and shoots its tabs. The operator sends mail from the
 * server, two to everyone and one to this account by rank, while PostManager adds posts kept on
 * the device. The mailbox is opened only after all of them are in, and claiming the local ones
 * leaves their tab empty for the last picture.
 */
#include "gallery/gallery.h"
#include "game/progression/mail/post_manager.h"
#include "platform/backend/client.h"
#include "platform/storage/storage.h"
#include "server/local/local_service.h"

using namespace game;

namespace {

// Reads the stored language and not the stage; without a stored value the 0 applies, which gives
// Korean.
bool InChinese() { return storage::Load(storage::kPreferences, "LanguageSetting", 0) == 1; }
std::string Say(const char* korean, const char* chinese) { return InChinese() ? chinese : korean; }

}  // namespace

GALLERY(mail) {
  game.EnterMainScene();
  const std::string account = backend::Client::instance().accountId();
  server::Operator operate = game.server().Operate();
  const backend::UnixMillis now = game.server().Now();
  // Expiry counts from the server's clock. The hour on top of three days keeps the time left above
  // three whole days while the scene runs; the extra minute below does the same for five hours.
  operate.SendMail({.title = Say("점검 보상", "维护补偿"),
                    .content = Say("점검에 협조해 주셔서 감사합니다", "感谢您在维护期间的耐心等待"),
                    .items = {{1, 500}, {0, 100000}, {12, 3}, {19, 200}, {45, 1}, {52, 2}, {59, 2}},
                    .expiresAt = now + 3 * backend::kDay + backend::kHour});
  operate.SendMail({.title = Say("신규 모험가 환영", "欢迎新冒险家"),
                    .content = Say("화롯가에 오신 것을 환영합니다", "欢迎来到炉火"),
                    .items = {{2, 30}},
                    .expiresAt = now + 5 * backend::kHour + backend::kMinute});
  // The koreanTitle field carries the Chinese title when the game runs in Chinese.
  operate.SendMail({.type = server::Mail::Type::Rank,
                    .accounts = {account},
                    .title = "Sky Tower season 3 (1st)",
                    .koreanTitle = Say("천공의 탑 시즌 3 보상", "天空之塔第3赛季奖励"),
                    .items = {{1, 3000}, {7, 500}},
                    .expiresAt = now + 40 * backend::kMinute});
  PostManager& mail = PostManager::instance();
  for (const auto& [code, count] :
       {std::pair(45, 1), std::pair(52, 2), std::pair(59, 2), std::pair(19, 200)}) {
    mail.AddLocalPostTransaction(Say("첫 결제 특별 지원", "首充特别支援"), code, count);
  }
  mail.LocalPostSync();
  mail.AddLocalPost(Say("7일 출석 이벤트 3일차", "七日签到活动 第3天"), 1, 100);
  game.Wait(1);

  game.Tap("hud/top/menu/open");
  stage.Shoot("menu");
  game.Tap("mainMenu/entries/mailbox");
  stage.Shoot("admin", 0.6);
  game.Tap("mailbox/tabs/rank");
  stage.Shoot("rank");
  game.Tap("mailbox/tabs/local");
  stage.Shoot("local");
  game.Tap("mailbox/local/claimAll");
  stage.Shoot("claimed", 1.5);
  // The reveal takes two taps before the emptied tab can be seen.
  game.Tap("reveal/close");
  game.Tap("reveal/close");
  stage.Shoot("empty");
}
