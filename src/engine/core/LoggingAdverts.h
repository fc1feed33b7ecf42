#pragma once
// This build has no advert network: each operation writes a debug log line and nothing else.
#include "host/Adverts.h"
#include "host/Log.h"

namespace Baizora {

class LoggingAdverts final : public Adverts {
public:
    explicit LoggingAdverts(Log& log) : m_log(log) {}
    void showBanner() override { m_log.debug("adverts: show banner"); }
    void hideBanner() override { m_log.debug("adverts: hide banner"); }
    void getInterstitial() override { m_log.debug("adverts: get interstitial"); }
    void showInterstitial() override { m_log.debug("adverts: show interstitial"); }

private:
    Log& m_log;
};

}  // namespace Baizora
