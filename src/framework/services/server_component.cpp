/*
 * Sends the game's requests to its server as HTTP posts with named fields, each to its own path
 * under one base address. Logging in, logging out and uploading take no notice of the reply. The
 * other two requests hand it to a callback that is tied to the life of this component.
 */
#include "framework/services/server_component.h"

#include "platform/net/http.h"

namespace fc::framework {

using platform::BuildSettings;
using platform::Http;

// The settings are read at each call. Only a colon and the port are added, so the configured
// domain has to bring its own scheme.
std::string ServerComponent::Url() {
    const bool useLocalHost = BuildSettings::GetBool("Server.UseLocalHost");
    const std::string host = useLocalHost ? "http://127.0.0.1" : BuildSettings::GetString("Server.Domain");
    return host + ":" + BuildSettings::GetString("Server.Port");
}

void ServerComponent::LogIn(MarketPlatform market, const std::string& id) const {
    Http::Post(Url() + "/logIn", {{"platform", NameOf(market)}, {"id", id}});
}

void ServerComponent::LogOut(MarketPlatform market, const std::string& id) const {
    Http::Post(Url() + "/logOut", {{"platform", NameOf(market)}, {"id", id}});
}

void ServerComponent::UploadData(const std::string& data) const {
    Http::Post(Url() + "/uploadData", {{"uploadData", data}});
}

void ServerComponent::GetRankInfo(const std::string& rankType,
                                  std::function<void(const Reply&, const std::string&)> callback) const {
    // The rank type is copied into the completion and handed back with the reply, so a caller with
    // several requests under way can tell them apart.
    Http::Post(Url() + "/getRankInfo", {{"rankType", rankType}}, WhileAlive([callback, rankType](const Reply& reply) {
                   if (callback) callback(reply, rankType);
               }));
}

void ServerComponent::ModifyName(const std::string& playerName, const std::string& id,
                                 std::function<void(const Reply&)> callback) const {
    // Tested before it is wrapped, since the wrapper would hide that the callback is empty.
    const Http::Completion onDone = callback ? WhileAlive(std::move(callback)) : Http::Completion();
    Http::Post(Url() + "/modifyName", {{"id", id}, {"playerName", playerName}}, onDone);
}

}  // namespace fc::framework
