/*
 * Lets mail tests act as the operator and then look at the result as the player. A test builds a
 * mail with `Admin` or `Rank`, passes it to `Send`, opens the mailbox through the main menu, and
 * reads row counts, texts and alert dots from the widgets. Expiry times count from the local
 * server's `Now`.
 */
#pragma once

#include "game/progression/mail/post.h"
#include "game/progression/mail/post_manager.h"
#include "game/shell/loading/loading_manager.h"
#include "platform/backend/client.h"
#include "support/misc_item_test.h"

namespace support {

// The main scene, with short ways to send mail from the operator and to read the mailbox.
class MailTest : public MiscItemTest {
 protected:
  static game::PostManager& mail() { return game::PostManager::instance(); }
  static bool Busy() { return game::LoadingManager::instance().on; }
  static const std::string& Account() { return backend::Client::instance().accountId(); }

  server::Mail Admin(std::string content, std::vector<server::Coupon::Item> items,
                     backend::UnixMillis lasts = backend::kDay) {
    // Neither type nor accounts are given here, so both keep the defaults of `server::Mail`.
    return {.title = "notice",
            .content = std::move(content),
            .items = std::move(items),
            .expiresAt = Now() + lasts};
  }
  // Unlike `Admin`, this addresses the mail to the signed-in account alone.
  server::Mail Rank(std::string title, std::vector<server::Coupon::Item> items) {
    return {.type = server::Mail::Type::Rank,
            .accounts = {Account()},
            .title = std::move(title),
            .items = std::move(items),
            .expiresAt = Now() + backend::kDay};
  }
  void Send(const server::Mail& sent) { game.server().Operate().SendMail(sent); }
  backend::UnixMillis Now() { return game.server().Now(); }

  void OpenMailbox() {
    OpenFromMenu("mailbox");
    // The rows are read from widgets, so the server's replies must be in before a test counts
    // them.
    game.WaitForReplies();
  }
  bool MenuDot() { return game.Get("mainMenu/entries/mailbox/alert").active(); }
  bool TabDot(const std::string& tab) { return game.Get("mailbox/tabs/" + tab + "/alert").active(); }
  int Rows(const std::string& tab) {
    return game.Get<ui::List<game::Post>>("mailbox/" + tab + "/rows").size();
  }
  game::Post& MailRow(const std::string& tab, int index) {
    // The index becomes the last part of the path: index 2 gives "rows/2" under that tab.
    return game.Get<game::Post>("mailbox/" + tab + "/rows/" + std::to_string(index));
  }
  std::string Content(const std::string& tab, int index) { return MailRow(tab, index).t_Content.text; }
};

}  // namespace support
