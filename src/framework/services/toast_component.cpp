/*
 * Clones the toast template under this component, tweens it upwards and destroys it at the end;
 * the set of showing texts turns away a repeat until then.
 */
#include "framework/services/toast_component.h"

#include "engine/resources.h"
#include "engine/widgets/text.h"

namespace fc::framework {
namespace {

constexpr float kRise = 300;
constexpr float kSeconds = 1;

}  // namespace

void ToastComponent::MakeText(const std::string& text) {
    if (showing.contains(text)) return;
    const Handle<Object> toast = Resources::GetTemplate("framework/Toast").Clone(Self());
    toast->Find<Text>("Label").Set(text);
    showing.insert(text);
    // `text` is captured by value because the completion runs after this call has returned.
    Animate().LocalMoveY(*toast, toast->anchoredPosition.y + kRise, kSeconds).OnComplete([this, toast, text] {
        showing.erase(text);
        toast->Destroy();
    });
}

}  // namespace fc::framework
