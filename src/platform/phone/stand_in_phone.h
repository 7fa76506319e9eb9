/// The desktop's stand-ins for a phone's services. Adverts are a card that counts down, the compliance check always
/// passes, shared files are pointed out to the player, and the rest is logged. None contacts anybody, and none logs
/// its arguments, which hold the build's credentials.
#pragma once

#include "platform/phone/phone.h"

namespace fc::platform {

Phone& StandInPhone();

}  // namespace fc::platform
