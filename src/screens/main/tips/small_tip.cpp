/*
 * Fills in a note's two lines and button label; pressing the button hides the note and takes it
 * off the research queue.
 */
#include "screens/main/tips/small_tip.h"

#include "engine/widgets/text.h"
#include "screens/main/tips/research_queue.h"

namespace fc {

void SmallTip::OnCreate() {
    WhenClicked("Button", [this] {
        Self().Hide();
        // Comes last, because it may destroy this note.
        RemoveFromResWindows(Self());
    });
}

void SmallTip::InitOrUpdateText(const std::string& firstLine, const std::string& secondLine,
                                const std::string& button) const {
    Find<Text>("textContent1").Set(firstLine);
    Find<Text>("textContent2").Set(secondLine);
    Find<Text>("Button/Text").Set(button);
}

}  // namespace fc
