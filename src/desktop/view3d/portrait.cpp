/*
 * Draws a model's portrait on the processor. DrawPortrait splits the name into a model and its
 * choices, SeenCorners lights, dyes and turns the shown triangles, and Fit brings them to pixels.
 * The triangles are then filled against a depth buffer at twice the wanted size, and scaling down
 * smooths the edges.
 */
#include "desktop/view3d/portrait.h"

#include <QStringList>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "desktop/view3d/mesh.h"
#include "desktop/view3d/raster.h"
#include "platform/engine/model_outline.h"

namespace desktop {
namespace {

constexpr int kOwnSize = 192;
constexpr int kOversampling = 2;
constexpr float kMargin = 1.06f;
constexpr glm::vec3 kCamera{0.45f, 0.3f, 1};
constexpr glm::vec3 kLight{0.46f, 0.66f, 0.59f};

// A name such as "hair/long" belongs to the group "hair/". Choosing it hides the default
// "hair/short", while a part without a slash has no group and cannot be replaced.
bool IsShown(const engine::ModelOutline::Part& part, const QStringList& chosen) {
  const QString name = QString::fromStdString(part.name);
  const QString group = name.left(name.indexOf('/') + 1);
  const auto replaces = [&](const QString& other) { return !group.isEmpty() && other.startsWith(group); };
  return chosen.contains(name) || (part.shown && std::ranges::none_of(chosen, replaces));
}

// Among the chosen parts, "hair=aa7744" gives that slot a colour.
void Dye(engine::ModelOutline::Slot& slot, const QStringList& chosen) {
  // The '=' keeps a slot named "hair" from taking a choice meant for "hairband". If a slot is dyed
  // twice, the later choice wins.
  const QString prefix = QString::fromStdString(slot.name) + '=';
  for (const QString& choice : chosen) {
    if (!choice.startsWith(prefix)) continue;
    const QColor color('#' + choice.mid(prefix.size()));
    slot.color = {color.redF(), color.greenF(), color.blueF()};
  }
}

// The corners of the shown triangles, lit, and placed as the camera sees them.
std::vector<Mesh::Vertex> SeenCorners(const engine::ModelOutline& outline, const QStringList& chosen) {
  const Mesh mesh(outline);
  // As a mat3 the view loses its translation, so only the camera's direction counts, and there is
  // no perspective.
  const glm::mat3 view = glm::lookAtLH(kCamera, glm::vec3(0), glm::vec3(0, 1, 0));
  auto dyes = outline.slots;
  for (engine::ModelOutline::Slot& slot : dyes) Dye(slot, chosen);
  std::vector<Mesh::Vertex> corners;
  for (const Mesh::Batch& batch : mesh.batches) {
    if (!IsShown(outline.parts.at(batch.part), chosen)) continue;
    for (int i = 0; i < batch.indexCount; ++i) {
      Mesh::Vertex corner = mesh.vertices[mesh.indices[batch.firstIndex + i]];
      // A normal straight up gives about 1.01 and one straight down 0.48.
      const float light =
          0.58f + 0.1f * corner.normal.y + 0.5f * std::max(0.0f, glm::dot(corner.normal, kLight));
      // Slot 0 means undyed, so slot 1 is the first entry of the list.
      const glm::vec3 tint = corner.slot > 0 ? dyes.at(corner.slot - 1).color : glm::vec3(1);
      // Glow pulls the light towards a fixed 1.1, which a full 255 reaches whatever the normal.
      const glm::vec3 color = glm::vec3(corner.color) * tint * glm::mix(light, 1.1f, corner.color.a / 255.0f);
      corner.color = glm::vec4(glm::min(color, 255.0f), 255);
      corner.position = view * (corner.position - outline.portraitCenter);
      corners.push_back(corner);
    }
  }
  return corners;
}

// Turns the corners' x and y into pixels of a picture `side` wide.
void Fit(std::vector<Mesh::Vertex>& corners, float radius, int side) {
  glm::vec2 middle(0);
  // A radius of 0 asks for a fit to the corners themselves, by the longer side of their box.
  // Otherwise the portrait centre, already moved to the origin, is the middle.
  if (radius == 0) {
    glm::vec2 low(std::numeric_limits<float>::max()), high = -low;
    for (const Mesh::Vertex& corner : corners) {
      low = glm::min(low, glm::vec2(corner.position));
      high = glm::max(high, glm::vec2(corner.position));
    }
    middle = (low + high) / 2.0f;
    radius = std::max(high.x - low.x, high.y - low.y) / 2 * kMargin;
  }
  for (Mesh::Vertex& corner : corners) {
    corner.position.x = side * (1 + (corner.position.x - middle.x) / radius) / 2;
    // Pixels run downwards, so y is turned over. With a side of 384 and a radius of 2, a corner 1
    // above the middle lands at 96. The depth in z stays as it was.
    corner.position.y = side * (1 - (corner.position.y - middle.y) / radius) / 2;
  }
}

}  // namespace

// Takes names like "model@hair/long,hair=aa7744". An unknown model gives a null image, and the
// picture is square, by the shorter side of `size` or 192 if that is empty.
QImage DrawPortrait(const QString& name, QSize size) {
  const std::string model = name.section('@', 0, 0).toStdString();
  if (!engine::ModelOutline::Exists(model)) return {};
  const auto outline = engine::ModelOutline::Load(model);
  const int wanted = size.isEmpty() ? kOwnSize : std::min(size.width(), size.height());
  const int side = wanted * kOversampling;

  std::vector<Mesh::Vertex> corners =
      SeenCorners(outline, name.section('@', 1).split(',', Qt::SkipEmptyParts));
  Fit(corners, outline.portraitRadius, side);

  QImage picture(side, side, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  auto* pixels = reinterpret_cast<QRgb*>(picture.bits());
  std::vector<float> depths(static_cast<std::size_t>(side) * side, std::numeric_limits<float>::max());
  for (std::size_t first = 0; first < corners.size(); first += 3) {
    const Mesh::Vertex &a = corners[first], &b = corners[first + 1], &c = corners[first + 2];
    // The sign holds for pixel coordinates, so this must follow Fit. Triangles seen edge-on are
    // dropped too.
    const bool facesAway = glm::cross(b.position - a.position, c.position - a.position).z <= 0;
    if (facesAway) continue;
    // The corner colours are the columns, so multiplying by the weights blends them.
    const glm::mat3 colors(glm::vec3(a.color), glm::vec3(b.color), glm::vec3(c.color));
    FillTriangle(a.position, b.position, c.position, {side, side}, [&](int x, int y, glm::vec3 weights) {
      const float depth = glm::dot(weights, {a.position.z, b.position.z, c.position.z});
      // In this left-handed view a smaller z is nearer. At equal depth the triangle drawn first
      // stays.
      if (depth >= depths[y * side + x]) return;
      depths[y * side + x] = depth;
      const glm::ivec3 color = colors * weights;
      pixels[y * side + x] = qRgb(color.r, color.g, color.b);
    });
  }
  return picture.scaled(wanted, wanted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

}  // namespace desktop
