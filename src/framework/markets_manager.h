/// Hands the phone maker's store SDK its application credential.
#pragma once

#include "framework/build_configuration.h"
#include "framework/native_class.h"
#include "framework/singleton.h"

namespace fc::framework {

class BrennicMarketsManager : public Singleton<BrennicMarketsManager> {
public:
    // The native method gets the market's name first and the credential second. Any text that it
    // returns is dropped.
    void Init(MarketPlatform market, const std::string& credential) const {
        manager.Call("Init", {NameOf(market), credential});
    }
    void Exit() const { manager.Call("Exit"); }

private:
    // The constructor is private, so SingletonCreator needs this friendship to make the instance.
    friend class SingletonCreator;
    BrennicMarketsManager() = default;

    NativeClass manager{platform::kMarketManagerClass};
};

}  // namespace fc::framework
