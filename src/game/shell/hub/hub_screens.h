/*
 * Builds the hub's own windows, buttons and menu entries as members of one struct, so that
 * constructing it creates the widgets and ties buttons to GameSystem methods. Those methods open
 * and close the popups declared here. Members are built in declaration order, so a parent panel
 * must stand above the texts and buttons that take it. The button lambdas capture `this`, so the
 * struct has to stay at its address while they can run.
 */
#pragma once

#include "game/shell/hub/game_system.h"
#include "game/shell/hub/main_menu.h"
#include "game/shell/media/video_controller.h"
#include "game/shell/settings/battery_manager.h"
#include "game/shell/widgets/sprite_animation.h"
#include "platform/json/value.h"

namespace game {

// The widgets that only the hub itself touches.
struct GameSystem::Screens {
  explicit Screens(GameSystem& hub);

  // Looked up when a button is pressed; GoToEventLink ignores an empty result.
  std::string Link(std::string_view name) const { return links[name].AsText(); }

  // Has to stay above the widgets, whose initializers read their parent canvases from it.
  GameSystem& hub;
  const json::Value links;

  ui::Panel nameLine{hub.infomationLeftBar, "name", "shell/NameLine.qml"};
  ui::Text t_Nickname{nameLine, "t_Nickname"};
  ui::Panel clock{hub.mainUI, "clock", "shell/Clock.qml"};
  ui::Text t_time{clock, "t_time"};
  BatteryManager battery{clock, "battery"};

  ui::Panel touchLayer{hub.noticeCanvas, "touch", "shell/TouchEffect.qml"};
  ui::Panel touchEffect{touchLayer, "ring", ui::kHidden};
  TouchEffect sparkle{touchEffect, "sparkle", SparkleSprites(), 0.3f};

  ui::Button townRevival{hub.deathPopup, "town", [this] { hub.ResurrectionTown(); }};
  ui::Button adRevival{hub.deathPopup, "ad"};

  PopupController_Blur enjoyRequest{hub.overlayCanvas, "enjoy", "shell/EnjoyRequest.qml"};
  ui::Button enjoyYes{enjoyRequest, "yes", [this] { hub.ReviewOK(); }};
  ui::Button enjoyNo{enjoyRequest, "no", [this] { hub.EnjoyRequestClose(); }};

  PopupController_Blur reviewRequest{hub.overlayCanvas, "review", "shell/ReviewRequest.qml"};
  ui::Button store{reviewRequest, "store", [this] { hub.GoToGooglePlay(); }};
  ui::Button reviewLater{reviewRequest, "later", [this] { hub.ReviewRequestClose(); }};

  // MenuEntry's constructor reaches mainMenuController and MainMenuAlert through their instances,
  // so both must exist before this struct is built.
  MenuEntry checkInEntry{"checkIn", [this] { hub.OpenCheckInEvent(); }};
  PopupController_Blur checkInEventPopup{hub.menuCanvas_F, "checkIn", "shell/CheckInEvent.qml"};
  ui::Text checkInEventBanner{checkInEventPopup, "banner"};
  // OpenCheckInEvent starts it after the popup opens, and CloseCheckInEvent stops it before the
  // popup closes.
  VideoController checkInVideo{checkInEventPopup, "video", "videos/hearth.avi"};
  ui::Button checkInLink{checkInEventPopup, "link", [this] { hub.GoToEventLink(Link("checkInEvent")); }};
  ui::Button checkInClose{checkInEventPopup, "close", [this] { hub.CloseCheckInEvent(); }};

  MenuEntry communityIcon{"community", [this] { hub.GoToEventLink(Link("community")); }};

  MenuEntry exitEntry{"exit", [this] { hub.ExitOpen(); }};
  PopupController exitGamePanel{hub.overlayCanvas, "exit", "shell/Exit.qml"};
  ui::Button exitOk{exitGamePanel, "ok", [this] { hub.ExitOK(); }};
  ui::Button exitCancel{exitGamePanel, "cancel", [this] { hub.ExitCancel(); }};
};

}  // namespace game
