#pragma once

#include <QString>

namespace orvane::explorer {

class ExplorerModel;
class ExplorerWindow;

// Renders every chart tab of the window and the model page to PNG files in `folder`, after the
// first case (or the file `resultFile`, when given) is shown. Returns the exit status.
int WriteScreenshots(ExplorerWindow& window, ExplorerModel& model, const QString& folder,
                     const QString& resultFile);

// The 64 x 64 program icon: a pressure peak over the narrowing gap. Returns the exit status.
int WriteIcon(const QString& file);

}  // namespace orvane::explorer
