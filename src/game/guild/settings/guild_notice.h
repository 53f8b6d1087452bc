#pragma once

#include <string>

#include "game/shell/widgets/popup.h"
#include "platform/engine/object.h"
#include "platform/ui/controls.h"

namespace game {

// The two editors of the my-guild panel, for the master and the vice masters: the notice to the members and
// the introduction shown in the directory. guild/GuildNoticeEditor.qml lays out both.
class GuildNotice : public engine::Manager<GuildNotice> {
 public:
  GuildNotice();

  void NoticeOpen();
  void NoticeClose();
  void WriteNotice();
  void IntroduceOpen();
  void IntroduceClose();
  void WriteIntroduce();

  PopupController_Blur noticePopup;
  ui::Input notice_input{noticePopup, "input"};
  ui::Button noticeClose{noticePopup, "close", [this] { NoticeClose(); }};
  ui::Button noticeWrite{noticePopup, "write", [this] { WriteNotice(); }};

  PopupController_Blur introducePopup;
  ui::Input introduce_input{introducePopup, "input"};
  ui::Button introduceClose{introducePopup, "close", [this] { IntroduceClose(); }};
  ui::Button introduceWrite{introducePopup, "write", [this] { WriteIntroduce(); }};

 private:
  // What sets one editor apart from the other.
  struct Editor {
    PopupController_Blur* popup;
    ui::Input* input;
    std::string* shown;
    const char* foundingSlug;
    void (GuildNotice::*close)();
  };
  Editor NoticeEditor();
  Editor IntroduceEditor();
  void OpenEditor(Editor editor);
  void CloseEditor(Editor editor);
  void WriteEditor(Editor editor, const char* column);
};

}  // namespace game
