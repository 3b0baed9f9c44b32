#pragma once

#include <string>

class QSettings;

namespace orvane::explorer {

class SweepView;
class TargetView;

// A study field's text under the decimal symbol `separator`, from its form under '.' (lists
// between ','): "0.1, 0.2" is "0,1; 0,2" under ','.
std::string TypedUnder(std::string dotted, char separator);

// The sweep and target pages' fields kept in the window's settings, stored under '.' so that
// they come back under the decimal symbol of the next session.
void SaveStudyFields(QSettings& settings, const SweepView& sweep, const TargetView& target,
                     char separator);
void RestoreStudyFields(const QSettings& settings, SweepView& sweep, TargetView& target,
                        char separator);

}  // namespace orvane::explorer
