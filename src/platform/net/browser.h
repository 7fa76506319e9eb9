/// Opens web pages in the player's browser.
#pragma once

#include <string>
#include <string_view>

namespace fc::platform {

/// True for an http or https address with no spaces or control characters in it.
bool IsWebAddress(std::string_view url);

/// Hands a web address to the desktop, with no shell in between. Anything else is logged and refused.
bool OpenUrl(const std::string& url);

}  // namespace fc::platform
