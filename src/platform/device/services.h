#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/web.h"
#include "platform/engine/owner.h"

// The services of other companies, each reached as `device::Billing::instance()`. The desktop has stand-ins
// for all of them (stand_ins.h). A callback runs in a later frame, and not at all once its owner has been
// destroyed.
namespace device {

using Caller = engine::Handle<engine::Owner>;

template <class T>
class Interface {
 public:
  static T& instance() { return engine::Use<T>(); }
  virtual ~Interface() = default;
};

class GoogleSignIn : public Interface<GoogleSignIn> {
 public:
  // A sign-in that the player cancels is a failure too.
  using Callback = std::function<void(bool success, const std::string& error, const std::string& token)>;

  virtual void SignIn(Caller caller, Callback callback) = 0;
  virtual void SignOut(Caller caller,
                       std::function<void(bool success, const std::string& error)> callback) = 0;
};

class AppleSignIn : public Interface<AppleSignIn> {
 public:
  struct Request {
    bool fullName = true;
    bool email = true;
    std::string nonce;
  };
  struct Error {
    enum Code { kUnknown = 1000, kCancelled, kInvalidResponse, kNotHandled, kFailed };

    int code = kUnknown;
    std::string description;
  };

  virtual bool IsSupported() const = 0;
  virtual void SignIn(const Request& request, Caller caller,
                      std::function<void(const std::string& token)> onToken,
                      std::function<void(const Error&)> onError) = 0;
};

// The store that takes real money.
class Billing : public Interface<Billing> {
 public:
  struct Product {
    std::string id;
    std::string title;
    double price = 0;
    std::string currencyCode = "KRW";
  };
  enum class Outcome { Completed, Cancelled, Failed };
  struct Purchase {
    Outcome outcome = Outcome::Failed;
    Product product;
    // Only a completed purchase has one.
    std::string transactionId;
  };

  // The store may correct titles, prices and currencies. The catalogue stays loaded for the run.
  virtual void LoadCatalog(std::vector<Product> products, Caller caller,
                           std::function<void(bool loaded)> callback) = 0;
  virtual bool IsCatalogLoaded() const = 0;
  // Null for an id that the catalogue lacks; buying it fails.
  virtual const Product* FindProduct(std::string_view id) const = 0;
  virtual void Buy(std::string_view id, Caller caller, std::function<void(const Purchase&)> callback) = 0;
};

// A loaded video of the primary ad network. It can be shown once.
class RewardedAd {
 public:
  virtual ~RewardedAd() = default;
  virtual bool CanShow() const = 0;
  // Nothing is called for a video that is closed early or fails.
  virtual void Show(Caller caller, engine::Action onRewardEarned) = 0;
};

class PrimaryAds : public Interface<PrimaryAds> {
 public:
  // Either an ad or an error.
  using LoadCallback = std::function<void(std::shared_ptr<RewardedAd> ad, const std::string& error)>;

  virtual void Load(const std::string& unitId, Caller caller, LoadCallback callback) = 0;
};

class FallbackAds : public Interface<FallbackAds> {
 public:
  enum class Completion { Skipped, Completed, Undetermined };

  class Listener {
   public:
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(int code, const std::string& message) = 0;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, int code, const std::string& message) = 0;
    virtual void OnShowFailure(const std::string& placement, int code, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowClick(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, Completion completion) = 0;

   protected:
    ~Listener() = default;
  };

  // The listener must live as long as the caller; usually they are one object.
  virtual void Initialize(const std::string& gameId, bool testMode, Caller caller, Listener& listener) = 0;
  virtual void Load(const std::string& placement, Caller caller, Listener& listener) = 0;
  // Each show needs a load of its own.
  virtual void Show(const std::string& placement, Caller caller, Listener& listener) = 0;
};

class OfferWall : public Interface<OfferWall> {
 public:
  virtual void Start(const std::string& mediaId) = 0;
};

class Push : public Interface<Push> {
 public:
  static constexpr std::string_view kAvailable = "available";

  virtual void CheckDependencies(Caller caller, std::function<void(const std::string& status)> callback) = 0;
  // Nothing when the request did not complete.
  virtual void RequestToken(Caller caller,
                            std::function<void(const std::optional<std::string>& token)> callback) = 0;
};

class Permissions : public Interface<Permissions> {
 public:
  static constexpr std::string_view kNotifications = "android.permission.POST_NOTIFICATIONS";
  static constexpr std::string_view kMediaImages = "android.permission.READ_MEDIA_IMAGES";
  enum class Answer { Granted, Denied, DeniedForGood };

  virtual bool IsGranted(std::string_view permission) const = 0;
  virtual void Request(std::string_view permission, Caller caller, std::function<void(Answer)> callback) = 0;
  // False from a request until its callback has run.
  virtual bool AppHasFocus() const = 0;
};

// The two web views of customer support.
class SupportViews : public Interface<SupportViews> {
 public:
  struct Portal {
    std::string address;
    Entries entries;
    bool showHeader = true;
    std::string title;
    engine::Color headerColor;
  };

  virtual bool IsInquiryAvailable() const = 0;
  // Tells whether it opened.
  virtual bool OpenInquiry(const std::string& authorization, const std::string& accountId) = 0;
  virtual void OpenPortal(const Portal& portal) = 0;
};

class Attribution : public Interface<Attribution> {
 public:
  struct Revenue {
    std::string eventToken;
    double amount = 0;
    std::string currencyCode;
    std::string transactionId;
  };

  virtual void TrackRevenue(const Revenue& revenue) = 0;
};

}  // namespace device
