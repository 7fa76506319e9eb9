/*
 * Turns the state of an offer into a tint, a label and whether the button can be pressed.
 */
#include "screens/management/widgets/offer_button.h"

#include "engine/graphics/image.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace fc {

void ShowOffer(const Object& button, Offer offer, const std::string& label) {
    constexpr Color kCyan{0, 1, 1};
    // In the order of Offer's values, which index it.
    constexpr std::array kTints{colors::kWhite, kCyan, colors::kGrey};
    button.Get<Button>().interactable = offer == Offer::Open;
    button.Get<Image>().color = kTints.at(static_cast<size_t>(offer));
    button.Find<Text>("Text").Set(label);
}

}  // namespace fc
