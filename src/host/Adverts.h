#pragma once
// The platform's advert service. The game relies on nothing these calls return.

namespace Baizora {

class Adverts {
public:
    virtual ~Adverts() = default;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void getInterstitial() = 0;
    virtual void showInterstitial() = 0;
};

}  // namespace Baizora
