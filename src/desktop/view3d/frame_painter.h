#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <map>
#include <memory>

#include "desktop/view3d/frame.h"

namespace desktop {

// Draws frames into the current framebuffer. It lives and dies with one graphics context current. The
// painters of one context share their programs, meshes and atlas, so that a view that opens later draws at
// once.
class FramePainter : private QOpenGLFunctions {
 public:
  FramePainter();

  void Paint(const Frame& frame);
  // Whether the processor does the drawing.
  bool software() const { return software_; }

 private:
  // A mesh as the graphics driver holds it.
  struct Upload {
    QOpenGLBuffer vertices{QOpenGLBuffer::VertexBuffer};
    QOpenGLBuffer indices{QOpenGLBuffer::IndexBuffer};
    std::unique_ptr<QOpenGLTexture> shade;
    int textureLimit = 0;
  };

  QOpenGLShaderProgram& Bind(const char* vertex, const char* fragment, const QByteArray& defines = {});
  Upload& UploadOf(const std::shared_ptr<const Mesh>& mesh);
  void BindShade(const Mesh& mesh, Upload& upload, int textureLimit);
  void SetLight(QOpenGLShaderProgram& program, const Frame& frame);
  void SetLook(QOpenGLShaderProgram& program, const Figure& figure);
  void PaintFigure(const Figure& figure, const Frame& frame);
  // Draws the batches of `figure` that stand between the eye and the focus, or else those that do not.
  void PaintPart(const Figure& figure, const Frame& frame, bool veiling);
  void PaintBatches(const Figure& figure, const Frame& frame, bool veiling);
  void PaintSky(const Frame& frame);
  void BindAtlas(const QImage& atlas);
  void PaintStrokes(const Strokes& strokes, const glm::mat4& viewProjection);

  // What the driver holds for all painters of one context. It goes with the last of them.
  struct Held {
    std::map<std::pair<const char*, QByteArray>, QOpenGLShaderProgram> programs;
    std::map<std::weak_ptr<const Mesh>, Upload, std::owner_less<>> uploads;
    std::unique_ptr<QOpenGLTexture> atlas;
    qint64 atlasKey = 0;
  };
  static std::shared_ptr<Held> HeldFor(QOpenGLContext* context);

  std::shared_ptr<Held> held_;
  QOpenGLBuffer stream_;
  bool software_ = false;
};

}  // namespace desktop
