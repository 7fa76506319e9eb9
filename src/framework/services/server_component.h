/// A small client that posts forms to the maker's server. The game's leaderboard has a client of its own.
#pragma once

#include "framework/build_configuration.h"
#include "framework/registry.h"
#include "platform/transfer.h"

namespace fc::framework {

/// The server's address is the object "Server" of the build settings. A callback gets the finished request, failed or
/// not, unless this component has been destroyed by then.
class ServerComponent : public BrennicFrameworkComponent {
public:
    using Reply = platform::Transfer;

    static std::string Url();

    void LogIn(MarketPlatform market, const std::string& id) const;
    void LogOut(MarketPlatform market, const std::string& id) const;
    void UploadData(const std::string& data) const;
    void GetRankInfo(const std::string& rankType,
                     std::function<void(const Reply&, const std::string& rankType)> callback) const;
    void ModifyName(const std::string& playerName, const std::string& id,
                    std::function<void(const Reply&)> callback = {}) const;
};

}  // namespace fc::framework
