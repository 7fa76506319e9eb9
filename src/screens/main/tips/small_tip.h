/// A note of two lines that waits in the queue of finished research.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fc {

class SmallTip : public Component {
public:
    void InitOrUpdateText(const std::string& firstLine, const std::string& secondLine, const std::string& button) const;

private:
    void OnCreate() override;
};

}  // namespace fc
