/*
 * Draws small icons with QPainter on a transparent 16-pixel pixmap, so no image files are needed.
 * The folder icons share one routine and differ by state: closed has a plain body, open and
 * current get a flap, and current also gets a blue mark. The volume icon is a disc for optical
 * media and a box with a light otherwise, coloured by kind.
 */
#include "app/BrowserIcons.h"

#include <QPainter>
#include <QPixmap>

namespace orvane::gui {

namespace {

constexpr int kIconSize = 16;
const QColor kFolderYellow(255, 220, 96);

QPixmap Blank() {
  QPixmap pixmap(kIconSize, kIconSize);
  pixmap.fill(Qt::transparent);
  return pixmap;
}

enum class Folder { kClosed, kOpen, kCurrent };

QIcon FolderIcon(Folder folder) {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setPen(QColor(128, 96, 0));
  painter.setBrush(kFolderYellow);
  painter.drawRect(1, 3, 6, 2);  // the tab
  if (folder == Folder::kClosed) {
    // The one-pixel outline adds a pixel to each dimension: 13 by 9 from (1, 4) reaches x = 14 and
    // y = 13, still inside the icon.
    painter.drawRect(1, 4, 13, 9);
  } else {
    painter.drawRect(1, 4, 12, 9);
    painter.setBrush(kFolderYellow.lighter(115));
    painter.drawPolygon(QPolygon({{3, 7}, {15, 7}, {13, 13}, {1, 13}}));  // the opened flap
  }
  if (folder == Folder::kCurrent) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 160));
    painter.drawRect(6, 9, 4, 2);  // marks the folder the list stands in
  }
  return QIcon(pixmap);
}

QColor KindColour(app::VolumeKind kind) {
  switch (kind) {
    case app::VolumeKind::kRemovable:
      return {64, 160, 64};
    case app::VolumeKind::kNetwork:
      return {64, 96, 200};
    case app::VolumeKind::kOptical:
      return {200, 200, 220};
    case app::VolumeKind::kRam:
      return {200, 96, 64};
    case app::VolumeKind::kFixed:
      break;
  }
  // Fixed volumes, and a value outside the enumeration, end here and get grey.
  return {160, 160, 160};
}

}  // namespace

QIcon OpenFolderIcon() {
  return FolderIcon(Folder::kOpen);
}

QIcon CurrentFolderIcon() {
  return FolderIcon(Folder::kCurrent);
}

QIcon ClosedFolderIcon() {
  return FolderIcon(Folder::kClosed);
}

QIcon VolumeIcon(app::VolumeKind kind) {
  QPixmap pixmap = Blank();
  QPainter painter(&pixmap);
  painter.setPen(QColor(64, 64, 64));
  painter.setBrush(KindColour(kind));
  if (kind == app::VolumeKind::kOptical) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawEllipse(1, 1, 13, 13);
    painter.drawEllipse(6, 6, 3, 3);
  } else {
    painter.drawRect(1, 5, 13, 6);
    painter.fillRect(11, 8, 2, 1, QColor(0, 200, 0));  // the drive light
  }
  return QIcon(pixmap);
}

}  // namespace orvane::gui
