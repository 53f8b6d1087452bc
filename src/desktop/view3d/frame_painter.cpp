/*
 * Paints a Frame with OpenGL. Paint clears the target, draws figures and then scenery with depth
 * writing, fills the rest with the sky unless there is a clear colour, and blends the effects and
 * last the overlay on top. Programs, uploaded meshes and the atlas texture are kept in a Held that
 * painters of the same context share, and are made when first needed. The steps rely on the OpenGL
 * state that the earlier ones leave, so their order matters, and the painter's context must be
 * current throughout.
 */
#include "desktop/view3d/frame_painter.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <mutex>

#include "desktop/view3d/mesh.h"
#include "desktop/view3d/shaders.h"

namespace desktop {
namespace {

// These numbers are the attribute locations: Bind ties the shaders' names to them before linking,
// so that one set of array calls suits all programs.
enum Attribute : GLuint { kPosition, kColor, kTraits, kNormal };

constexpr float kFullFlash = 3;
// A texel of the third level covers 4 x 4 pixels, so the atlas's gap of 8 pixels is still two
// texels wide there.
constexpr int kAtlasLevels = 3;
// How far around the line from the eye to the focus the scenery is seen through, in metres.
constexpr float kSeeThroughReach = 2;

QVector3D ToQt(glm::vec3 vector) { return {vector.x, vector.y, vector.z}; }
QVector3D ToQt(engine::Color color) { return {color.r, color.g, color.b}; }
// glm stores columns one after the other, while QMatrix4x4 reads its values row by row, hence the
// transposition.
QMatrix4x4 ToQt(const glm::mat4& matrix) { return QMatrix4x4(glm::value_ptr(matrix)).transposed(); }
// With a buffer bound, OpenGL takes these pointer arguments as byte offsets into it.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

template <typename T>
void Fill(QOpenGLBuffer& buffer, const std::vector<T>& items) {
  // Does nothing for a buffer that exists already, so `stream_` can be filled again and again. The
  // buffer stays bound, which the callers' attribute pointers rely on.
  buffer.create();
  buffer.bind();
  buffer.allocate(items.data(), static_cast<int>(items.size() * sizeof(T)));
}

}  // namespace

std::shared_ptr<FramePainter::Held> FramePainter::HeldFor(QOpenGLContext* context) {
  // Each window draws on a thread of its own.
  static std::mutex guard;
  // The map holds weak pointers, so it does not keep a context's resources alive: they go with the
  // last painter that uses them.
  static std::map<QOpenGLContext*, std::weak_ptr<Held>> all;
  const std::lock_guard lock(guard);
  std::erase_if(all, [](const auto& entry) { return entry.second.expired(); });
  std::weak_ptr<Held>& entry = all[context];
  std::shared_ptr<Held> held = entry.lock();
  if (!held) entry = held = std::make_shared<Held>();
  return held;
}

// Reads the current context, so a painter can only be made while one is current.
FramePainter::FramePainter() : held_(HeldFor(QOpenGLContext::currentContext())) {
  initializeOpenGLFunctions();
  const QByteArray renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  software_ = renderer.contains("llvmpipe") || renderer.contains("softpipe");
  stream_.setUsagePattern(QOpenGLBuffer::StreamDraw);
}

void FramePainter::Paint(const Frame& frame) {
  // The keys are weak pointers to meshes. Once no frame and no composer holds a mesh, its buffers
  // are freed here, where the context is current.
  std::erase_if(held_->uploads, [](const auto& entry) { return entry.first.expired(); });
  const engine::Color clear = frame.clearColor.value_or(engine::kBlack);
  // The colour is multiplied by its alpha, to match the premultiplied colours that are blended
  // over it: red 1 with alpha 0.5 is written as 0.5.
  glClearColor(clear.r * clear.a, clear.g * clear.a, clear.b * clear.a, clear.a);
  // The previous Paint ended with depth writing off, and glClear would then leave the old depths
  // in place.
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glEnable(GL_CULL_FACE);
  // A triangle wound clockwise on the screen faces the viewer; the others are culled.
  glFrontFace(GL_CW);
  glActiveTexture(GL_TEXTURE0);

  for (const GLuint attribute : {kPosition, kColor, kTraits, kNormal}) glEnableVertexAttribArray(attribute);
  // What is nearest goes first, so that the pixels it hides are never shaded.
  for (const bool scenery : {false, true}) {
    for (const Figure& figure : frame.figures) {
      if (figure.mesh->scenery == scenery) PaintFigure(figure, frame);
    }
  }
  glDisable(GL_CULL_FACE);
  // From here on depth is tested but no longer written, so strokes are hidden by models but do not
  // cut holes into each other.
  glDepthMask(GL_FALSE);
  // The sky has only positions. The other arrays still point into the buffers of the last mesh.
  for (const GLuint attribute : {kColor, kTraits, kNormal}) glDisableVertexAttribArray(attribute);
  if (!frame.clearColor) PaintSky(frame);

  glEnable(GL_BLEND);
  // Colours are premultiplied, so the source is added as it is: ink with alpha 0 only adds light,
  // and ink with alpha 1 covers.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const GLuint attribute : {kColor, kTraits}) glEnableVertexAttribArray(attribute);
  BindAtlas(frame.atlas);
  PaintStrokes(frame.effects, frame.lens.viewProjection);
  glDisable(GL_DEPTH_TEST);
  // Bottom and top are swapped, which puts (0, 0) at the top left with y growing downwards, in
  // pixels.
  PaintStrokes(frame.overlay, glm::ortho<float>(0, frame.size.width(), frame.size.height(), 0));
}

QOpenGLShaderProgram& FramePainter::Bind(const char* vertex, const char* fragment,
                                         const QByteArray& defines) {
  // The key has the vertex source and the defines but not the fragment source, so a vertex shader
  // must always be bound with the same fragment shader.
  const auto [entry, fresh] = held_->programs.try_emplace({vertex, defines});
  QOpenGLShaderProgram& program = entry->second;
  if (fresh) {
    const bool embedded = QOpenGLContext::currentContext()->isOpenGLES();
    // OpenGL ES has no default float precision in fragment shaders, so the line has to stand
    // before any code that uses floats.
    const QByteArray head = (embedded ? "precision highp float;\n" : "") + defines;
    program.addShaderFromSourceCode(QOpenGLShader::Vertex, head + vertex);
    program.addShaderFromSourceCode(QOpenGLShader::Fragment, head + fragment);
    // Locations take effect only when the program is linked, so these calls must precede link().
    program.bindAttributeLocation("position", kPosition);
    program.bindAttributeLocation("color", kColor);
    program.bindAttributeLocation("traits", kTraits);
    program.bindAttributeLocation("normal", kNormal);
    program.link();
  }
  program.bind();
  return program;
}

FramePainter::Upload& FramePainter::UploadOf(const std::shared_ptr<const Mesh>& mesh) {
  // A mesh is uploaded once, when first painted. Later changes to its vertices would not be seen.
  const auto [entry, fresh] = held_->uploads.try_emplace(mesh);
  if (fresh) {
    Fill(entry->second.vertices, mesh->vertices);
    Fill(entry->second.indices, mesh->indices);
  }
  return entry->second;
}

void FramePainter::BindShade(const Mesh& mesh, Upload& upload, int textureLimit) {
  // The texture is made again when the setting changes. Limits 0, 1 and 2 divide each side by 1, 2
  // and 4, and larger ones count as 2: a side of 1024 becomes 256.
  if (!upload.shade || upload.textureLimit != textureLimit) {
    const QSize size = (mesh.shade.size() / (1 << std::clamp(textureLimit, 0, 2)));
    QImage image = mesh.shade.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                       .convertToFormat(QImage::Format_Grayscale8);
    // Only the label changes and not a byte, so each grey value becomes an alpha value.
    image.reinterpretAsFormat(QImage::Format_Alpha8);
    upload.shade = std::make_unique<QOpenGLTexture>(image, QOpenGLTexture::DontGenerateMipMaps);
    // There are no mipmaps, so the filter for shrinking must not ask for them either.
    upload.shade->setMinMagFilters(QOpenGLTexture::Linear, QOpenGLTexture::Linear);
    upload.shade->setWrapMode(QOpenGLTexture::ClampToEdge);
    upload.textureLimit = textureLimit;
  }
  upload.shade->bind();
}

void FramePainter::SetLight(QOpenGLShaderProgram& program, const Frame& frame) {
  // The names bind by position, so they must follow the order of the fields in
  // engine::Environment.
  const auto& [keyLight, ambient, sky, fog] = frame.environment;
  program.setUniformValue("viewProjection", ToQt(frame.lens.viewProjection));
  program.setUniformValue("eye", ToQt(frame.lens.eye));
  program.setUniformValue("towardsLight", ToQt(frame.towardsLight));
  program.setUniformValue("keyLight", ToQt(keyLight.color) * keyLight.intensity);
  program.setUniformValue("ambient", ToQt(ambient));
  // Passes the start and one over the length: a fog from 20 to 70 gives 0.02. With fog off the
  // factor is 0. The floor of 0.01 prevents a division by zero when start and end are equal.
  program.setUniformValue("fog", fog.start, fog.enabled ? 1 / std::max(fog.end - fog.start, 0.01f) : 0.0f);
  program.setUniformValue("fogColor", ToQt(fog.color));
}

void FramePainter::SetLook(QOpenGLShaderProgram& program, const Figure& figure) {
  const engine::Model::Material& material = figure.material;
  std::vector<glm::mat3x4> rows;
  // The last row of a joint's matrix is the same for all, so only three rows are sent, each as a
  // vec4: 40 joints take 120 of them instead of 160. A figure needs at least one joint.
  for (const glm::mat4& joint : figure.joints) rows.emplace_back(glm::transpose(joint));
  program.setUniformValueArray("joints", glm::value_ptr(rows.front()), static_cast<int>(rows.size()) * 3, 4);
  // Entry 0 is the material's colour alone, so the figure's slot n lands at n + 1, tinted by that
  // colour.
  std::vector<QVector3D> tints{ToQt(material.color)};
  for (const engine::Color& color : figure.slotColors) tints.push_back(ToQt(color) * ToQt(material.color));
  program.setUniformValueArray("slots", tints.data(), static_cast<int>(tints.size()));
  // The flash grows with the power up to kFullFlash: 1.5 gives 0.5, and 3 or more gives 1.
  program.setUniformValue("flash", std::clamp(material.rimLightColorPower / kFullFlash, 0.0f, 1.0f));
  program.setUniformValue("dissolve", QVector4D(ToQt(material.dissolveEdgeColor), material.dissolveClip));
}

void FramePainter::PaintFigure(const Figure& figure, const Frame& frame) {
  PaintPart(figure, frame, false);
  // The second pass takes just the batches that the first one left out, so nothing is drawn twice.
  if (figure.mesh->scenery && frame.focus) PaintPart(figure, frame, true);
}

void FramePainter::PaintPart(const Figure& figure, const Frame& frame, bool veiling) {
  const Mesh& mesh = *figure.mesh;
  const bool shaded = mesh.scenery && frame.graphics.groundShadows;
  // Each combination of defines is a program of its own, so a figure that is whole does not run
  // the code for dissolving. Scenery is never given it.
  QByteArray defines = mesh.scenery ? "#define SCENERY\n" : "";
  if (shaded) defines += "#define SHADE\n";
  if (veiling) defines += "#define SEE_THROUGH\n";
  if (!mesh.scenery && figure.material.dissolveClip > 0) defines += "#define DISSOLVE\n";
  QOpenGLShaderProgram& program = Bind(shaders::kModelVertex, shaders::kModelFragment, defines);
  SetLight(program, frame);
  SetLook(program, figure);
  // The material's texture offset is added to the clock, so it shifts this figure's animation
  // against that of others.
  program.setUniformValue("time",
                          frame.time + figure.material.textureOffset.x + figure.material.textureOffset.y);
  if (veiling) program.setUniformValue("focus", QVector4D(ToQt(*frame.focus), kSeeThroughReach));

  Upload& upload = UploadOf(figure.mesh);
  if (shaded) {
    BindShade(mesh, upload, frame.graphics.textureLimit);
    program.setUniformValue("shadeArea", mesh.shadeCorner.x, mesh.shadeCorner.y, mesh.shadeSize.x,
                            mesh.shadeSize.y);
  }
  // UploadOf binds buffers only when it fills them, so both are bound here. The attribute pointers
  // below refer to the vertex buffer bound at the time of the call.
  upload.vertices.bind();
  upload.indices.bind();
  using Vertex = Mesh::Vertex;
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, normal)));
  // Colour bytes are scaled to 0..1. The trait bytes below keep their whole values, 0 to 255, and
  // are read as four in a row from `joint` on, so these must stay together in Mesh::Vertex.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                        Offset(offsetof(Vertex, color)));
  glVertexAttribPointer(kTraits, 4, GL_UNSIGNED_BYTE, GL_FALSE, sizeof(Vertex),
                        Offset(offsetof(Vertex, joint)));
  PaintBatches(figure, frame, veiling);
}

// Neighbouring batches that are both shown go in one call. Scenery near the line from the eye to the focus is
// drawn apart, by the slower program that lets it be seen through.
void FramePainter::PaintBatches(const Figure& figure, const Frame& frame, bool veiling) {
  const glm::mat4& placement = figure.joints.front();
  const float scale = glm::length(glm::vec3(placement[0]));
  const bool scenery = figure.mesh->scenery;
  const auto veils = [&](glm::vec3 center, float radius) {
    if (!scenery || !frame.focus) return false;
    const glm::vec3 eye = frame.lens.eye, line = *frame.focus - eye;
    // Finds the nearest point on the line, held between its ends. With the eye at 0 and the focus
    // at z = 10, a batch at (3, 0, 5) has its nearest point at z = 5. The distance is 3, so with
    // radius 1.5 it is within 3.5 and is veiled.
    const float along = std::clamp(glm::dot(center - eye, line) / glm::dot(line, line), 0.0f, 1.0f);
    return glm::distance(center, eye + along * line) < radius + kSeeThroughReach;
  };
  int first = 0, count = 0;
  const auto flush = [&] {
    if (count > 0)
      glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first * sizeof(std::uint32_t)));
    count = 0;
  };
  for (const Mesh::Batch& batch : figure.mesh->batches) {
    const glm::vec3 center = placement * glm::vec4(batch.center, 1);
    const float radius = batch.radius * scale;
    // Figures other than scenery were tested as a whole by the composer, and their joints move the
    // parts away from these centres.
    const bool inView = !scenery || frame.lens.Sees(center, radius);
    if (!inView || !figure.partsShown[batch.part] || veils(center, radius) != veiling) {
      // A batch that is left out ends the run, since its indices lie between its neighbours.
      flush();
      continue;
    }
    if (count == 0) first = batch.firstIndex;
    // Adding up works because batches follow each other without gaps in the index buffer: 300
    // indices from 0 and 150 from 300 become one call for 450.
    count += batch.indexCount;
  }
  // The last run has no hidden batch after it to send it off.
  flush();
}

void FramePainter::PaintSky(const Frame& frame) {
  const engine::Sky& sky = frame.environment.sky;
  QOpenGLShaderProgram& program =
      Bind(shaders::kSkyVertex, shaders::kSkyFragment, sky.stars ? "#define STARS\n" : "");
  // Scaled by the spread, the axes add up to the view's corners: forward + right + up points
  // through the top right one.
  program.setUniformValue("right", ToQt(frame.lens.right * frame.lens.spread.x));
  program.setUniformValue("up", ToQt(frame.lens.up * frame.lens.spread.y));
  program.setUniformValue("forward", ToQt(frame.lens.forward));
  program.setUniformValue("below", ToQt(sky.below));
  program.setUniformValue("horizon", ToQt(sky.horizon));
  program.setUniformValue("top", ToQt(sky.top));
  // Four corners drawn as a strip cover the whole screen.
  Fill(stream_, std::vector<glm::vec2>{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
}

void FramePainter::BindAtlas(const QImage& atlas) {
  if (atlas.isNull()) return;
  std::unique_ptr<QOpenGLTexture>& texture = held_->atlas;
  // Painting into a QImage changes its cache key, so the texture is sent again only after the
  // atlas has gained a picture or started afresh.
  if (std::exchange(held_->atlasKey, atlas.cacheKey()) != atlas.cacheKey()) {
    if (!texture) {
      texture = std::make_unique<QOpenGLTexture>(QOpenGLTexture::Target2D);
      texture->setFormat(QOpenGLTexture::RGBA8_UNorm);
      // The size is fixed by the first atlas, so later ones must have the same. Atlas keeps to one
      // size.
      texture->setSize(atlas.width(), atlas.height());
      texture->setMipLevels(kAtlasLevels);
      texture->allocateStorage();
      texture->setMinMagFilters(QOpenGLTexture::LinearMipMapNearest, QOpenGLTexture::Linear);
      texture->setWrapMode(QOpenGLTexture::ClampToEdge);
    }
    texture->setData(QOpenGLTexture::RGBA, QOpenGLTexture::UInt8, atlas.constBits());
  }
  texture->bind();
}

void FramePainter::PaintStrokes(const Strokes& strokes, const glm::mat4& viewProjection) {
  // An empty list leaves program and buffer as they are.
  if (strokes.vertices().empty()) return;
  Bind(shaders::kStrokeVertex, shaders::kStrokeFragment)
      .setUniformValue("viewProjection", ToQt(viewProjection));
  Fill(stream_, strokes.vertices());
  using Vertex = Strokes::Vertex;
  glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glVertexAttribPointer(kTraits, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, ink)));
  // Everything goes in one call, and triangles blend in the order they were added, so later
  // strokes lie on top.
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(strokes.vertices().size()));
}

}  // namespace desktop
