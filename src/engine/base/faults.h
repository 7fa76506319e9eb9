/// The list of what went wrong since the start: an exception out of a callback, an empty handle used, a missing child,
/// resource, glyph or dictionary entry. The game plays on; the tests expect the list to stay empty.
#pragma once

#include <exception>
#include <string>
#include <vector>

namespace fc {

class Faults {
public:
    /// Lists and logs a fault; one that is listed already is not listed again.
    static void Report(std::string text);
    static const std::vector<std::string>& All();
    static void Clear();

    /// Runs a callback; an exception ends only that callback and is listed.
    template <class Callback>
    static void Contain(Callback&& callback) {
        try {
            callback();
        } catch (const std::exception& error) {
            Report(Describe(error));
        }
    }

    /// What an exception says, in the game's words where the library's would mean nothing to a player: memory that
    /// ran out says so. Where it is caught last, this is all that is told of it.
    static std::string Describe(const std::exception& error);
};

}  // namespace fc
