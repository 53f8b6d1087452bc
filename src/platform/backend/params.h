#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>

#include "platform/json/value.h"

namespace backend {

// The columns of a row to write, or the named values of a play-log entry: numbers, texts, or nested maps.
//
//   backend::Params{{"Level", 12}, {"Nickname", name}}
class Params {
 public:
  Params() = default;
  Params(std::initializer_list<json::Member> values) : values_(json::Object(values)) {}

  // Replaces the value of a name that is there already.
  void Add(std::string_view name, json::Value value) { values_.Set(name, std::move(value)); }
  bool Contains(std::string_view name) const { return values_.Has(name); }
  int size() const { return values_.size(); }
  bool empty() const { return size() == 0; }
  const json::Value& values() const { return values_; }

 private:
  json::Value values_ = json::Object();
};

}  // namespace backend
