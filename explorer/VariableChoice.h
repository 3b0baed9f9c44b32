#pragma once

#include <array>
#include <string>

#include "explorer/ModelInputs.h"

class QComboBox;

namespace orvane::explorer {

// Marks the model options of `choice` (whose items hold the variables' command-line names) as
// offered while the Model group gives them (`taken`, as TakenTexts makes them); an option that
// is off stays in the list, greyed, its tooltip saying how to switch it on in order to `verb` it.
void OfferOptions(QComboBox& choice, const std::array<std::string, kModelFieldCount>& taken,
                  const std::string& verb);

}  // namespace orvane::explorer
