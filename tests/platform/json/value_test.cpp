/*
 * Checks that JSON values survive being written and read back, and that a conversion or parse with
 * no exact result fails.
 */
#include "platform/json/value.h"

#include <gtest/gtest.h>

namespace json {
namespace {

TEST(Json, KeepsOrderWidthAndKindThroughText) {
  // "z" before "a" would show any sorting, INT64_MAX is too wide for a double to hold exactly, and
  // 1.0 must not come back as an integer.
  const Value value =
      Object({{"z", INT64_MAX}, {"a", Array({1.0, "따옴표 \" \\ \n", true, {}})}, {"m", Object()}});
  const Value again = Parse(value.Dump());
  EXPECT_EQ(again, value);
  EXPECT_EQ(again.members().front().name, "z");
  EXPECT_FALSE(again["a"][0].IsInteger());
  // Escapes at either end and side by side.
  EXPECT_EQ(Value(std::string("\"ab\\\n\x01"
                              "c\""))
                .Dump(),
            R"("\"ab\\\u000a\u0001c\"")");
}

TEST(Json, RefusesWhatItCannotGiveExactly) {
  // 4294967296 is 2 to the 32nd, too big for a 32-bit int, and the text "1" is not turned into a
  // number.
  const Value value = Parse(R"({"big": 4294967296, "text": "1", "list": [1]})");
  EXPECT_THROW(value["big"].AsInt(), Error);
  EXPECT_THROW(value["text"].AsInt(), Error);
  EXPECT_THROW(value["list"][1], Error);
  EXPECT_THROW(value["missing"], Error);
}

TEST(Json, RefusesMalformedAndDeeplyNestedText) {
  // A parser that recursed without a limit could run out of stack here.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("1 2"), deep}) {
    EXPECT_FALSE(TryParse(text)) << text.substr(0, 10);
  }
}

}  // namespace
}  // namespace json
