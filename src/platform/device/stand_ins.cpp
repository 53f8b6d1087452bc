/*
 * Plays the outside services on a machine that has none of them. Answers that need no player go
 * through StandIns::Later and arrive in a later frame; the others open the dialog through Ask and
 * arrive with the player's choice. The switches in `available` are mostly read when the answer is
 * given, so they can change during a run. Google's account and the permission answers are kept in
 * the preferences, while the offer wall, the portal and revenue are noted on StandIns.
 * ProvideStandIns registers each object under its interface.
 */
#include "platform/device/stand_ins.h"

#include <set>

#include "platform/backend/crypto.h"
#include "platform/backend/federation.h"
#include "platform/storage/storage.h"
#include "platform/text/text.h"

namespace device {
namespace {

using Choice = StandIns::Choice;

constexpr const char* kUnavailable = "the stand-in service is switched off";
constexpr const char* kCancelled = "cancelled by the player";
constexpr const char* kFailed = "the stand-in was told to fail";
constexpr std::size_t kIdBytes = 16;

StandIns& Shared() { return StandIns::instance(); }

// Opens the dialog, and hands the choice to a caller that still exists.
void Ask(StandIns::Question question, Caller caller, std::function<void(Choice)> onChoice) {
  // Sets the question's onChoice, so callers hand theirs over separately. If the caller is
  // destroyed while the dialog is open, the player can still close it, and the choice is dropped.
  question.onChoice = [caller, onChoice](Choice choice) {
    if (caller) onChoice(choice);
  };
  Shared().Ask(std::move(question));
}

std::string IssueToken(const std::string& dataFolder, backend::FederationType type,
                       std::string_view account) {
  return backend::StandInProvider(dataFolder).IssueToken(type, account, engine::UtcMilliseconds());
}

class GoogleStandIn : public GoogleSignIn {
 public:
  explicit GoogleStandIn(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

  // Like the real service, it asks only until somebody has signed in on this device.
  void SignIn(Caller caller, Callback callback) override {
    const auto signIn = [this, callback](const std::string& account) {
      callback(true, "", IssueToken(dataFolder_, backend::FederationType::Google, account));
    };
    // An empty name counts as nobody signed in. A known account is answered through Later too, so
    // the callback does not run inside SignIn.
    if (const std::string known = storage::Load(storage::kPreferences, kAccountKey, ""); !known.empty()) {
      return Shared().Later(caller, [=] { signIn(known); });
    }
    Ask({.topic = "Google", .asksForAccount = true}, caller, [=](Choice choice) {
      if (choice != Choice::Complete)
        return callback(false, choice == Choice::Cancel ? kCancelled : kFailed, "");
      // Saved on completion alone: after a cancelled or failed attempt the next SignIn asks again.
      storage::Save(storage::kPreferences, kAccountKey, Shared().account());
      signIn(Shared().account());
    });
  }

  void SignOut(Caller caller, std::function<void(bool, const std::string&)> callback) override {
    // With the key gone, the next SignIn opens the dialog again.
    storage::DeleteKey(storage::kPreferences, kAccountKey);
    Shared().Later(caller, [callback] { callback(true, ""); });
  }

 private:
  static constexpr std::string_view kAccountKey = "StandIn_GoogleAccount";

  std::string dataFolder_;
};

class AppleStandIn : public AppleSignIn {
 public:
  explicit AppleStandIn(std::string dataFolder) : dataFolder_(std::move(dataFolder)) {}

  bool IsSupported() const override { return Shared().available.appleSignIn; }

  void SignIn(const Request&, Caller caller, std::function<void(const std::string&)> onToken,
              std::function<void(const Error&)> onError) override {
    // No account is stored here, so each sign-in opens the dialog, unlike Google's. A completed
    // one calls onToken, and the other two choices call onError with different codes.
    Ask({.topic = "Apple", .asksForAccount = true}, caller, [=, this](Choice choice) {
      if (choice == Choice::Cancel) return onError({Error::kCancelled, kCancelled});
      if (choice == Choice::Fail) return onError({Error::kFailed, kFailed});
      onToken(IssueToken(dataFolder_, backend::FederationType::Apple, Shared().account()));
    });
  }

 private:
  std::string dataFolder_;
};

class BillingStandIn : public Billing {
 public:
  void LoadCatalog(std::vector<Product> products, Caller caller,
                   std::function<void(bool)> callback) override {
    // The product list is copied into the action, which runs after this call has returned. With
    // the switch off, the callback gets false and a catalogue loaded earlier stays in place.
    Shared().Later(caller, [=, this] {
      if (Shared().available.catalog) catalog_ = products;
      callback(Shared().available.catalog);
    });
  }

  bool IsCatalogLoaded() const override { return catalog_.has_value(); }

  // The pointer leads into catalog_, so it is good until the next successful LoadCatalog. Null
  // also stands for a catalogue that has not been loaded yet.
  const Product* FindProduct(std::string_view id) const override {
    if (!catalog_) return nullptr;
    const auto found = std::ranges::find(*catalog_, id, &Product::id);
    return found == catalog_->end() ? nullptr : &*found;
  }

  void Buy(std::string_view id, Caller caller, std::function<void(const Purchase&)> callback) override {
    if (FindProduct(id) == nullptr) {
      // The id is copied into a string because the text behind the view may be gone by the next
      // frame. The failed purchase reports a product that has nothing but this id.
      return Shared().Later(caller, [callback, id = std::string(id)] {
        callback({Outcome::Failed, {.id = id}});
      });
    }
    // A copy, because the catalogue may be replaced while the dialog is open, and a pointer into
    // it would then dangle.
    const Product product = *FindProduct(id);
    const std::string offer =
        text::Fill("{0}\n{1} {2}", product.title, text::Grouped(product.price, 2), product.currencyCode);
    Ask({.topic = "Billing", .detail = offer}, caller, [=](Choice choice) {
      if (choice == Choice::Cancel) return callback({Outcome::Cancelled, product});
      if (choice == Choice::Fail) return callback({Outcome::Failed, product});
      // A new random id for each completed purchase, so that two purchases of one product can be
      // told apart.
      callback({Outcome::Completed, product, "stand-in." + backend::RandomHex(kIdBytes)});
    });
  }

 private:
  std::optional<std::vector<Product>> catalog_;
};

class RewardedAdStandIn : public RewardedAd {
 public:
  bool CanShow() const override { return !shown_; }

  void Show(Caller caller, engine::Action onRewardEarned) override {
    // Marked as shown before the dialog opens, so a second Show does nothing, even while the first
    // is still open. A video that is cancelled is used up as well.
    if (std::exchange(shown_, true)) return;
    Ask({.topic = "Ad"}, caller, [onRewardEarned](Choice choice) {
      if (choice == Choice::Complete) onRewardEarned();
    });
  }

 private:
  bool shown_ = false;
};

class PrimaryAdsStandIn : public PrimaryAds {
 public:
  void Load(const std::string&, Caller caller, LoadCallback callback) override {
    Shared().Later(caller, [callback] {
      // The switch is read when the load finishes, not when it is asked for. A successful load
      // makes a new ad object, which can be shown once.
      if (!Shared().available.primaryAds) return callback(nullptr, kUnavailable);
      callback(std::make_shared<RewardedAdStandIn>(), "");
    });
  }
};

class FallbackAdsStandIn : public FallbackAds {
 public:
  void Initialize(const std::string&, bool, Caller caller, Listener& listener) override {
    // The listener is held by reference until a later frame. That works because Later drops the
    // action of a destroyed caller, and the listener lives at least as long as the caller.
    Shared().Later(caller, [&listener] {
      if (!Shared().available.fallbackAds) return listener.OnInitializationFailed(kErrorCode, kUnavailable);
      listener.OnInitializationComplete();
    });
  }

  void Load(const std::string& placement, Caller caller, Listener& listener) override {
    Shared().Later(caller, [this, placement, &listener] {
      if (!Shared().available.fallbackAds)
        return listener.OnAdFailedToLoad(placement, kErrorCode, kUnavailable);
      // A set, so loading a placement twice before a show still gives one video: load, load, show,
      // show ends in OnShowFailure.
      loaded_.insert(placement);
      listener.OnAdLoaded(placement);
    });
  }

  void Show(const std::string& placement, Caller caller, Listener& listener) override {
    Shared().Later(caller, [=, this, &listener] {
      // erase returns how many entries it removed, so one step both tests for the video and uses
      // it up. It runs with the action and not in Show itself; as due actions keep their order, a
      // Load and a Show called in the same frame work.
      if (loaded_.erase(placement) == 0)
        return listener.OnShowFailure(placement, kErrorCode, "no video is loaded");
      listener.OnShowStart(placement);
      Ask({.topic = "Ad"}, caller, [placement, &listener](Choice choice) {
        // A choice of Fail is reported as an undetermined completion and not through
        // OnShowFailure, which here means that nothing was loaded.
        listener.OnShowComplete(placement, choice == Choice::Complete ? Completion::Completed
                                           : choice == Choice::Cancel ? Completion::Skipped
                                                                      : Completion::Undetermined);
      });
    });
  }

 private:
  static constexpr int kErrorCode = 1;

  std::set<std::string> loaded_;
};

class OfferWallStandIn : public OfferWall {
 public:
  void Start(const std::string& mediaId) override { Shared().offerWallMediaId = mediaId; }
};

class PushStandIn : public Push {
 public:
  void CheckDependencies(Caller caller, std::function<void(const std::string&)> callback) override {
    Shared().Later(caller,
                   [callback] { callback(Shared().available.push ? std::string(kAvailable) : "disabled"); });
  }

  void RequestToken(Caller caller, std::function<void(const std::optional<std::string>&)> callback) override {
    Shared().Later(caller, [this, callback] {
      // With push switched off, the callback gets nullopt, the same as for a request that did not
      // complete.
      callback(Shared().available.push ? std::optional(token_) : std::nullopt);
    });
  }

 private:
  // Drawn once per object, so repeated requests get the same token.
  const std::string token_ = "stand-in." + backend::RandomHex(kIdBytes);
};

class PermissionsStandIn : public Permissions {
 public:
  bool IsGranted(std::string_view permission) const override {
    return LastAnswer(permission) == Answer::Granted;
  }

  void Request(std::string_view permission, Caller caller, std::function<void(Answer)> callback) override {
    // Denied is the one answer that leads to the dialog. Granted and DeniedForGood are repeated
    // from storage in a later frame, so after Fail the player is not asked again, while after
    // Cancel the next request asks anew.
    if (const Answer last = LastAnswer(permission); last != Answer::Denied) {
      return Shared().Later(caller, [=] { callback(last); });
    }
    // Every permission other than notifications is asked about with the texts for media.
    const char* topic = permission == kNotifications ? "Notifications" : "Media";
    // The key is built now, as a string of its own, because the permission's view may not last
    // until the player answers.
    Ask({.topic = topic}, caller, [callback, key = KeyOf(permission)](Choice choice) {
      const Answer answer = choice == Choice::Complete ? Answer::Granted
                            : choice == Choice::Cancel ? Answer::Denied
                                                       : Answer::DeniedForGood;
      // Saved before the callback, so that IsGranted already gives the new answer inside it.
      storage::Save(storage::kPreferences, key, answer);
      callback(answer);
    });
  }

  // Choose takes a question off the queue before it runs the callback, so asking() alone would
  // report the focus as back too early.
  bool AppHasFocus() const override { return !Shared().asking() && !Shared().answering(); }

 private:
  static std::string KeyOf(std::string_view permission) { return "StandIn_" + std::string(permission); }
  static Answer LastAnswer(std::string_view permission) {
    // A permission that was never asked for reads as Denied, which lets the first request open the
    // dialog.
    return storage::Load(storage::kPreferences, KeyOf(permission), Answer::Denied);
  }
};

// Neither view shows its authorization or its entries, which hold keys.
class SupportViewsStandIn : public SupportViews {
 public:
  bool IsInquiryAvailable() const override { return Shared().available.inquiry; }

  bool OpenInquiry(const std::string& authorization, const std::string& accountId) override {
    // An empty authorization is refused just like a service that is switched off, and no dialog
    // opens.
    if (!IsInquiryAvailable() || authorization.empty()) return false;
    // No onChoice is set, so the dialog is a notice that can just be closed. It shows the account
    // id alone.
    Shared().Ask({.topic = "Inquiry", .detail = accountId});
    return true;
  }

  void OpenPortal(const Portal& portal) override {
    // Kept whole, entries included, whereas the dialog gets no more than the address.
    Shared().portal = portal;
    Shared().Ask({.topic = "Portal", .detail = portal.address});
  }
};

class AttributionStandIn : public Attribution {
 public:
  void TrackRevenue(const Revenue& revenue) override { Shared().revenues.push_back(revenue); }
};

}  // namespace

void ProvideStandIns(engine::App& app, const std::string& dataFolder) {
  app.Provide(std::make_shared<StandIns>());
  app.Provide<GoogleSignIn>(std::make_shared<GoogleStandIn>(dataFolder));
  app.Provide<AppleSignIn>(std::make_shared<AppleStandIn>(dataFolder));
  app.Provide<Billing>(std::make_shared<BillingStandIn>());
  app.Provide<PrimaryAds>(std::make_shared<PrimaryAdsStandIn>());
  app.Provide<FallbackAds>(std::make_shared<FallbackAdsStandIn>());
  app.Provide<OfferWall>(std::make_shared<OfferWallStandIn>());
  app.Provide<Push>(std::make_shared<PushStandIn>());
  app.Provide<Permissions>(std::make_shared<PermissionsStandIn>());
  app.Provide<SupportViews>(std::make_shared<SupportViewsStandIn>());
  app.Provide<Attribution>(std::make_shared<AttributionStandIn>());
}

}  // namespace device
