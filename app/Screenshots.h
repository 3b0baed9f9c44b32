#pragma once

#include <QString>

namespace orvane::gui {

// Renders the main window (in both units) and the completion dialog to PNG files in `folder`,
// with the program icon beside them. Returns the exit status.
int WriteScreenshots(const QString& folder);

// Writes the 32 x 32 program icon as a PNG file. Returns the exit status.
int WriteIcon(const QString& file);

}  // namespace orvane::gui
