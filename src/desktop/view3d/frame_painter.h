#pragma once

#include <QOpenGLBuffer>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLTexture>
#include <map>

#include "desktop/view3d/frame.h"

namespace desktop {

// Draws frames into the current framebuffer. It lives and dies with one graphics context current.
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
  void PaintBatches(const Figure& figure, const Lens& lens);
  void PaintSky(const Frame& frame);
  void BindAtlas(const QImage& atlas);
  void PaintStrokes(const Strokes& strokes, const glm::mat4& viewProjection);

  std::map<std::pair<const char*, QByteArray>, QOpenGLShaderProgram> programs_;
  std::map<std::weak_ptr<const Mesh>, Upload, std::owner_less<>> uploads_;
  QOpenGLBuffer stream_;
  std::unique_ptr<QOpenGLTexture> atlas_;
  qint64 atlasKey_ = 0;
  bool software_ = false;
};

}  // namespace desktop
