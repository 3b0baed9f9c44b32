#include "cli/FieldWords.h"

#include <array>
#include <string_view>

namespace orvane::cli {

namespace {

struct FieldOption {
  std::string_view field;
  std::string_view option;
};

// The request parts whose option is not "--" and the field's own name.
constexpr std::array<FieldOption, 4> kOptions = {{
    {"from", "--H0-from"},
    {"to", "--H0-to"},
    {"range-from", "--from"},
    {"range-to", "--to"},
}};

std::string Option(const std::string& field) {
  if (field.empty()) return field;
  for (const FieldOption& row : kOptions) {
    if (row.field == field) return std::string(row.option);
  }
  return "--" + field;
}

}  // namespace

std::string OptionWords(const study::FieldError& error) {
  return Option(error.field) + error.message + Option(error.other);
}

}  // namespace orvane::cli
