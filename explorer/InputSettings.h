#pragma once

#include "run/RunSequence.h"

class QSettings;

namespace orvane::explorer {

// The six inputs and the unit kept in the window's settings, each text under its input's name
// and stored under '.' so that it comes back under the decimal symbol of the next session.
void SaveInputTexts(QSettings& settings, const run::WindowInputs& inputs, char separator);

// `startUp` with what the settings hold of it: the unit, and each input stored under a name it
// still has (by position where an older session stored no names). An input the settings lack
// keeps its start-up value, written in the unit restored.
run::WindowInputs RestoredInputTexts(const QSettings& settings, const run::WindowInputs& startUp,
                                     char separator);

}  // namespace orvane::explorer
