/// The first-generation game: an earlier, smaller Four Candles that lives in scenes of its own and shares only the
/// engine and the art with the present one.
#pragma once

namespace fc {
class ComponentRegistry;
}

namespace fc::prototype {

void RegisterPrototypeComponents(ComponentRegistry& components);

}  // namespace fc::prototype
