/*
 * Turns places in the world into flat pictures on a frame's overlay. Bar, Label and Floating each
 * ask OnScreen for a point, add nothing if there is none, and hand the rest to Box or Text.
 * Positions stay in units of a screen 1080 high until those two multiply them by pixel_. The frame
 * needs its size before the sketch is made and its lens before anything is added, and both frame
 * and atlas must outlive the sketch.
 */
#include "desktop/view3d/overlay_sketch.h"

#include "desktop/view3d/atlas.h"
#include "desktop/view3d/piece.h"
#include "platform/content/content.h"

namespace desktop {
namespace {

constexpr float kScreenHeight = 1080;
constexpr glm::vec2 kBarSize{136, 17};
constexpr float kBarBorder = 3;
constexpr glm::vec3 kBarBack{0.09f, 0.06f, 0.1f};
constexpr glm::vec3 kBarLoss{1, 0.93f, 0.7f};
constexpr float kTextLift = engine::WorldBar::kUsualHeight;  // metres above the feet
constexpr float kTextRise = 110;
constexpr float kTextDrift = 70;
constexpr float kPopShare = 0.16f;
constexpr float kFadeShare = 0.3f;

glm::vec3 Rgb(engine::Color color) { return {color.r, color.g, color.b}; }

struct TextStyle {
  static TextStyle Load(std::string_view name) {
    const json::Value styles = content::Settings("floating_text");
    const json::Value style = styles.Get(name, styles["default"]);
    // The values fill the fields below by position, so both must keep the same order.
    return {style["size"].AsFloat(), style["pop"].AsFloat(), Rgb(engine::Color::Parse(style["top"].AsText())),
            Rgb(engine::Color::Parse(style["bottom"].AsText()))};
  }

  float size;
  float pop;  // how much larger it is at first
  glm::vec3 top, bottom;
};

glm::vec3 Above(const engine::Object& object, float height) { return object.ToWorld({0, height, 0}); }

}  // namespace

// Real pixels per unit: a frame 2160 high gives 2.
OverlaySketch::OverlaySketch(Atlas& atlas, Frame& frame)
    : atlas_(atlas), frame_(frame), pixel_(frame.size.height() / kScreenHeight) {}

void OverlaySketch::Bar(const engine::WorldBar& bar) {
  if (bar.alpha() <= 0) return;
  const auto center = OnScreen(Above(bar.object(), bar.height));
  if (!center) return;
  const glm::vec2 corner = *center - kBarSize / 2.0f;
  const glm::vec4 back = Ink(kBarBack, 0.85f * bar.alpha()), loss = Ink(kBarLoss, bar.alpha());
  const glm::vec3 color = Rgb(bar.color);
  Box(corner - kBarBorder, kBarSize + 2 * kBarBorder, back, back);
  // Both strips start at the same corner and count on later pictures covering earlier ones. With a
  // share of 0.5 and a trailing share of 0.8, the loss colour shows from 68 to 108.8 of the 136
  // units.
  Box(corner, kBarSize * glm::vec2(bar.trailingShare(), 1), loss, loss);
  Box(corner, kBarSize * glm::vec2(bar.share(), 1), Ink(glm::mix(color, glm::vec3(1), 0.25f), bar.alpha()),
      Ink(color * 0.8f, bar.alpha()));
}

void OverlaySketch::Label(const engine::WorldLabel& label) {
  const glm::vec4 ink = Ink(Rgb(label.color), label.color.a);
  if (const auto center = OnScreen(Above(label.object(), label.height)))
    Text(label.text, *center, label.size, ink, ink);
}

void OverlaySketch::Floating(const engine::FloatingTexts::Entry& entry) {
  const auto start = OnScreen(entry.position + engine::kUp * kTextLift);
  if (!start) return;
  const TextStyle& style = engine::Loaded<TextStyle>(entry.style);
  const auto left =
      static_cast<float>(1 - (engine::GameTime() - entry.born) / engine::FloatingTexts::kSeconds);
  // Numbers of one moment fly apart, so that each can be read.
  Dice dice(static_cast<int>(entry.serial), 0);
  // The serial seeds the dice, so a text keeps its path from frame to frame. It drifts up to 70
  // units to either side and rises 66 to 132, which is negative as y grows downwards.
  const glm::vec2 flight{dice.Signed() * kTextDrift, -kTextRise * (0.6f + 0.6f * dice.Share())};
  // Falls from 1 to 0 over the first 16% of the life. Halfway there the square below leaves a
  // quarter of the extra size.
  const float popping = std::max(0.0f, 1 - (1 - left) / kPopShare);
  const float alpha = glm::clamp(left / kFadeShare, 0.0f, 1.0f);
  const float size = style.size * (1 + style.pop * popping * popping);
  // It starts with its foot on the top of a health bar there, which stays in sight under it.
  const glm::vec2 clearance{0, kBarSize.y / 2 + kBarBorder + size / 2};
  // The cube makes the flight quick at first and slow at the end: at half its life the text has
  // covered 0.875 of the way.
  Text(entry.text, *start - clearance + flight * (1 - left * left * left), size, Ink(style.top, alpha),
       Ink(style.bottom, alpha));
}

std::optional<glm::vec2> OverlaySketch::OnScreen(glm::vec3 place) const {
  const glm::vec4 seen = frame_.lens.viewProjection * glm::vec4(place, 1);
  // With w at or below 0 the place is not in front of the eye, and the division below would mirror
  // it or fail.
  if (seen.w <= 0 || !frame_.lens.Sees(place, 2)) return std::nullopt;
  const glm::vec2 screen = glm::vec2(frame_.size.width(), frame_.size.height()) / pixel_;
  // Maps -1 to 1 onto the screen and turns y over. On a 1920 by 1080 screen, x = 0 and y = 0.5
  // give 960 and 270.
  return (glm::vec2(seen.x, -seen.y) / seen.w + 1.0f) / 2.0f * screen;
}

void OverlaySketch::Box(glm::vec2 corner, glm::vec2 size, glm::vec4 topInk, glm::vec4 bottomInk) {
  // Both corners of the cell are this one point, so the whole box takes a single colour from the
  // atlas.
  const glm::vec2 middle = atlas_.Sprite(QStringLiteral("solid")).At(0.5f, 0.5f);
  const glm::vec2 half = size * (pixel_ / 2);
  frame_.overlay.Picture({middle, middle}, {corner * pixel_ + half, 0}, {half.x, 0, 0}, {0, -half.y, 0},
                         topInk, bottomInk);
}

void OverlaySketch::Text(const std::string& text, glm::vec2 center, float height, glm::vec4 topInk,
                         glm::vec4 bottomInk) {
  std::vector<Atlas::Glyph> glyphs;
  // The first pass moves back by half the whole width, and the second steps half an advance before
  // and after each glyph. Three glyphs 10 wide around 100 start at 85 and stand at 90, 100 and
  // 110.
  for (const char32_t letter : QString::fromStdString(text).toStdU32String()) {
    glyphs.push_back(atlas_.Letter(letter));
    center.x -= glyphs.back().advance * height / 2;
  }
  for (const Atlas::Glyph& glyph : glyphs) {
    const glm::vec2 half = glyph.size * (height * pixel_ / 2);
    center.x += glyph.advance * height / 2;
    frame_.overlay.Picture(glyph.cell, {center * pixel_, 0}, {half.x, 0, 0}, {0, -half.y, 0}, topInk,
                           bottomInk);
    center.x += glyph.advance * height / 2;
  }
}

}  // namespace desktop
