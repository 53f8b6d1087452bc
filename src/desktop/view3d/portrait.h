#pragma once

#include <QImage>
#include <QString>

namespace desktop {

// A square picture of a model at rest on a clear background, or null for an unknown one. `name` is "<model>",
// or "<model>@<part>,<part>" to choose parts. It needs no graphics context, so any thread may ask.
QImage DrawPortrait(const QString& name, QSize size);

}  // namespace desktop
