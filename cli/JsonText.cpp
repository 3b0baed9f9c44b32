#include "cli/JsonText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "cli/SafeText.h"

namespace orvane::cli {

namespace {

// JSON strings are UTF-8: a name in another encoding is shown with replacement characters.
std::string Quoted(const std::string& text) {
  std::string json = "\"";
  for (const char c : ValidUtf8(text)) {
    if (c == '"' || c == '\\') {
      json += '\\';
      json += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      json += escape;
    } else {
      json += c;
    }
  }
  return json + '"';
}

}  // namespace

std::string JsonNumber(double value, int digits) {
  if (!std::isfinite(value)) return "null";
  char text[64];
  const auto written = digits > 0 ? std::to_chars(text, text + sizeof text, value,
                                                  std::chars_format::general, digits)
                                  : std::to_chars(text, text + sizeof text, value);
  return std::string(text, written.ptr);
}

JsonObject& JsonObject::Raw(const std::string& key, const std::string& json) {
  members_ += (members_.empty() ? "" : ", ") + Quoted(key) + ": " + json;
  return *this;
}

JsonObject& JsonObject::Text(const std::string& key, const std::string& value) {
  return Raw(key, Quoted(value));
}

JsonObject& JsonObject::Number(const std::string& key, double value, int digits) {
  return Raw(key, JsonNumber(value, digits));
}

JsonObject& JsonObject::Integer(const std::string& key, long long value) {
  return Raw(key, std::to_string(value));
}

JsonObject& JsonObject::Texts(const std::string& key, const std::vector<std::string>& values) {
  std::string json;
  for (const auto& value : values) json += (json.empty() ? "" : ", ") + Quoted(value);
  return Raw(key, "[" + json + "]");
}

JsonObject& JsonObject::Object(const std::string& key, const JsonObject& value) {
  return Raw(key, value.Str());
}

JsonObject& JsonObject::Null(const std::string& key) {
  return Raw(key, "null");
}

std::string JsonObject::Str(bool line) const {
  return "{" + members_ + "}" + (line ? "\n" : "");
}

JsonObject Measured(double value, const std::string& unit, int digits) {
  JsonObject measured;
  measured.Number("value", value, digits).Text("unit", unit);
  return measured;
}

}  // namespace orvane::cli
