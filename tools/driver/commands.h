/// The driver's protocol: one command a line, each answered by one line of JSON. See docs/driver.md.
#pragma once

#include <string>
#include <string_view>

namespace fc {

class Driver;

/// Never throws: whatever goes wrong is told in the answer.
std::string Answer(Driver& driver, std::string_view line);

}  // namespace fc
