/// The button of something that can be bought or researched.
#pragma once

#include <string>

namespace fc {

class Object;

/// Only an open offer can be pressed.
enum class Offer { Open, Running, Gone };

/// `button` has an image and a child "Text".
void ShowOffer(const Object& button, Offer offer, const std::string& label);

}  // namespace fc
