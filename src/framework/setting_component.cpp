/*
 * Declares the inherited run settings first, then this component's own store field.
 */
#include "framework/setting_component.h"

#include "engine/scene/fields.h"

namespace fc::framework {

void SettingComponent::DeclareFields(Fields& fields) {
    DeclareSettings(fields);
    fields("marketPlatform", marketPlatform, MarketPlatformNames());
}

}  // namespace fc::framework
