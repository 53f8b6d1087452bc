/*
 * Turns a broken sheet rule into a test failure and lets the test go on.
 */
#include "content_check.h"

namespace game {

void Require(bool holds, const SheetRow& row, std::string_view column, std::string_view rule) {
  if (holds) return;
  try {
    row.Fail(column, rule);
  } catch (const SheetError& fault) {
    ADD_FAILURE() << fault.what();
  }
}

}  // namespace game
