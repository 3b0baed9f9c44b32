#pragma once

#include <QIcon>
#include <QPixmap>

namespace orvane::gui {

inline constexpr int kGlyphSize = 18;

// Button glyphs, each an enabled and a disabled picture of 18 x 18 pixels.
QIcon CheckMarkGlyph();
QIcon OpenDoorGlyph();

// The program's 32 x 32 icon: a roll with the coater rod above it and the blue bead between.
QPixmap ProgramIconPixmap();
QIcon ProgramIcon();

}  // namespace orvane::gui
