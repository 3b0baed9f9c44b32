#include "widgets/PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>

namespace orvane::gui {

bool SavePng(const QImage& image, const QString& path) {
  // Encoded in memory first: the encoder then never meets a failing file, and only whole
  // pictures reach the disk.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(bytes) != bytes.size()) {
    file.cancelWriting();
    file.commit();  // removes the temporary file
    return false;
  }
  return file.commit();
}

}  // namespace orvane::gui
