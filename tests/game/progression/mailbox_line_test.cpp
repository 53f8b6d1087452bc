// A bad line to the service: a mail is paid once, whatever becomes of its request or reply before the
// time-out.

#include <functional>

#include "support/mail_test.h"

namespace game {
namespace {

using enum EtcItems;

class MailboxOnABadLine : public support::MailTest {};

TEST_F(MailboxOnABadLine, ALostOrLateRequestOrReplyPaysTheMailOnce) {
  const std::pair<const char*, std::function<void(server::Fault&)>> faults[] = {
      {"request lost", [](server::Fault& fault) { fault.DropRequest(); }},
      {"reply lost after it took effect", [](server::Fault& fault) { fault.DropReply(); }},
      {"reply lost twice", [](server::Fault& fault) { fault.DropReply().Times(2); }},
      {"reply later than a second try", [](server::Fault& fault) { fault.Delay(20); }},
  };
  for (const char* button : {"rows/0/claim", "claimAll"}) {
    for (const auto& [what, strike] : faults) {
      Send(Admin(what, {{Code(다이아), 7}}));
      OpenMailbox();
      const std::int64_t diamonds = Held(다이아);
      const char* call = button == std::string_view("claimAll") ? backend::call::kReceiveAllMail
                                                                : backend::call::kReceiveMail;
      strike(game.network().On(call));
      game.Tap(std::string("mailbox/admin/") + button);
      game.WaitForReplies(60);
      EXPECT_EQ(Held(다이아), diamonds + 7) << button << ", " << what;
      EXPECT_EQ(Rows("admin"), 0) << button << ", " << what;
      EXPECT_FALSE(Busy()) << button << ", " << what;
      game.network().Clear();
      DismissReveal();
      while (BackStack::Count() > 0) game.Back();
    }
  }
}

// The service took the mail, but the game heard nothing in time: it says so, and the mail is not shown again.
TEST_F(MailboxOnABadLine, AReplyPastTheTimeOutLeavesTheOverlayAndTheMailGone) {
  Send(Admin("late", {{Code(다이아), 7}}));
  OpenMailbox();
  game.network().On(backend::call::kReceiveMail).Delay(130);
  game.Tap("mailbox/admin/rows/0/claim");
  game.WaitForReplies(200);
  EXPECT_FALSE(Busy());
  EXPECT_EQ(LastToast(), "ErrorCode : 408");
  mail().GetPosts(true);
  game.WaitForReplies();
  EXPECT_EQ(Rows("admin"), 0);
}

}  // namespace
}  // namespace game
