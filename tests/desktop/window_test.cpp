/*
 * Runs widgets, their QML layouts and the window together: layouts are written to a temporary
 * folder and loaded for panels on a canvas, input arrives as Qt or X events, and results are read
 * from the widgets, the item tree or grabbed pixels. Widgets and items meet in a frame, in which
 * the App steps and the window settles and draws, so tests run frames between a change and its
 * check. Teardown runs one more frame and fails on any warning or fault left over. The last two
 * tests hand control to the game loop and count the drawn frames.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QQuickItem>
#include <QSGTextureProvider>
#include <QTest>
#include <fstream>

#include "desktop/window/game_loop.h"
#include "desktop/window/game_window.h"
#include "gallery/inspection.h"
#include "gallery/taps.h"
#include "gallery/warnings.h"
#include "platform/content/content.h"
#include "platform/device/device.h"
#include "platform/engine/camera.h"
#include "platform/engine/model.h"
#include "platform/engine/scenes.h"
#include "platform/ui/controls.h"
#include "platform/ui/list.h"
#include "platform/ui/screen.h"
#include "support/plain_clip.h"
#include "support/temp_folder.h"
#include "support/virtual_display.h"

namespace desktop {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A window at half the canvas's size, on an App that holds nothing but the test's widgets.
class WindowSlow : public testing::Test {
 protected:
  WindowSlow() {
    app.MakeCurrent();
    // The canvas is optional so that it can be made here, once the App is current, and not while
    // the members are being built.
    canvas.emplace("test", 0);
    window.Watch(&app);
    window.ShowAndWait();
    window.requestActivate();
  }
  // The panels of a test are locals and gone by now, so this frame brings out complaints from
  // whatever they left behind. A test that expects a warning has to take it itself. The window
  // lets go of the App here because the App, declared after it, is destroyed first.
  void TearDown() override {
    Frame();
    EXPECT_THAT(warnings.Take(), IsEmpty());
    EXPECT_THAT(app.faults, IsEmpty());
    window.Watch(nullptr);
  }

  // `game` names a folder of the game's own layouts to import as well.
  std::string Layout(const std::string& qml, const std::string& game = "") {
    // Each call writes a file of its own, Layout1.qml, then Layout2.qml, so layouts made earlier
    // in a test stay as they were.
    const std::string file = fmt::format("{}/Layout{}.qml", folder.path(), ++layouts);
    std::ofstream out(file);
    out << "import kit\n";
    if (!game.empty()) out << "import \"file://" << content::ProgramFolder() << "/qml/" << game << "\"\n";
    // The text lands inside one root Item, so a bare property in it, such as the `objectName` that
    // some tests count by, is set on the root of the layout.
    out << "Item {\n" << qml << "\n}";
    return file;
  }
  void Frame() {
    app.Step();
    window.Settle();
    window.Draw();
  }
  void Click(QPoint onCanvas) {
    // The window has half the canvas's size, so canvas point (150, 150) is pressed at (75, 75).
    // Direct calls to QTest elsewhere give window pixels and are not halved.
    QTest::mouseClick(&window, Qt::LeftButton, {}, onCanvas / 2);
    Frame();
  }
  // The first item, depth first, that `matches`.
  QQuickItem* Find(const std::function<bool(const QQuickItem&)>& matches) {
    const std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* item) -> QQuickItem* {
      if (matches(*item)) return item;
      for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = walk(child)) return found;
      return nullptr;
    };
    return walk(window.rootObject());
  }
  QQuickItem* TextItem(const std::string& content) {
    return Find([&](const QQuickItem& item) {
      return item.inherits("QQuickText") && item.property("content").toString().toStdString() == content;
    });
  }
  // The texts on screen, from the top down.
  std::vector<std::string> Texts() {
    // Sorted by height on screen; texts at the same height keep the order of the item tree.
    // isVisible also takes in the parents, so texts of a hidden panel are left out.
    std::multimap<qreal, std::string> found;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      const QString content = item->inherits("QQuickText") ? item->property("content").toString() : QString();
      if (!content.isEmpty() && item->isVisible())
        found.emplace(item->mapToScene({}).y(), content.toStdString());
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window.rootObject());
    std::vector<std::string> texts;
    for (const auto& [y, text] : found) texts.push_back(text);
    return texts;
  }

  // The order of these members matters. The display comes first, PrepareProcess runs before the
  // application is built, and the warnings are watched before there is a window. The canvas comes
  // last and so is destroyed before the App it was made on.
  support::VirtualDisplay display;
  support::TempFolder folder;
  int layouts = 0;
  int argumentCount = (GameWindow::PrepareProcess(), 1);
  std::string programName = "desktop_tests";
  char* arguments[1] = {programName.data()};
  QGuiApplication application{argumentCount, arguments};
  gallery::Warnings warnings;
  GameWindow window{{960, 540}};
  engine::App app;
  std::optional<ui::Canvas> canvas;
};

TEST_F(WindowSlow, ClicksReachTheTopmostButtonAndStopAtABlockingPanel) {
  const std::string layout = Layout("GameButton { widget: panel.ok; x: 100; y: 100; width: 200 }");
  std::string clicks;
  ui::Panel first(*canvas, "first", layout), second(*canvas, "second", layout);
  ui::Panel veil(*canvas, "veil", Layout(""), ui::kHidden);
  ui::Button a(first, "ok", [&] { clicks += 'a'; }), b(second, "ok", [&] { clicks += 'b'; });
  veil.blocking = true;
  Frame();

  // Both buttons lie at the same place. The second panel was made later and is on top, so this
  // click gives 'b'; after the first is raised, the same click gives 'a'.
  Click({150, 150});
  first.Raise();
  Frame();
  Click({150, 150});
  EXPECT_EQ(clicks, "ba");

  // Moves the first panel's button from x 100 to x 700, where the next click finds it, and
  // uncovers the second's for the press after that.
  first.offset = {600, 0};
  Frame();
  Click({750, 150});
  EXPECT_EQ(clicks, "baa");

  QTest::mousePress(&window, Qt::LeftButton, {}, {75, 75});
  Frame();
  EXPECT_TRUE(b.held());
  QTest::mouseMove(&window, {75, 300});
  // Let go at canvas height 600, far off the button. This must count as no click, which the last
  // check covers too, as the clicks are still "baa".
  QTest::mouseRelease(&window, Qt::LeftButton, {}, {75, 300});
  Frame();
  EXPECT_FALSE(b.held());

  veil.Show();
  Frame();
  Click({150, 150});
  EXPECT_EQ(clicks, "baa");
}

TEST_F(WindowSlow, LayoutsFollowTheirWidgetsAndGoWithThem) {
  auto page = std::make_unique<ui::Panel>(*canvas, "page", Layout(R"(
      GameText { widget: panel.text }
      GameText { y: 100; slug: "Label" }
      GameHost { y: 200; width: 500; height: 500; widget: panel })"));
  ui::Text text(*page, "text");
  text.text = "one";
  ui::TheScreen().translate = [](std::string_view) { return "한국어"; };
  Frame();
  EXPECT_THAT(Texts(), ElementsAre("one", "한국어"));

  ui::Panel late(*page, "late", Layout(R"(GameText { content: "late" })"));
  page->Hide();
  Frame();
  EXPECT_THAT(Texts(), IsEmpty());
  // Text, translator and language all change while the page is hidden, and the first frame after
  // Show has to catch up with all three.
  text.text = "two";
  ui::TheScreen().translate = [](std::string_view) { return "中文"; };
  ++ui::TheScreen().language;
  page->Show();
  Frame();
  EXPECT_THAT(Texts(), ElementsAre("two", "中文", "late"));

  // The page goes while `text` and `late`, which were made on it, live on to the end of the test.
  page.reset();
  Frame();
  EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(WindowSlow, AnEarlyLayoutIsMadeWhileItsPanelIsHiddenAndShowsItsLatestState) {
  const std::string layout = Layout("objectName: \"made\"\nGameText { widget: panel.text }");
  ui::Panel early(*canvas, "early", layout, ui::kHidden), late(*canvas, "late", layout, ui::kHidden);
  ui::Panel soon(*canvas, "soon", layout, ui::kHidden);
  early.early = soon.early = true;
  ui::Text earlyText(early, "text"), lateText(late, "text"), soonText(soon, "text");
  earlyText.text = "early";
  soonText.text = "soon";
  // Wanted in the very frame that would have begun it in the background.
  soon.Show();
  Frame();
  EXPECT_THAT(Texts(), ElementsAre("soon"));
  // Leaves the hidden early layout some frames to be made in the background.
  for (int frame = 0; frame < 5; ++frame) Frame();
  int made = 0;
  const std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
    made += item->objectName() == "made";
    for (QQuickItem* child : item->childItems()) count(child);
  };
  count(window.rootObject());
  // All three use the same layout file: `soon` was made because it was shown, `early` in the
  // background, and `late` not at all.
  EXPECT_EQ(made, 2) << "the early layouts, and not the other";
  EXPECT_THAT(Texts(), ElementsAre("soon"));

  earlyText.text = "changed while hidden";
  soon.Hide();
  early.Show();
  Frame();
  EXPECT_THAT(Texts(), ElementsAre("changed while hidden"));
}

TEST_F(WindowSlow, HiddenLayoutsBeyondTheirShareGoOldestFirstAndComeBackWithTheirLatestState) {
  // Some 1,400 items each, so that two hidden ones fill the share.
  const std::string large =
      Layout("objectName: \"large\"\nRepeater { model: 1400; Item {} }\nGameText { widget: panel.text }");
  ui::Panel first(*canvas, "first", large, ui::kHidden), second(*canvas, "second", large, ui::kHidden);
  ui::Panel third(*canvas, "third", large, ui::kHidden), early(*canvas, "early", large, ui::kHidden);
  early.early = true;
  ui::Text firstText(first, "text"), secondText(second, "text"), thirdText(third, "text"),
      earlyText(early, "text");
  const auto made = [&] {
    int layouts = 0;
    const std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
      layouts += item->objectName() == "large";
      for (QQuickItem* child : item->childItems()) count(child);
    };
    count(window.rootObject());
    return layouts;
  };
  const auto showAndHide = [&](ui::Panel& panel) {
    panel.Show();
    Frame();
    panel.Hide();
    Frame();
  };
  // The early one, made in the background over some frames.
  for (int frame = 0; frame < 500 && made() == 0; ++frame) Frame();
  ASSERT_EQ(made(), 1);

  // The early panel keeps its layout outside the share, so the first and the second fill it and
  // three layouts exist.
  showAndHide(early);
  showAndHide(first);
  showAndHide(second);
  EXPECT_EQ(made(), 3) << "both hidden ones fit in the share";
  // A third hidden layout is one too many. The first was hidden longest and goes, which leaves
  // early, second and third.
  showAndHide(third);
  EXPECT_EQ(made(), 3) << "the first went, the early one stayed";

  // The first panel has no layout at this point. The text is kept by the widget, and the layout
  // made anew takes it from there.
  firstText.text = "again";
  first.Show();
  Frame();
  EXPECT_THAT(Texts(), ElementsAre("again"));
  first.Hide();
  // The hidden ones now stand in the order second, third, first. Showing each in turn lets the
  // second go, then the third, then the first, so that the second and the third are left beside
  // the early one.
  showAndHide(early);
  showAndHide(second);
  showAndHide(third);
  EXPECT_EQ(made(), 3) << "the early one and the two hidden last";
  earlyText.text = "early";
  early.Show();
  Frame();
  EXPECT_THAT(Texts(), ElementsAre("early"));
}

TEST_F(WindowSlow, ALayoutMadeAnewHoldsNoMoreThanItDidTheFirstTime) {
  // Two of them fit in the share of hidden layouts and three do not, so from the second round on each showing
  // makes its layout anew.
  const std::string large = Layout("objectName: \"large\"\nRepeater { model: 1400; Item {} }");
  std::vector<std::unique_ptr<ui::Panel>> panels;
  for (const char* name : {"first", "second", "third"})
    panels.push_back(std::make_unique<ui::Panel>(*canvas, name, large, ui::kHidden));
  // What the items hold besides their children. Layouts go in a queued call.
  const auto objects = [&] {
    QCoreApplication::processEvents();
    qsizetype held = 0;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
      // Counts the QObject children, which include helpers that are not items; the walk itself
      // goes down the visual children.
      held += item->children().size();
      for (QQuickItem* child : item->childItems()) walk(child);
    };
    walk(window.contentItem());
    return held;
  };
  const auto round = [&] {
    for (const auto& panel : panels) {
      panel->Show();
      Frame();
      panel->Hide();
      Frame();
    }
  };
  round();
  // Each round ends alike, with the last two panels' layouts kept and the first one's gone, so the
  // counts can be compared. Five more rounds make fifteen layouts anew, and an object left behind
  // by each would add up.
  const qsizetype once = objects();
  for (int again = 0; again < 5; ++again) round();
  EXPECT_EQ(objects(), once);
}

TEST_F(WindowSlow, AHiddenPreviewLetsItsTargetGoAndShowsTheSamePictureWhenShownAgain) {
  ui::Panel page(*canvas, "page", Layout("GameViewport { widget: panel.view; width: 400; height: 400 }"));
  ui::Viewport view(page, "view");
  engine::Model& model = engine::PersistentRoot().AddChildWith<engine::Model>("figure", "Mannequin");
  engine::Camera& camera = engine::PersistentRoot().AddChildWith<engine::Camera>("camera");
  camera.showsWorld = false;
  camera.Aim({0, 0.85f, 4}, {0, 0.85f, 0});
  camera.clear = engine::Camera::Clear::Color;
  camera.clearColor = {0, 0, 1};
  model.Slot("cloth") = {1, 0, 0};
  view.camera = camera.object();
  QQuickItem* scene = nullptr;
  const std::function<void(QQuickItem*)> find = [&](QQuickItem* item) {
    // The window's own view of the world is a SceneView too; the preview is the one whose `world`
    // is false.
    if (item->inherits("desktop::SceneView") && !item->property("world").toBool()) scene = item;
    for (QQuickItem* child : item->childItems()) find(child);
  };
  const auto target = [&] { return scene->textureProvider()->texture()->textureSize(); };
  // The viewport of 400 by 400 on the canvas covers 200 by 200 window pixels, so its middle is at
  // (100, 100).
  const auto picture = [&] { return window.grabWindow().copy(0, 0, 200, 200); };
  for (int frame = 0; frame < 3; ++frame) Frame();
  find(window.rootObject());
  ASSERT_NE(scene, nullptr);
  const QImage shown = picture();
  EXPECT_GT(shown.pixelColor(100, 100).red(), 120) << "the figure's chest";
  EXPECT_GT(target().width(), 100);

  page.Hide();
  Frame();
  // While the page is hidden, the preview's texture shrinks to a single pixel instead of keeping
  // its full size.
  EXPECT_EQ(target(), QSize(1, 1));
  page.Show();
  Frame();
  EXPECT_GT(target().width(), 100);
  // Every pixel has to match, after a single frame: a target that is made again must also be drawn
  // again at once.
  EXPECT_EQ(picture(), shown);

  camera.object().Destroy();
  model.object().Destroy();
}

// The bag's side panels lie over the character's 3D picture, and must not let any of it through.
TEST_F(WindowSlow, TheBagsSidePanelHidesWhatLiesBelowIt) {
  const ui::Panel page(*canvas, "page",
                       Layout(R"(
      Rectangle { width: 200; height: 400; color: "white" }
      Rectangle { x: 200; width: 200; height: 400; color: "black" }
      Item { width: 400; height: 400; Sheet {} })",
                              "inventory"));
  Frame();
  const QImage picture = window.grabWindow();
  // Window x 50 and 150 are canvas x 100, over white, and x 300, over black. If the panel let any
  // of the ground through, the two colours would differ.
  for (const int y : {20, 100, 180})
    EXPECT_EQ(picture.pixelColor(50, y).name(), picture.pixelColor(150, y).name()) << "at height " << y;
}

// A list of craftable rows reads alike: a long name takes a second line rather than a smaller size.
TEST_F(WindowSlow, ALongCraftableNameWrapsAtTheSizeOfTheShortOnes) {
  // Supplies the child widgets that the row's layout is bound to by name. A widget that a layout
  // asks for in vain leaves a warning, and the teardown fails on it.
  struct Entry : ui::Button {
    Entry(ui::Widget& parent, std::string name, std::string text) : Button(parent, std::move(name)) {
      t_ItemName.text = std::move(text);
    }
    ui::Panel alert{*this, "alert", ui::kHidden};
    ui::Panel mark{*this, "mark", ui::kHidden};
    ui::Image background{*this, "background"}, image{*this, "image"};
    ui::Text t_ItemName{*this, "t_ItemName"}, count{*this, "count"};
  };
  ui::Panel page(*canvas, "page",
                 Layout(R"(
      CraftEntry { width: 190; widget: panel.short }
      CraftEntry { x: 200; width: 190; widget: panel.long })",
                        "equipment_growth"));
  const Entry shortName(page, "short", "재설정 주문서"), longName(page, "long", "수확의 신전 단계 상승권");
  Frame();
  const QQuickItem* one = TextItem(shortName.t_ItemName.text);
  const QQuickItem* two = TextItem(longName.t_ItemName.text);
  ASSERT_TRUE(one && two);
  EXPECT_EQ(one->property("lineCount").toInt(), 1);
  EXPECT_EQ(two->property("lineCount").toInt(), 2);
  // Two lines at the same size are about twice as high as one. Were the text also shrunk, say to
  // 0.7 of its size, two lines would reach only 1.4 times the height.
  EXPECT_GT(two->property("contentHeight").toReal(), 1.6 * one->property("contentHeight").toReal());
}

TEST_F(WindowSlow, AQuestionALittleTooLongForOneLineWidensItsWindowAndALongerOneWraps) {
  ui::Panel page(*canvas, "page", Layout("Question { message: panel.text }", "shell"));
  ui::Text message(page, "text");
  const std::string exchange = "일반 파괴의 룬 12개를 일반 격노의 룬 12개로 교환 하시겠습니까?";
  struct Case {
    std::string text;
    int lines;
    bool widened;
  };
  // The one sentence gets a window wider than 940 and stays on one line. Two short lines need no
  // more width, and the doubled sentence wraps to three lines at the usual width.
  for (const auto& [text, lines, widened] :
       std::vector<Case>{{exchange, 1, true},
                         {"짧은 첫 줄입니다.\n짧은 둘째 줄입니다.", 2, false},
                         {exchange + " " + exchange, 3, false}}) {
    message.text = text;
    Frame();
    const QQuickItem* shown = TextItem(text);
    // The window's frame is known by its `frameWidth` property, which the other items ahead of it
    // in the walk lack.
    const QQuickItem* frame =
        Find([](const QQuickItem& item) { return item.property("frameWidth").isValid(); });
    ASSERT_TRUE(shown && frame);
    EXPECT_EQ(shown->property("lineCount").toInt(), lines) << text;
    EXPECT_EQ(frame->property("frameWidth").toReal() > 940, widened) << text;
  }
}

// A wrapped text measured at a narrow width while its window was being made gets the height of its lines once
// the window has its width, though the column around it keeps its size: nothing is drawn over it.
TEST_F(WindowSlow, AWrappedTextInAColumnOfAWindowKeepsToItsLines) {
  ui::Panel page(*canvas, "page", Layout("Permission { }", "login"));
  ui::Panel push(page, "pushPermissionInfo"), media(page, "mediaPermissionInfo", ui::kHidden);
  ui::Button ok(page, "ok");
  Frame();
  const QQuickItem* line = Find([](const QQuickItem& item) {
    return item.inherits("QQuickText") && item.property("slug").toString() == "Login_PermissionPush";
  });
  const QQuickItem* note = Find([](const QQuickItem& item) {
    return item.inherits("QQuickText") && item.property("slug").toString() == "Login_PermissionNote";
  });
  ASSERT_TRUE(line && note);
  EXPECT_EQ(line->property("lineCount").toInt(), 1);
  // The implicit height follows the lines as they are wrapped now, so a height kept from the
  // narrow measuring would differ from it.
  EXPECT_DOUBLE_EQ(line->height(), line->implicitHeight());
  EXPECT_LE(line->mapToScene({0, line->height()}).y(), note->mapToScene({}).y());
}

// A figure on a card, as in the hall of fame: a drag across it turns the figure, a tap on it is the card's.
TEST_F(WindowSlow, ADragTurnsAFigureAndATapOnItReachesItsCard) {
  ui::Panel page(*canvas, "page", Layout(R"(
      GameTap {
          id: card
          widget: panel.card
          width: 400
          height: 400
          GameViewport { anchors.fill: parent; widget: panel.card.view; taps: card.live }
      })"));
  int taps = 0;
  float turned = 0;
  ui::Button card(page, "card", [&] { ++taps; });
  ui::Viewport view(card, "view");
  view.onDrag = [&](ui::Vec2 movement) { turned += movement.x; };
  Frame();

  Click({200, 200});
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(turned, 0);

  QTest::mousePress(&window, Qt::LeftButton, {}, {60, 100});
  Frame();
  // The pointer moves in small steps with a frame after each, as a hand would. From 60 to 140 are
  // 80 window pixels, or 160 on the canvas; the bound of 100 leaves room for what is lost before
  // the movement counts as a drag.
  for (int x = 70; x <= 140; x += 10) {
    QTest::mouseMove(&window, {x, 100});
    Frame();
  }
  QTest::mouseRelease(&window, Qt::LeftButton, {}, {140, 100});
  Frame();
  EXPECT_EQ(taps, 1) << "a drag is no tap";
  EXPECT_GT(turned, 100);
}

TEST_F(WindowSlow, AListBuildsOnlyRowsInSightAndKeepsItsPlaceWhenRefilled) {
  struct Row : ui::Button {
    Row(ui::Widget& parent, std::string name, std::string text) : Button(parent, std::move(name)) {
      label.text = std::move(text);
    }
    ui::Text label{*this, "label"};
  };
  ui::Panel page(*canvas, "page", Layout(R"(
      GameList { width: 600; height: 400; widget: panel.rows; GameListRow { widget: row; GameText { widget: parent.parent.widget.label } } })"));
  ui::List<Row> rows(page, "rows");
  const auto fill = [&](const char* prefix) {
    rows.Clear();
    for (int i = 0; i < 5000; ++i) rows.Add(prefix + std::to_string(i));
    Frame();
  };
  fill("a");
  EXPECT_THAT(Texts(), ElementsAre("a0", "a1", "a2", "a3", "a4"));
  // Far beyond the rows built so far, so the list has to find the place without building the 3000
  // rows before it.
  rows.ScrollTo(3000);
  Frame();
  EXPECT_THAT(Texts(), testing::Contains("a3000"));
  // Clearing and filling happen within one frame, so the list sees only the new rows and has to
  // stay at row 3000 rather than jump back to the top.
  fill("b");
  EXPECT_THAT(Texts(), testing::Contains("b3000"));
  EXPECT_LT(Texts().size(), 8u);

  // The handler clears the list that its own row belongs to, so the row goes while its click is
  // still being handled. Row 3000 was scrolled into sight at the lower edge, where a click at
  // height 380 of 400 meets it.
  rows[3000].onClick = [&] { rows.Clear(); };
  Click({300, 380});
  EXPECT_THAT(Texts(), IsEmpty());

  // Rows that go while their window is closed must leave no delegate behind to complain.
  fill("c");
  page.Hide();
  Frame();
  rows.Clear();
  Frame();
  Frame();
}

TEST_F(WindowSlow, TypingGoesToTheFieldAndOtherwiseKeysSteer) {
  ui::Panel page(*canvas, "page",
                 Layout("GameInput { widget: panel.name }\nGameJoystick { y: 400; widget: panel.stick }"));
  ui::Input name(page, "name");
  ui::Joystick stick(page, "stick");
  name.limit = 3;
  Frame();
  Click({100, 40});
  QTest::keyPress(&window, 'w');
  QInputMethodEvent composed;
  // Text from an input method comes in one piece. With the 'w' it makes four characters, and the
  // limit of 3 drops the last one; the limit counts characters, not the three bytes that each of
  // these takes in UTF-8.
  composed.setCommitString("한汉字");
  QGuiApplication::sendEvent(window.focusObject(), &composed);
  Frame();
  Frame();
  EXPECT_EQ(name.text, "w한汉");
  // The field must show the shortened text as well, not only the widget.
  EXPECT_EQ(window.focusObject()->property("text").toString().toStdString(), "w한汉");
  // 'w' is still down here, yet it was typed and so must not steer.
  EXPECT_FALSE(stick.held());
  QTest::keyRelease(&window, 'w');

  QTest::keyClick(&window, Qt::Key_Escape);
  Frame();
  EXPECT_FALSE(ui::TheScreen().backPressed()) << "the first Escape only leaves the field";
  QTest::keyClick(&window, Qt::Key_Escape);
  QTest::keyPress(&window, 'a');
  Frame();
  EXPECT_TRUE(ui::TheScreen().backPressed());
  Frame();
  EXPECT_EQ(stick.axis(), ui::Vec2(-1, 0));
  QTest::keyRelease(&window, 'a');
  Frame();
  Frame();
  EXPECT_FALSE(stick.held());
}

TEST_F(WindowSlow, ControlsTakeRealPointerEvents) {
  ui::Panel page(*canvas, "page", Layout(R"(
      GameSlider { width: 452; widget: panel.slider }
      GameToggle { y: 100; widget: panel.toggle }
      GameDropdown { y: 200; widget: panel.choice }
      GameJoystick { x: 840; y: 440; widget: panel.stick })"));
  ui::Slider slider(page, "slider");
  ui::Toggle toggle(page, "toggle");
  ui::Dropdown choice(page, "choice");
  ui::Joystick stick(page, "stick");
  slider.SetLimits(100, 200);
  choice.options = {"first", "second"};
  Frame();

  Click({326, 40});
  // 175 is three quarters of the way from 100 to 200. A plain share of the width, 326 / 452, would
  // give 172, so the handle's travel is shorter than the slider.
  EXPECT_NEAR(slider.value(), 175, 1);
  Click({40, 140});
  EXPECT_TRUE(toggle.on());
  Click({100, 240});
  // The first click opened the list and this one picks its second entry. That only "second" is on
  // screen afterwards shows that the list has closed.
  Click({100, 410});
  EXPECT_EQ(choice.value, 1);
  EXPECT_THAT(Texts(), ElementsAre("second"));

  const auto pointer = [&](const std::string& action, const std::function<bool()>& result) {
    // These events pass through the X server and arrive some time later, so frames are run until
    // the result shows or 30 seconds are over. The positions are window pixels: (500, 300) is
    // canvas point (1000, 600), on the joystick.
    ASSERT_EQ(std::system(fmt::format("xdotool mousemove --window {} {}", window.winId(), action).c_str()),
              0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frame(), result(); }, 30'000)) << action;
  };
  pointer("500 300 mousedown 1", [&] { return stick.held(); });
  // Window heights grow downwards but the stick's axis grows upwards, so a pull from 300 to 100
  // gives a positive y.
  pointer("500 100", [&] { return stick.axis().y > 0.99f; });
  pointer("500 100 mouseup 1", [&] { return !stick.held(); });
}

// The reward row of an event: its item slot only shows the item, and the row decides what a tap does.
TEST_F(WindowSlow, AButtonThatIgnoresTapsLetsThemThroughAndTheProbeFindsOneThatIsCovered) {
  ui::Panel page(*canvas, "page", Layout(R"(
      GameButton {
          widget: panel.row; width: 400; height: 200
          GameButton { anchors.centerIn: parent; width: 100; widget: panel.row.slot }
      }
      GameButton { x: 500; width: 300; widget: panel.under }
      GameButton { x: 560; width: 300; widget: panel.over })"));
  std::string clicks;
  ui::Button row(page, "row", [&] { clicks += 'r'; }), slot(row, "slot", [&] { clicks += 's'; });
  ui::Button under(page, "under", [&] { clicks += 'u'; }), over(page, "over", [&] { clicks += 'o'; });
  slot.interactable = false;
  Frame();
  Click({200, 100});
  EXPECT_EQ(clicks, "r");
  // The middle of `under` is at x 650, which `over`, from 560 to 860, covers. The slot also covers
  // the middle of its row, but it takes no taps and so is not reported until it is made
  // interactable below.
  EXPECT_THAT(gallery::ProbeTaps(window), ElementsAre(HasSubstr("page/under reaches page/over")));
  EXPECT_EQ(clicks, "r") << "the probe gives the game no input";

  slot.interactable = true;
  Frame();
  Click({200, 100});
  EXPECT_EQ(clicks, "rs");
  EXPECT_THAT(gallery::ProbeTaps(window), ElementsAre(HasSubstr("page/row reaches page/row/slot"),
                                                      HasSubstr("page/under reaches page/over")));
}

TEST_F(WindowSlow, AVideoIsPreparedAndThenPlays) {
  const std::string clip = folder.path() + "/red.avi";
  // The unnamed stream closes at the end of this statement, so the clip is complete on disk before
  // the video is given its path.
  std::ofstream(clip, std::ios::binary) << support::PlainClip(Qt::red);
  ui::Panel page(*canvas, "page", Layout("GameVideo { widget: panel.video }"));
  ui::Video video(page, "video");
  // Sources are named from the content folder, so the path to the temporary folder is written
  // relative to it.
  video.source = std::filesystem::relative(clip, content::PathOf(""));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Frame(), video.prepared; }, 60'000));
  video.playing = true;
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return Frame(), window.grabWindow().pixelColor(160, 90).red() > 200; }, 60'000));
}

TEST_F(WindowSlow, TheBuiltInClipPlays) {
  ui::Panel page(*canvas, "page", Layout("GameVideo { widget: panel.video }"));
  ui::Video video(page, "video");
  video.source = "videos/hearth.avi";
  // Asked for at once, without waiting for `prepared` as the test above does; playing has to begin
  // by itself when the clip is ready.
  video.playing = true;
  const auto glowsLowInTheMiddle = [&] {
    Frame();
    const QImage picture = window.grabWindow();
    const QColor low = picture.pixelColor(160, 117), high = picture.pixelColor(160, 40);
    return low.red() > 180 && low.blue() < 100 && high.red() < 120;
  };
  EXPECT_TRUE(QTest::qWaitFor(glowsLowInTheMiddle, 30'000));
}

TEST_F(WindowSlow, TheSlideHandleFollowsTheMouseAndSpringsBack) {
  const std::string handleLayout = content::ProgramFolder() + "/qml/shell/SlideHandle.qml";
  // setSource hands the widget over as an initial property, so the handle has it from the moment
  // it is made. The doubled braces come out of fmt::format as single ones.
  ui::Panel page(*canvas, "page",
                 Layout(fmt::format(R"(
      Loader {{ Component.onCompleted: setSource("file://{}", {{ widget: panel.handle }}) }})",
                                    handleLayout)));
  const ui::Joystick handle(page, "handle");
  Frame();
  QTest::mousePress(&window, Qt::LeftButton, {}, {28, 28});
  // 75 window pixels are 150 on the canvas and give 0.75, so a full pull is 200. The pointer also
  // moves down by 32, which must leave y at 0.
  QTest::mouseMove(&window, {28 + 75, 60});
  Frame();
  EXPECT_EQ(handle.axis(), ui::Vec2(0.75f, 0));
  QTest::mouseRelease(&window, Qt::LeftButton, {}, {28 + 75, 60});
  Frame();
  EXPECT_EQ(handle.axis(), ui::Vec2(0));
}

TEST_F(WindowSlow, TheInspectionFindsWhatIsWrongWithAPicture) {
  ui::Panel page(*canvas, "page", Layout(R"(
      GameText { slug: "Bag_Title" }
      GameText { width: 80; content: "far too long for its box" }
      GameText { width: 130; content: "shrinks to fit" }
      GameCard { width: 300; height: 80; GameText { content: "first" } GameText { content: "second" } }
      GameImage { widget: panel.misspelt })"));
  ui::Button forgotten(page, "forgotten");
  Frame();
  // Expected in this order: a widget that no layout shows, a slug that no translator answers, a
  // text too long for its box, and a text drawn over another. The text that shrinks to fit is no
  // finding.
  EXPECT_THAT(gallery::Inspect(window), ElementsAre(HasSubstr("page/forgotten"), HasSubstr("Bag_Title"),
                                                    HasSubstr("far too long"), HasSubstr("second")));
  // The misspelt widget makes this warning. It is taken here, as it would otherwise fail the
  // teardown.
  EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("undefined")));
}

TEST_F(WindowSlow, LayoutsGoWithTheirAppWithoutAnEventLoop) {
  const ui::Panel page(*canvas, "page", Layout("Component.onDestruction: console.warn('Layout gone')"));
  Frame();
  EXPECT_THAT(warnings.Take(), IsEmpty());
  // No frame or event is processed between this and the check, so the layout has to be destroyed
  // right here and not in a queued call.
  window.Watch(nullptr);
  EXPECT_THAT(warnings.Take(), ElementsAre(HasSubstr("gone")));
}

TEST_F(WindowSlow, TheLoopCapsDrawingAndPlaysOnWhileHidden) {
  struct Witness : engine::Service {
    void Pause() override { events += "pause "; }
    void Resume() override { events += "resume "; }
    void Quit() override { events += "quit"; }
    void BeginFrame() override { onFrame(); }
    std::string events;
    engine::Action onFrame;
  };
  Witness& witness = engine::Use<Witness>();
  device::display().targetFrameRate = 10;
  int drawn = 0, drawnWhileShown = 0;
  QElapsedTimer clock;
  double secondsShown = 0;
  // The count ends with this test; the window goes on drawing in the fixture's last frame.
  const QObject counting;
  // Qt can emit frameSwapped on its render thread. The direct connection counts each frame as it
  // is swapped and needs no event loop to deliver it.
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &counting, [&] { ++drawn; }, Qt::DirectConnection);
  witness.onFrame = [&] {
    // Half of the 120 frames are played with the window shown and half with it hidden. The App has
    // to reach frame 120 without a window, or the loop would never be asked to quit.
    if (app.frame() == 60) {
      window.setVisible(false);
      drawnWhileShown = drawn;
      secondsShown = static_cast<double>(clock.elapsed()) / 1000;
    }
    if (app.frame() == 120) app.RequestQuit();
  };
  clock.start();
  GameLoop(app, window).Run();

  EXPECT_EQ(witness.events, "pause resume quit");
  EXPECT_GT(drawnWhileShown, 0);
  // At 10 frames a second, two seconds shown allow at most 23 drawings; the 3 are for those at the
  // edges.
  EXPECT_LE(drawnWhileShown, secondsShown * 10 + 3);
  EXPECT_EQ(drawn, drawnWhileShown);
}

TEST_F(WindowSlow, ADrowsyWindowIsDrawnOnlyAFewTimesASecond) {
  ui::Panel page(*canvas, "page", Layout("GameText { widget: panel.count }"));
  ui::Text count(page, "count");
  device::display().targetFrameRate = 0;
  struct Pacer : engine::Service {
    void BeginFrame() override { onFrame(); }
    engine::Action onFrame;
  };
  int drawn = 0, drawnAwake = 0;
  // The count ends with this test; the window goes on drawing in the fixture's last frame.
  const QObject counting;
  QObject::connect(
      &window, &QQuickWindow::frameSwapped, &counting, [&] { ++drawn; }, Qt::DirectConnection);
  engine::Use<Pacer>().onFrame = [&] {
    const std::int64_t frame = app.frame();
    // A new text in every frame gives the window something to draw each time, so few drawings can
    // only come from the drowsy pace.
    count.text = std::to_string(frame);
    // Keeps the count of the waking frames and starts again from 0 for the drowsy ones, frames 60
    // to 180.
    if (frame == 60) drawnAwake = std::exchange(drawn, 0);
    device::display().drowsy = frame >= 60;
    if (frame == 180) app.RequestQuit();
  };
  GameLoop(app, window).Run();

  // A second awake draws nearly every frame, two drowsy seconds about four.
  EXPECT_GE(drawnAwake, 30);
  EXPECT_GE(drawn, 3);
  EXPECT_LE(drawn, 6);
}

}  // namespace
}  // namespace desktop
