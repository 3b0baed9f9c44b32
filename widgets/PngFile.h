#pragma once

#include <QImage>
#include <QString>

namespace orvane::gui {

// Writes a picture under a temporary name beside `path` and renames it into place only when
// every byte was written, so that a full disk leaves no truncated or empty PNG behind. When it
// fails, `reason` (if given) receives the system's word for why.
bool SavePng(const QImage& image, const QString& path, QString* reason = nullptr);

}  // namespace orvane::gui
