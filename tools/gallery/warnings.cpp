#include "gallery/warnings.h"

#include <fmt/core.h>

#include <QString>

namespace gallery {
namespace {

// Qt's handler is a plain function, with no way to pass it an object.
thread_local Warnings* collector = nullptr;

}  // namespace

Warnings::Warnings() {
  collector = this;
  qInstallMessageHandler(&Collect);
}

Warnings::~Warnings() {
  for (const std::string& untaken : collected_) fmt::print(stderr, "{}\n", untaken);
  qInstallMessageHandler(nullptr);
  collector = nullptr;
}

void Warnings::Collect(QtMsgType type, const QMessageLogContext&, const QString& message) {
  const std::string line = message.toStdString();
  // What Qt says about the machine, such as a missing sound device, is no fault of a layout.
  const bool aboutLayout = message.contains("qml", Qt::CaseInsensitive) || message.contains("Layout");
  if (type != QtWarningMsg || !aboutLayout || !collector) return fmt::print(stderr, "{}\n", line);
  if (std::ranges::count(collector->collected_, line) == 0) collector->collected_.push_back(line);
}

}  // namespace gallery
