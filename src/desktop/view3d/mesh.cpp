/*
 * Turns a stored model into indexed triangles grouped in batches, and for scenery also bakes a
 * picture of the shadows on the ground. The constructor of Mesh drives it: ReadTriangles places
 * the stored shapes and sorts their triangles by batch, IndexOf joins equal vertices, and
 * CastShade comes last because it reads the finished vertices and indices.
 */
#include "desktop/view3d/mesh.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <span>
#include <stdexcept>
#include <tuple>

#include "desktop/view3d/raster.h"
#include "platform/content/content.h"
#include "platform/engine/model_outline.h"

namespace desktop {
namespace {

// The records of a .mesh file, as tools/content/shapes.py writes them.
struct StoredTriangle {
  glm::vec3 corners[3];
  glm::u8vec3 colors[3];
  std::uint8_t glow, slot, ripple;
};
struct StoredUse {
  std::uint32_t shape, joint, part;
  glm::vec3 at;
  float yaw, scale;
};
// Reader copies file bytes straight over these records, so padding would shift the fields. A
// triangle is 36 bytes of corners, 9 of colours and 3 single bytes.
static_assert(sizeof(StoredTriangle) == 48 && sizeof(StoredUse) == 32);

using Triangle = std::array<Mesh::Vertex, 3>;
using BatchKey = std::tuple<int, int, int>;  // part, and the square of ground

constexpr float kSquareSize = 8;
constexpr float kLowestCaster = 0.3f;
constexpr float kShadeTexelsPerMetre = 8;
// In texels. At 8 to the metre the limit is met at 192 metres, and wider ground gets coarser
// texels.
constexpr float kLargestShade = 1536;

class Reader {
 public:
  explicit Reader(const std::string& path) : path_(path), bytes_(content::Read(path)) {}

  template <typename Record>
  std::vector<Record> Take(std::size_t count) {
    const std::size_t size = count * sizeof(Record);
    if (size > bytes_.size() - position_) throw std::runtime_error(path_ + " is cut short");
    std::vector<Record> records(count);
    if (count > 0) std::memcpy(static_cast<void*>(records.data()), bytes_.data() + position_, size);
    position_ += size;
    return records;
  }
  std::uint32_t TakeCount() { return Take<std::uint32_t>(1).front(); }

 private:
  std::string path_;
  std::string bytes_;
  std::size_t position_ = 0;
};

// The file holds the number of shapes, the number of uses, each shape as a count with its
// triangles, and then the uses. Reader only moves forward, so the reads must keep this order.
std::map<BatchKey, std::vector<Triangle>> ReadTriangles(const engine::ModelOutline& outline) {
  Reader reader(outline.meshPath);
  std::vector<std::vector<StoredTriangle>> shapes(reader.TakeCount());
  const std::uint32_t useCount = reader.TakeCount();
  for (auto& shape : shapes) shape = reader.Take<StoredTriangle>(reader.TakeCount());

  std::map<BatchKey, std::vector<Triangle>> batches;
  for (const StoredUse& use : reader.Take<StoredUse>(useCount)) {
    const float sine = std::sin(glm::radians(use.yaw)), cosine = std::cos(glm::radians(use.yaw));
    // glm takes columns, so a yaw of 90 turns +Z into +X.
    const glm::mat3 placement = glm::mat3(cosine, 0, -sine, 0, 1, 0, sine, 0, cosine) * use.scale;
    for (const StoredTriangle& stored : shapes.at(use.shape)) {
      glm::vec3 corners[3];
      for (int i = 0; i < 3; ++i) corners[i] = placement * stored.corners[i] + use.at;
      const glm::vec3 across = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
      // A triangle without area has no normal, and normalizing its zero vector would give NaN.
      if (glm::length(across) == 0) continue;
      Triangle triangle;
      for (int i = 0; i < 3; ++i) {
        triangle[i] = {corners[i],
                       glm::normalize(across),
                       glm::u8vec4(stored.colors[i], stored.glow),
                       static_cast<std::uint8_t>(use.joint),
                       stored.slot,
                       stored.ripple,
                       0};
      }
      // The first corner alone picks the square, so a triangle across a border stays whole. Floor
      // keeps the squares equal below zero: x = -4 falls in square -1, where truncation would give
      // 0.
      const glm::ivec3 square = outline.scenery ? glm::floor(corners[0] / kSquareSize) : glm::vec3(0);
      batches[{use.part, square.x, square.z}].push_back(triangle);
    }
  }
  return batches;
}

// The triangles of one flat face follow each other, so the last few vertices are all that is worth searching.
std::uint32_t IndexOf(const Mesh::Vertex& vertex, std::vector<Mesh::Vertex>& vertices) {
  constexpr std::size_t kSearched = 8;
  for (std::size_t i = vertices.size() - std::min(kSearched, vertices.size()); i < vertices.size(); ++i) {
    const Mesh::Vertex& other = vertices[i];
    // Normals within about 0.8 degrees count as equal. A sharper edge keeps separate vertices and
    // so its crisp shading.
    if (other.position == vertex.position && glm::dot(other.normal, vertex.normal) > 0.9999f &&
        other.color == vertex.color && other.joint == vertex.joint && other.slot == vertex.slot &&
        other.ripple == vertex.ripple) {
      return i;
    }
  }
  vertices.push_back(vertex);
  return vertices.size() - 1;
}

// Averages each texel with its neighbours `step` bytes away.
void Soften(QImage& image, qsizetype step) {
  // The loop must read values it has not yet changed. A lone 255 between zeros becomes 85, and so
  // do both its neighbours.
  const QImage sharp = image.copy();
  const uchar* from = sharp.constBits();
  uchar* to = image.bits();
  for (qsizetype i = step; i + step < image.sizeInBytes(); ++i) {
    to[i] = (from[i - step] + from[i] + from[i + step]) / 3;
  }
}

void CastShade(Mesh& mesh) {
  std::vector<glm::vec2> shadows;  // three corners each
  for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
    const auto corner = [&](int i) -> const Mesh::Vertex& { return mesh.vertices[mesh.indices[first + i]]; };
    const float top = std::max({corner(0).position.y, corner(1).position.y, corner(2).position.y});
    if (top < kLowestCaster || glm::dot(corner(0).normal, kTowardsSun) <= 0) continue;
    for (int i = 0; i < 3; ++i) {
      const glm::vec3 point = corner(i).position;
      // Slides the point away from the sun down to y = 0. A corner 2 metres up lands about 0.86
      // towards -X and 0.99 towards +Z, and one below the ground stays where it is.
      const glm::vec3 fallen = point - kTowardsSun * (std::max(point.y, 0.0f) / kTowardsSun.y);
      shadows.emplace_back(fallen.x, fallen.z);
    }
  }
  // Starting at the origin keeps the area valid without any casters: the margin alone then makes
  // it 2 metres wide, or 16 texels.
  glm::vec2 low(0), high(0);
  for (const glm::vec2& point : shadows) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }
  // The margin keeps the edge texels clear, since they repeat over all the ground beyond.
  const glm::vec2 margin = (high - low) * 0.01f + 1.0f;
  mesh.shadeCorner = low - margin;
  mesh.shadeSize = high - low + margin * 2.0f;
  const glm::ivec2 size = glm::min(mesh.shadeSize * kShadeTexelsPerMetre, kLargestShade);
  mesh.shade = QImage(size.x, size.y, QImage::Format_Grayscale8);
  mesh.shade.fill(0);
  uchar* texels = mesh.shade.bits();
  // QImage pads its rows to 4 bytes, so a row can be longer than size.x.
  const qsizetype row = mesh.shade.bytesPerLine();
  for (glm::vec2& point : shadows) point = (point - mesh.shadeCorner) / mesh.shadeSize * glm::vec2(size);
  for (std::size_t first = 0; first < shadows.size(); first += 3) {
    FillTriangle(shadows[first], shadows[first + 1], shadows[first + 2], size,
                 [&](int x, int y, glm::vec3) { texels[y * row + x] = 255; });
  }
  Soften(mesh.shade, 1);
  Soften(mesh.shade, row);
}

}  // namespace

Mesh::Mesh(const engine::ModelOutline& outline) : scenery(outline.scenery) {
  for (const auto& [key, triangles] : ReadTriangles(outline)) {
    const int firstIndex = static_cast<int>(indices.size());
    glm::vec3 low = triangles.front()[0].position, high = low;
    for (const Triangle& triangle : triangles) {
      for (const Vertex& vertex : triangle) {
        indices.push_back(IndexOf(vertex, vertices));
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
      }
    }
    // The sphere round the batch's box: a box of 2 by 2 by 1 has a diagonal of 3 and so a radius
    // of 1.5.
    batches.push_back({std::get<0>(key), firstIndex, static_cast<int>(triangles.size()) * 3,
                       (low + high) / 2.0f, glm::distance(low, high) / 2});
  }
  if (scenery) CastShade(*this);
}

}  // namespace desktop
