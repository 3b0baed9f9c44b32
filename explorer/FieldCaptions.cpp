#include "explorer/FieldCaptions.h"

#include <array>
#include <cctype>
#include <string_view>

namespace orvane::explorer {

namespace {

struct FieldCaption {
  std::string_view field;
  std::string_view caption;
};

// The parts of a study request as the Sweep and Target pages label them; the inputs keep their
// short names.
constexpr std::array<FieldCaption, 10> kCaptions = {{
    {"hp", "the wanted Hp"},
    {"pmax-below", "the Pmax limit"},
    {"adjust", "the adjusted input"},
    {"converged", "the converged choice"},
    {"from", "the smallest gap"},
    {"to", "the largest gap"},
    {"range-from", "the smallest value"},
    {"range-to", "the largest value"},
    {"tolerance", "the tolerance"},
    {"varied", "the varied inputs"},
}};

std::string Caption(const std::string& field) {
  for (const FieldCaption& row : kCaptions) {
    if (row.field == field) return std::string(row.caption);
  }
  return field;
}

}  // namespace

std::string ViewWords(const study::FieldError& error) {
  return Caption(error.field) + error.message + Caption(error.other);
}

std::string ViewSentence(const study::FieldError& error) {
  std::string text = ViewWords(error);
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  return text;
}

}  // namespace orvane::explorer
