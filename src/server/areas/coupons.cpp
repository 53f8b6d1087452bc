/*
 * Redeems a coupon once per account and answers with its items, after checking that it exists, has
 * not expired and has uses left; CanonicalCouponCode folds the code to upper case before the
 * look-up.
 */
#include "server/areas/areas.h"

namespace server {
namespace {

Reply UseCoupon(Call& call) {
  const std::string code = CanonicalCouponCode(call.args.Text("code"));
  const auto coupon =
      call.database.QueryRow("SELECT items, uses_left, expires_at FROM coupons WHERE code = ?", {code});
  if (!coupon) throw Refusal(status::kNotFound, "no such coupon");
  const json::Value& usesLeft = coupon->at(1);
  const json::Value& expiresAt = coupon->at(2);
  // A null expiry means no time limit and a null uses_left no use limit. A coupon whose expiry
  // equals the current time is already refused.
  if (!expiresAt.IsNull() && expiresAt.AsLong() <= call.now)
    throw Refusal(status::kNotFound, "the coupon has expired");
  if (!usesLeft.IsNull() && usesLeft.AsLong() <= 0) throw Refusal(status::kNotFound, "the coupon is used up");
  if (call.database.QueryRow("SELECT 1 FROM coupon_uses WHERE code = ? AND account_id = ?",
                             {code, call.account})) {
    throw Refusal(status::kNotFound, "the account has used this coupon");
  }

  call.database.Execute("INSERT INTO coupon_uses VALUES (?, ?)", {code, call.account});
  if (!usesLeft.IsNull())
    call.database.Execute("UPDATE coupons SET uses_left = uses_left - 1 WHERE code = ?", {code});
  return Ok(json::Object({{"itemObject", json::Parse(coupon->at(0).AsText())}}));
}

}  // namespace

void AddCouponRoutes(Routes& routes) {
  routes[backend::call::kUseCoupon] = {Route::Access::SignedIn, Route::Effect::Writes, UseCoupon};
}

std::string CanonicalCouponCode(std::string code) {
  for (char& letter : code) {
    // Adding 'A' - 'a', which is -32, turns 'b' (98) into 'B' (66); other bytes stay as they are.
    if (letter >= 'a' && letter <= 'z') letter += 'A' - 'a';
  }
  return code;
}

}  // namespace server
