#pragma once

#include <string>
#include <vector>

namespace orvane::cli {

// One JSON object, written member by member in the order added. Numbers are JSON numbers in
// the C locale's form whatever the user's; a number that is not finite is null.
class JsonObject {
 public:
  JsonObject& Text(const std::string& key, const std::string& value);
  // `digits` significant digits; 0 for the shortest text that reads back to the same double.
  JsonObject& Number(const std::string& key, double value, int digits = 0);
  JsonObject& Integer(const std::string& key, long long value);
  JsonObject& Texts(const std::string& key, const std::vector<std::string>& values);
  JsonObject& Object(const std::string& key, const JsonObject& value);
  JsonObject& Null(const std::string& key);
  // A member already in JSON, such as an array of numbers.
  JsonObject& Raw(const std::string& key, const std::string& json);

  // The object on one line, with the line end when `line`.
  std::string Str(bool line = false) const;

 private:
  std::string members_;
};

// A value with its unit: {"value": 0.0666, "unit": "mm"}.
JsonObject Measured(double value, const std::string& unit, int digits = 0);

// A number as JSON writes it, as Number does.
std::string JsonNumber(double value, int digits = 0);

}  // namespace orvane::cli
