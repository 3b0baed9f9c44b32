#include "study/VariedInput.h"

#include <cmath>

#include "report/NumberForms.h"
#include "run/NumberInput.h"
#include "study/SweepVariables.h"

namespace orvane::study {

namespace {

// Enough digits for any step a user types, few enough that k * step rounds back to it.
constexpr int kRangeDigits = 15;
// Slack on the number of steps, so that a stop value reached up to rounding still counts.
constexpr long double kStepSlack = 1e-9L;

std::vector<std::string> Split(const std::string& text, char separator, char alternative) {
  std::vector<std::string> parts;
  std::string part;
  for (const char c : text) {
    if (c == separator || c == alternative) {
      parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  parts.push_back(part);
  return parts;
}

struct Values {
  std::vector<std::string> texts;
  std::vector<double> values;
};

std::variant<Values, FieldError> ReadList(const std::string& name, const std::string& list,
                                          char separator) {
  const char listSeparator = separator == ',' ? ';' : ',';
  Values out;
  for (const auto& text : Split(list, listSeparator, ';')) {
    const auto value = run::ParseNumber(text, separator);
    if (!value) return FieldError{name, ": '" + text + "' is not a number", ""};
    // Spaces around a value are for reading it, not part of it: the summary and the legends
    // show the number alone.
    const auto first = text.find_first_not_of(' ');
    out.texts.push_back(text.substr(first, text.find_last_not_of(' ') - first + 1));
    out.values.push_back(static_cast<double>(*value));
  }
  if (out.texts.size() > kMaxValuesPerInput) return FieldError{name, ": too many values", ""};
  return out;
}

// The values as the summary shows them, and as those texts read back.
Values Texts(const std::vector<long double>& values, char separator) {
  Values out;
  for (const long double value : values) {
    out.texts.push_back(report::FormatGeneral(value, kRangeDigits, 0, separator));
    out.values.push_back(static_cast<double>(
        run::ParseNumber(out.texts.back(), separator).value_or(static_cast<long double>(value))));
  }
  return out;
}

// start:stop:*factor, each value the one before times the factor: the form for a quantity
// spanning decades (a speed from 1 to 1000 mm/s) that a step would crowd at one end.
std::variant<Values, FieldError> ReadLogRange(const std::string& name, long double start,
                                              long double stop, long double factor,
                                              char separator) {
  if (!(start > 0.0L) || !(stop > 0.0L)) {
    return FieldError{name, ": a range by a factor needs a start and stop above zero", ""};
  }
  if (!(factor > 0.0L) || factor == 1.0L) {
    return FieldError{name, ": the factor of a range must be above zero and not 1", ""};
  }
  const long double steps = std::log(stop / start) / std::log(factor);
  if (steps < -kStepSlack)
    return FieldError{name, ": the factor goes away from the stop value", ""};
  if (!(steps < kMaxValuesPerInput)) return FieldError{name, ": too many values", ""};
  const auto count =
      static_cast<std::size_t>(std::floor(steps * (1.0L + kStepSlack) + kStepSlack)) + 1;
  std::vector<long double> values;
  for (std::size_t k = 0; k < count; ++k) {
    values.push_back(start * std::pow(factor, static_cast<long double>(k)));
  }
  return Texts(values, separator);
}

std::variant<Values, FieldError> ReadRange(const std::string& name, const std::string& range,
                                           char separator) {
  const auto parts = Split(range, ':', ':');
  if (parts.size() != 3) {
    return FieldError{name, ": a range is start:stop:step or start:stop:*factor", ""};
  }
  const bool byFactor = !parts[2].empty() && parts[2].front() == '*';
  long double numbers[3];
  for (std::size_t i = 0; i < 3; ++i) {
    const std::string text = i == 2 && byFactor ? parts[2].substr(1) : parts[i];
    const auto value = run::ParseNumber(text, separator);
    if (!value) return FieldError{name, ": '" + parts[i] + "' in the range is not a number", ""};
    numbers[i] = *value;
  }
  const auto [start, stop, step] = numbers;
  if (byFactor) return ReadLogRange(name, start, stop, step, separator);
  if (step == 0.0L) return FieldError{name, ": the step of a range must not be zero", ""};
  const long double steps = (stop - start) / step;
  if (steps < 0.0L) return FieldError{name, ": the step goes away from the stop value", ""};
  if (!(steps < kMaxValuesPerInput)) return FieldError{name, ": too many values", ""};
  const auto count = static_cast<std::size_t>(std::floor(steps * (1.0L + kStepSlack))) + 1;
  std::vector<long double> values;
  for (std::size_t k = 0; k < count; ++k) {
    long double value = start + static_cast<long double>(k) * step;
    // A range through zero should show 0, not the remainder of k * step.
    if (std::fabs(value) < std::fabs(step) * kStepSlack) value = 0.0L;
    values.push_back(value);
  }
  return Texts(values, separator);
}

}  // namespace

std::variant<VariedInput, FieldError> ReadVariedInput(std::size_t field, const std::string& values,
                                                      char decimalSeparator) {
  const std::string name(VariableName(field));
  if (values.empty()) return FieldError{name, ": no values given", ""};
  const auto read = values.find(':') != std::string::npos
                        ? ReadRange(name, values, decimalSeparator)
                        : ReadList(name, values, decimalSeparator);
  if (const auto* error = std::get_if<FieldError>(&read)) return *error;
  const auto& got = std::get<Values>(read);
  return VariedInput{field, name, got.texts, got.values};
}

}  // namespace orvane::study
