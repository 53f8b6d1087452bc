#pragma once

#include <QtGlobal>
#include <string>
#include <utility>
#include <vector>

namespace gallery {

// Collects Qt's warnings about layouts for as long as it lives. There can be one at a time.
class Warnings {
 public:
  Warnings();
  Warnings(const Warnings&) = delete;
  ~Warnings();

  // Those since the last call, each once.
  std::vector<std::string> Take() { return std::exchange(collected_, {}); }

 private:
  static void Collect(QtMsgType type, const QMessageLogContext& context, const QString& message);

  std::vector<std::string> collected_;
};

}  // namespace gallery
