/// The native classes that scripts can derive from: the component base, the core, forms and sub-panels.
#pragma once

#include "framework_package/hotfix/script_domain.h"

namespace fc::package {

void AddBaseClasses(ScriptDomain& domain);

/// The script's half of an instance; empty for one that is all native.
std::any ScriptSideOf(const Reflected* instance);

}  // namespace fc::package
