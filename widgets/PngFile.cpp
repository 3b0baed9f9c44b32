#include "widgets/PngFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QSaveFile>

namespace orvane::gui {

bool SavePng(const QImage& image, const QString& path, QString* reason) {
  const auto fail = [reason](const QString& why) {
    if (reason) *reason = why;
    return false;
  };
  // Encoded in memory first: the encoder then never meets a failing file, and only whole
  // pictures reach the disk.
  QByteArray bytes;
  QBuffer buffer(&bytes);
  if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
    return fail(QStringLiteral("the picture could not be encoded"));
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return fail(file.errorString());
  if (file.write(bytes) != bytes.size()) {
    const QString why = file.errorString();
    file.cancelWriting();
    file.commit();  // removes the temporary file
    return fail(why);
  }
  return file.commit() || fail(file.errorString());
}

}  // namespace orvane::gui
