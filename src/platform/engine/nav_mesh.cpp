/*
 * Cuts a flat outline with round obstacles into convex cells with Recast, then answers questions
 * about places and ways on them with Detour. The constructor goes once from voxels through regions
 * and contours to cells, which Detour packs into its own data; after that the mesh stays as it is.
 * Queries start from a Place: Nearest finds the first one, and Slide carries it along from cell to
 * cell.
 */
#include "platform/engine/nav_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <stdexcept>

namespace engine {
namespace {

constexpr float kVoxelSize = 0.35f;
// In voxels.
constexpr int kBodyRadius = 1;
constexpr int kBodyHeight = 3;
constexpr int kLongestEdge = 24;
constexpr float kEdgeTolerance = 1.0f;
constexpr int kSmallestIsland = 64;
constexpr int kSmallestRegion = 400;
// In voxels as well: 14 of 0.35 make squares of 4.9 units.
constexpr int kSquareSize = 14;

constexpr int kSearchNodes = 1024;
constexpr int kMaxPathCells = 256;
constexpr int kMaxPathCorners = 64;
constexpr int kMaxSlideCells = 16;
constexpr unsigned short kWalkable = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool success) {
  if (!success) throw std::runtime_error("the navigation mesh cannot be built");
}

// Fans the outline into triangles from the origin, one for each edge, and blocks out the
// obstacles. The box starts from points below and above the origin, which gives it a height and
// keeps the origin inside.
Owned<rcCompactHeightfield> Voxelize(rcContext& context, const WalkableArea& area) {
  Vec3 low = -kUp, high = kUp;
  for (const Vec3& corner : area.outline) {
    low = glm::min(low, Flat(corner));
    high = glm::max(high, Flat(corner));
  }
  int width = 0, depth = 0;
  rcCalcGridSize(&low.x, &high.x, kVoxelSize, &width, &depth);
  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *solid, width, depth, &low.x, &high.x, kVoxelSize, kVoxelSize));
  const Vec3 origin{};
  for (std::size_t i = 0; i < area.outline.size(); ++i) {
    const Vec3 a = Flat(area.outline[i]), b = Flat(area.outline[(i + 1) % area.outline.size()]);
    Require(rcRasterizeTriangle(&context, &origin.x, &a.x, &b.x, RC_WALKABLE_AREA, *solid));
  }

  Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  Require(rcBuildCompactHeightfield(&context, kBodyHeight, 1, *solid, *ground));
  // Obstacles go in before the erosion, so that it keeps the body's width from them as well as
  // from the outline.
  for (const auto& obstacle : area.obstacles) {
    const Vec3 base = Flat(obstacle.center) - kUp;
    rcMarkCylinderArea(&context, &base.x, obstacle.radius, high.y - low.y, RC_NULL_AREA, *ground);
  }
  Require(rcErodeWalkableArea(&context, kBodyRadius, *ground));
  return ground;
}

// The path search measures between the middles of cell edges, so long cells send it on detours. No cell spans
// two areas, and a chessboard of them keeps all cells compact.
void MarkSquares(rcCompactHeightfield& ground) {
  for (int index = 0; index < ground.width * ground.height; ++index) {
    const rcCompactCell& column = ground.cells[index];
    // An empty column has no span of its own to mark, and eroded or blocked ground must stay null
    // or it would become walkable again.
    if (column.count == 0 || ground.areas[column.index] == RC_NULL_AREA) continue;
    // Gives 1 or 2, neither of them the null area. In a grid 100 wide, index 1530 is column 30 of
    // row 15: square 2 plus square 1 is odd, so the area is 2.
    ground.areas[column.index] =
        1 + (index % ground.width / kSquareSize + index / ground.width / kSquareSize) % 2;
  }
}

Owned<rcPolyMesh> CutIntoCells(const WalkableArea& area) {
  Require(area.outline.size() >= 3);
  rcContext context(false);
  const Owned<rcCompactHeightfield> ground = Voxelize(context, area);
  MarkSquares(*ground);
  // Watershed regions would enclose small obstacles as holes, which are not always cut out correctly.
  Require(rcBuildRegionsMonotone(&context, *ground, 0, kSmallestIsland, kSmallestRegion));
  const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, *ground, kEdgeTolerance, kLongestEdge, *contours));
  Owned<rcPolyMesh> cells(rcAllocPolyMesh(), rcFreePolyMesh);
  Require(rcBuildPolyMesh(&context, *contours, NavMesh::kMaxCellCorners, *cells) && cells->npolys > 0);
  // Recast leaves the flags at zero, and Detour's default filter refuses a cell without flags.
  std::fill_n(cells->flags, cells->npolys, kWalkable);
  return cells;
}

// Checks the point against each edge in turn; as the cell is convex, one edge with the point
// beyond it settles the matter. A point on an edge counts as inside: for the edge from (1, 0) to
// (0, 0), z = -0.1 gives 0.1 > 0 and fails, while z = 0 passes. The place must have corners.
bool InsideCell(const NavMesh::Place& place, Vec3 point) {
  Vec2 from = place.corners[place.cornerCount - 1];
  for (int i = 0; i < place.cornerCount; ++i) {
    const Vec2 to = place.corners[i];
    if ((to.x - from.x) * (point.z - from.y) > (to.y - from.y) * (point.x - from.x)) return false;
    from = to;
  }
  return true;
}

}  // namespace

// The query points into the mesh, so the mesh is declared first and destroyed last.
struct NavMesh::Data {
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter filter;
};

NavMesh::NavMesh(const WalkableArea& area) : data_(std::make_unique<Data>()) {
  const Owned<rcPolyMesh> cells = CutIntoCells(area);
  dtNavMeshCreateParams params{};
  params.verts = cells->verts;
  params.vertCount = cells->nverts;
  params.polys = cells->polys;
  params.polyAreas = cells->areas;
  params.polyFlags = cells->flags;
  params.polyCount = cells->npolys;
  params.nvp = cells->nvp;
  rcVcopy(params.bmin, cells->bmin);
  rcVcopy(params.bmax, cells->bmax);
  // Recast's corners are counted in voxels, and these sizes turn them back into world units.
  params.cs = params.ch = kVoxelSize;
  params.buildBvTree = true;

  unsigned char* bytes = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&params, &bytes, &size));
  // With this flag the mesh takes over the bytes and frees them itself.
  Require(dtStatusSucceed(data_->mesh.init(bytes, size, DT_TILE_FREE_DATA)));
  Require(dtStatusSucceed(data_->query.init(&data_->mesh, kSearchNodes)));
}

NavMesh::~NavMesh() = default;

NavMesh::Place NavMesh::PlaceIn(std::uint32_t cell, Vec3 position) const {
  const dtMeshTile* tile = nullptr;
  const dtPoly* polygon = nullptr;
  // This lookup does not check the reference, so the cell must come from a query on this same
  // mesh.
  data_->mesh.getTileAndPolyByRefUnsafe(cell, &tile, &polygon);
  Place place{.position = Flat(position), .cell = cell, .cornerCount = polygon->vertCount};
  for (int i = 0; i < place.cornerCount; ++i) {
    const float* corner = &tile->verts[3 * polygon->verts[i]];
    place.corners[i] = {corner[0], corner[2]};
  }
  return place;
}

NavMesh::Place NavMesh::Nearest(Vec3 point) const {
  point = Flat(point);
  // Small boxes are cheap to search, so larger ones are tried only when they fail.
  for (const float range : {1.0f, 8.0f, 1e4f}) {
    const Vec3 extents{range};
    dtPolyRef cell = 0;
    Vec3 nearest{};
    data_->query.findNearestPoly(&point.x, &extents.x, &data_->filter, &cell, &nearest.x);
    // A box reaches further at its corners than along its axes. With range 1 it may offer a point
    // 1.3 away while one 1.1 away lies outside it, so a hit beyond the range is left to the next
    // box.
    if (cell != 0 && Distance(Flat(nearest), point) <= range) return PlaceIn(cell, nearest);
  }
  throw std::invalid_argument("there is no ground anywhere near the point");
}

bool NavMesh::Slide(Place& place, Vec3 point) const {
  point = Flat(point);
  // Most steps end in the same cell and need no search.
  if (InsideCell(place, point)) {
    place.position = point;
    return true;
  }
  std::array<dtPolyRef, kMaxSlideCells> visited;
  int count = 0;
  Vec3 reached{};
  data_->query.moveAlongSurface(place.cell, &place.position.x, &point.x, &data_->filter, &reached.x,
                                visited.data(), &count, kMaxSlideCells);
  // The last cell visited is the one where the move ended. The place moves there even when it was
  // held back, and stays as it was when the query gives no cells.
  if (count > 0) place = PlaceIn(visited[count - 1], reached);
  // An unhindered move ends on exactly the point asked for, so any difference means that something
  // was in the way.
  return place.position == point;
}

bool NavMesh::InSight(const Place& from, Vec3 point) const {
  // A corner lies on the very edge of the mesh, so the ray may stop a hair short of it.
  constexpr float kArrived = 0.999f;
  // Detour sets `t` to the share of the ray before a wall, or to a huge number when there is none.
  // It starts at zero, so a failed query counts as out of sight. On a ray of 10 units the
  // tolerance is 0.01.
  dtRaycastHit hit{};
  data_->query.raycast(from.cell, &from.position.x, &point.x, &data_->filter, 0, &hit);
  return hit.t >= kArrived;
}

void NavMesh::FindPath(const Place& from, const Place& to, std::vector<Vec3>& corners) const {
  const float* start = &from.position.x;
  const float* end = &to.position.x;
  corners.assign(1, to.position);

  if (InSight(from, to.position)) return;

  std::array<dtPolyRef, kMaxPathCells> cells;
  int cellCount = 0;
  // When the goal cannot be reached, Detour gives the cells towards the one nearest to it, and the
  // straight path then ends at the closest point of the last cell.
  data_->query.findPath(from.cell, to.cell, start, end, &data_->filter, cells.data(), &cellCount,
                        kMaxPathCells);
  std::array<Vec3, kMaxPathCorners> points;
  int pointCount = 0;
  data_->query.findStraightPath(start, end, cells.data(), cellCount, &points[0].x, nullptr, nullptr,
                                &pointCount, kMaxPathCorners);
  // Without a second point there is nowhere to go, so the way ends where it starts. The result is
  // never empty.
  if (pointCount < 2) {
    corners[0] = from.position;
    return;
  }
  corners.clear();
  // Point 0 is the start itself.
  for (int i = 1; i < pointCount; ++i) corners.push_back(Flat(points[i]));
}

}  // namespace engine
