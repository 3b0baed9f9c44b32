/*
 * Icons drawn in code for the folder list and the drive selector.
 */
#pragma once

#include <QIcon>

#include "app/VolumeMemory.h"

namespace orvane::gui {

QIcon OpenFolderIcon();
QIcon CurrentFolderIcon();
QIcon ClosedFolderIcon();
QIcon VolumeIcon(app::VolumeKind kind);

}  // namespace orvane::gui
