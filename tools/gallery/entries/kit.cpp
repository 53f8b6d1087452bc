/*
 * Builds four sample pages on a canvas above the game and shoots each once, without entering the
 * main scene. A page fills its widgets with fixed values in its constructor, so creating it is
 * enough to show it. The constructors fetch their texts through Say, which is why the screen's
 * translate function is replaced before the first page is made. Only Forge is hidden again; the
 * other pages stay up while later ones are shot.
 */
#include "gallery/gallery.h"
#include "platform/engine/camera.h"
#include "platform/engine/environment.h"
#include "platform/engine/model.h"
#include "platform/engine/scenes.h"
#include "platform/ui/list.h"
#include "platform/ui/screen.h"

// The kit on show, with made-up widgets. Its texts are written "Korean|Chinese", so they need no text table.
namespace {

constexpr int kAboveTheGame = 1000;
constexpr std::array kItems{"broadsword/steel",    "breastplate/bronze",   "wizard-staff/purple",
                            "high-shot/wood",      "health-potion/red",    "magic-potion/blue",
                            "diamond-ring/gold",   "fire-gem/fire",        "angel-wings/holy",
                            "boots/leather",       "scroll-unfurled/bone", "crystal-growth/ice",
                            "plain-dagger/poison", "visored-helm/silver"};

// Goes through the screen's translate function, so it picks one language only once the entry has
// installed its own.
std::string Say(std::string_view both) { return ui::TheScreen().translate(both); }

// The number alone decides the look, so a list of tiles shows many combinations. Tile 14 takes
// background 14 % 9 = 5, wraps round the 14 items to the first one, and reads "+15".
struct Tile : ui::Button {
  Tile(ui::Widget& parent, std::string name, int number) : Button(parent, std::move(name)) {
    background.picture = fmt::format("grade/{}", number % 9);
    image.picture = fmt::format("icon/{}", kItems[number % kItems.size()]);
    // One tile in three shows an amount and the others a plus level: tile 4 reads 148, tile 5
    // reads +6.
    if (number % 3 == 1) count.text = std::to_string(number * 37);
    if (number % 3 != 1) corner.text = fmt::format("+{}", number + 1);
    // Each of the four marks belongs to one number, so it appears once in a list that counts from
    // 0 past 11. The single tiles numbered 4 and 14 show none.
    lock.SetActive(number == 3);
    check.SetActive(number == 11);
    mark.SetActive(number == 5);
    alert.SetActive(number == 8);
  }

  ui::Image background{*this, "background"}, image{*this, "image"};
  ui::Text count{*this, "count"}, corner{*this, "corner"};
  ui::Panel lock{*this, "lock"}, check{*this, "check"}, mark{*this, "mark"}, alert{*this, "alert"};
};

struct Quest : ui::Panel {
  Quest(ui::Widget& parent, std::string name, int number) : Panel(parent, std::move(name)) {
    title.text = Say("초원의 늑대 처치|消灭草原狼");
    // Number 0 is full at 60 / 60 and the only one that can be claimed; number 2 is a third full
    // at 20 / 60. The text uses whole division, so number 6 reads 8 / 60 while its bar stands at a
    // seventh.
    progress.fill = 1.f / static_cast<float>(number + 1);
    count.text = fmt::format("{} / 60", 60 / (number + 1));
    claim.interactable = number == 0;
  }

  Tile reward{*this, "reward", 4};
  ui::Text title{*this, "title"}, count{*this, "count"};
  ui::Image progress{*this, "progress"};
  ui::Button claim{*this, "claim"};
};

struct Page : ui::Panel {
  // The name serves twice, as the widget's name and as its layout: "Forge" loads
  // kit/samples/Forge.qml.
  Page(ui::Widget& canvas, const std::string& name) : Panel(canvas, name, "kit/samples/" + name + ".qml") {}
};

struct Forge : Page {
  explicit Forge(ui::Widget& canvas) : Page(canvas, "Forge") {
    for (int i = 0; i < 60; ++i) items.Add(i);
    first.SetSilently(true);
    name.text =
        Say("<color=#ffae62>여명의 대검</color> <size=24>Lv.42</size>|<color=#ffae62>黎明巨剑</color> "
            "<size=24>Lv.42</size>");
    now.text = "12,480";
    next.text = "13,105";
    gold.text = "48,000";
    chance.fill = 0.65f;
  }

  ui::Button close{*this, "close"}, reinforce{*this, "reinforce"}, automatic{*this, "automatic"};
  ui::Toggle first{*this, "first"}, second{*this, "second"};
  // These hang from second and reinforce instead of the page. Members are built in the order of
  // declaration, so both parents must stay declared above this line.
  ui::Panel alert{second, "alert"}, pointer{reinforce, "pointer"};
  ui::List<Tile> items{*this, "items"};
  Tile piece{*this, "piece", 14};
  ui::Text name{*this, "name"}, now{*this, "now"}, next{*this, "next"}, gold{*this, "gold"};
  ui::Image chance{*this, "chance"};
};

struct Controls : Page {
  explicit Controls(ui::Widget& canvas) : Page(canvas, "Controls") {
    for (int i = 0; i < 20; ++i) quests.Add(i);
    on.SetSilently(true);
    volume.Set(0.7f);
    choice.options = {Say("등급순|按品质"), Say("레벨순|按等级")};
    colour.color = engine::Color::Parse("#d9772f");
    disabled.interactable = false;
    gold.text = "1,284,500";
  }

  ui::Button close{*this, "close"}, enabled{*this, "enabled"}, disabled{*this, "disabled"};
  ui::Toggle on{*this, "on"}, off{*this, "off"};
  ui::Slider volume{*this, "volume"};
  ui::Dropdown choice{*this, "choice"};
  ui::Input input{*this, "input"};
  ui::ColorPicker colour{*this, "colour"};
  ui::List<Quest> quests{*this, "quests"};
  ui::Text gold{*this, "gold"};
};

struct Zones : Page {
  explicit Zones(ui::Widget& canvas) : Page(canvas, "Zones") { cooldown.fill = 0.6f; }

  ui::Joystick stick{*this, "stick"};
  ui::Image cooldown{*this, "cooldown"};
};

struct Preview : Page {
  explicit Preview(ui::Widget& canvas) : Page(canvas, "Preview") {
    // The podium hangs from the persistent root, not from the page, so hiding the page does not by
    // itself remove the figure and its camera.
    engine::Object& podium = engine::PersistentRoot().AddChildWith<engine::Stage>("podium").object();
    engine::AddFigure(podium.AddChild("figure"), "Npc_0");
    auto& camera = podium.AddChildWith<engine::Camera>("camera");
    camera.Aim({0.8f, 1.4f, 3.4f}, {0, 0.95f, 0});
    // Links the page to the podium: the viewport shows what this camera sees.
    figure.camera = camera.object();
  }

  ui::Button close{*this, "close"};
  ui::Viewport figure{*this, "figure"};
};

}  // namespace

GALLERY(kit) {
  // The language is captured by value, so the stored function does not refer back to the stage.
  ui::TheScreen().translate = [chinese = stage.chinese()](std::string_view both) {
    // This key is asked for without a bar, so it is swapped for a pair that the split below can
    // handle.
    if (both == "Font_Region") both = "KR|SC";
    // A text without a bar comes back whole in either language: find gives npos, npos + 1 wraps to
    // 0, and substr(0, npos) takes everything.
    const std::size_t bar = both.find('|');
    return std::string(chinese ? both.substr(bar + 1) : both.substr(0, bar));
  };
  for (ui::Canvas* canvas : ui::TheScreen().canvases()) canvas->enabled = false;
  ui::Canvas canvas("samples", kAboveTheGame);
  Zones zones(canvas);
  stage.Shoot("zones");
  Forge forge(canvas);
  stage.Shoot("window");
  forge.Hide();
  Preview preview(canvas);
  stage.Shoot("viewport");
  Controls controls(canvas);
  stage.Shoot("controls");
}
