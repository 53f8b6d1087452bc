#include "desktop/window/game_window.h"

#include <malloc.h>
#include <xcb/xcb.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QThread>

#include "desktop/bridge/bridge.h"
#include "desktop/bridge/layout_loader.h"
#include "desktop/bridge/motion.h"
#include "desktop/pictures/pictures.h"
#include "desktop/view3d/portrait.h"
#include "desktop/view3d/scene_view.h"
#include "desktop/window/window_size.h"
#include "platform/content/content.h"
#include "platform/ui/screen.h"

namespace desktop {
namespace {

constexpr char kModule[] = "Hearthline";
constexpr char kBridgeProperty[] = "bridge";
// What a frame gives to making layouts ahead of time.
constexpr int kIncubationMilliseconds = 4;
constexpr int kMappedBlockBytes = 1024 * 1024;

// Qt aborts with a page of text when it cannot connect, so the X server is tried first.
bool HasDisplay() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  const bool connected = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return connected || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void RegisterTypes() {
  qmlRegisterSingletonType<Bridge>(kModule, 1, 0, "Ui", [](QQmlEngine* engine, QJSEngine*) {
    auto* bridge = engine->property(kBridgeProperty).value<Bridge*>();
    QQmlEngine::setObjectOwnership(bridge, QQmlEngine::CppOwnership);
    return bridge;
  });
  qmlRegisterUncreatableType<WidgetState>(kModule, 1, 0, "WidgetState", "It comes from Ui.show().");
  qmlRegisterType<LayoutLoader>(kModule, 1, 0, "LayoutLoader");
  qmlRegisterType<Motion>(kModule, 1, 0, "Motion");
  qmlRegisterType<SceneView>(kModule, 1, 0, "SceneView");
}

}  // namespace

void GameWindow::PrepareProcess() {
  if (!HasDisplay()) throw std::runtime_error("there is no display to open a window on");
  // Blocks of a megabyte or more, such as pictures, atlases and meshes, are mapped apart and go back to the
  // system when freed. Left to itself, the allocator raises that bound to the largest block freed so far, and
  // puts the later ones in the heap, whose free stretches an hour of play then keeps.
  mallopt(M_MMAP_THRESHOLD, kMappedBlockBytes);
  mallopt(M_TRIM_THRESHOLD, 2 * kMappedBlockBytes);
  // Drawing on the game's own thread lets the 3D view read the game's state without locks.
  qputenv("QSG_RENDER_LOOP", "basic");
  qputenv("QSG_DISTANCEFIELD_ANTIALIASING", "gray");
  setGraphicsApi(QSGRendererInterface::OpenGL);
}

GameWindow::GameWindow(QSize size) : bridge_(new Bridge), pictures_(new Pictures) {
  RegisterTypes();
  // As the last child, the bridge outlives the engine and its items.
  bridge_->setParent(this);
  bridge_->Resize(size, devicePixelRatio());

  const QString folder =
      QDir(QString::fromStdString(content::ProgramFolder() + "/qml")).canonicalPath() + "/";
  engine()->setProperty(kBridgeProperty, QVariant::fromValue(bridge_));
  pictures_->AddKind("portrait", DrawPortrait);
  engine()->addImageProvider("picture", pictures_);
  engine()->addImportPath(folder);
  engine()->setBaseUrl(QUrl::fromLocalFile(folder));
  engine()->setIncubationController(&incubation_);

  setTitle("Hearthline");
  setIcon(QPixmap::fromImage(pictures_->Draw("icon/campfire/fire")));
  setColor(Qt::black);
  setMinimumSize(kSmallestWindow);
  resize(size);
  setResizeMode(SizeRootObjectToView);
  setSource(QUrl::fromLocalFile(folder + "Main.qml"));
  if (status() != Ready) throw std::runtime_error(errors().value(0).toString().toStdString());
}

GameWindow::~GameWindow() { Watch(nullptr); }

void GameWindow::Watch(engine::App* app) {
  bridge_->Watch(app);
  // The old App's layouts are only marked for deletion, and at the program's end no event loop is left to do
  // it: they would outlive the nodes that their bindings read.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void GameWindow::Sync() {
  if (!bridge_->app()) return bridge_->Sync();
  const engine::App::Scope scope(*bridge_->app());
  bridge_->Resize(size(), devicePixelRatio());
  bridge_->Sync();
  steering_.Steer(*bridge_->screen());
}

void GameWindow::Draw() {
  QEvent request(QEvent::UpdateRequest);
  QQuickView::event(&request);
  if (incubation_.incubatingObjectCount() > 0) incubation_.incubateFor(kIncubationMilliseconds);
}

void GameWindow::ShowAndWait() {
  using namespace std::chrono_literals;
  show();
  for (const QDeadlineTimer deadline(30s); !isExposed(); QThread::msleep(5)) {
    if (deadline.hasExpired()) throw std::runtime_error("the window does not appear");
    QCoreApplication::processEvents();
  }
}

void GameWindow::Settle() {
  // Layouts give lists their size, lists then build rows, and those have layouts again. Each round is a frame
  // as a player's window draws it: laying out only what asked to be, so that a picture shows what they see.
  constexpr int kRounds = 3;
  for (int round = 0; round < kRounds; ++round) {
    Sync();
    Draw();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

bool GameWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::UpdateRequest:
      // Qt's own animations would otherwise draw past the frame-rate cap.
      return true;
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
      NotePress(static_cast<QPointerEvent*>(event)->point(0).position());
      break;
    case QEvent::FocusOut:
      steering_.ReleaseAll();
      if (bridge_->screen()) steering_.Steer(*bridge_->screen());
      break;
    default:
      break;
  }
  return QQuickView::event(event);
}

void GameWindow::NotePress(QPointF position) {
  if (bridge_->probing()) return;
  // A syllable still being composed belongs to the text that a button is about to read.
  QGuiApplication::inputMethod()->commit();
  QQuickItem* field = activeFocusItem();
  if (field && field->flags() & QQuickItem::ItemAcceptsInputMethod &&
      !field->contains(field->mapFromScene(position))) {
    field->setFocus(false);
  }
  const QPointF onCanvas = position / rootObject()->property("canvasScale").toReal();
  if (bridge_->screen()) bridge_->screen()->PostTouch({onCanvas.x(), onCanvas.y()});
}

void GameWindow::keyPressEvent(QKeyEvent* event) {
  ui::Screen* screen = bridge_->screen();
  const bool typing = activeFocusItem() && activeFocusItem()->flags() & QQuickItem::ItemAcceptsInputMethod;
  QQuickView::keyPressEvent(event);
  if (!screen || event->isAutoRepeat()) return;
  screen->PostKey();
  if (typing) return;
  if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) screen->PostBackKey();
  steering_.Press(event->key());
}

void GameWindow::keyReleaseEvent(QKeyEvent* event) {
  QQuickView::keyReleaseEvent(event);
  if (!event->isAutoRepeat()) steering_.Release(event->key());
}

}  // namespace desktop
