#pragma once

#include "explorer/ModelInputs.h"

class QSettings;

namespace orvane::explorer {

// The "Model" group kept in the window's settings, its texts stored under '.' so that they
// come back under the decimal symbol of the next session.
void SaveModelTexts(QSettings& settings, const ModelTexts& texts, char separator);

// The group as stored, or `fallback` where nothing (or something else) was.
ModelTexts RestoredModelTexts(const QSettings& settings, const ModelTexts& fallback,
                              char separator);

}  // namespace orvane::explorer
