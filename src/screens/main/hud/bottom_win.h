/// The panel at the bottom of the screen. Its first page shows the monster being made and its second the cards of the
/// monsters in the field; the event line stands above it and the function buttons below.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"
#include "game/ports/window_screens.h"
#include "tables/records.h"

namespace fc {

class FunctionButtons;
class Image;
class Pager;
class Slider;
class Text;

/// A window with no behaviour of its own.
class UIWindow : public Component {};

class BottomWin : public UIWindow, public BottomHudScreen {
public:
    FunctionButtons& BottomFuncBtns() const { return *bottomFuncBtns; }
    void UpdateEventText(const std::string& text);
    void ShakeUp() override;
    /// During the tutorial a cover keeps touches off the panel.
    void Uncover() const { Find("Mask").Hide(); }

    // ---- The progress of the making

    /// Adds percentage points. At 100 % the attributes are fixed and strengthened.
    void HatchSliderUpdate(float perAdd);
    void HatchSliderSet(float progress);
    void HatchSliderReset() { HatchSliderSet(0); }

    // ---- The monster being made. Its totals are written to `Making::monstereakInfo` as they change.

    void AttributesTextReset();
    void SetAttributesInfo(const MonstereakInfo& making, bool isFromSave);
    void SetAttributesInfo(const Monstereak& monster);
    void SetAttributesSprite(const Monstereak& monster);
    void AttributesTextUpdate(const MonstereakInfo& gain);
    void AttributesTextUpdate(const PerAttribute& percents) override;
    void AttributesTextUpdateFixed(const MonstereakInfo& strengthened);
    /// What the strengthening added to each attribute of the last finished making.
    const PerAttribute& StrengthenBonus() const { return strengthenBonus; }
    void AttributesImageJump(Attribute attribute);

    // ---- Its leaders and skills. `pick` and `fs` are 1 for the first and 2 for the second.

    void ResetMainImg();
    void SetMainImg(Sprite head, int pick);
    void UpdateSkillText(const SkillInfo& skill, int fs) override;
    void ShowSkillInfo(int fs) const;
    static void HideSkillInfo();

    // ---- The cards

    void CreateObjDamage(Monstereak& monster);
    bool HasCards() const;
    /// Where the card template keeps its weekly bars.
    Object& GetHistogramContent() const { return objDamage->Find("Scroll View/Viewport/Content"); }
    /// Turns to the cards; turns back to the making; jumps back to it.
    void CreateObjDoScrollTo();
    void CreateObjDoScrollBack();
    void CreateObjSetBack();

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;

    void SetCurProcessValue(float progress);
    void SetTotal(Attribute attribute, int total);
    void RecordTotals() const;
    void SetMonsInfo();
    void ShowMonster(Sprite picture);
    void ShowSkill(const std::optional<SkillInfo>& skill, int fs);
    Image& LeaderImage(int pick) const;

    Handle<FunctionButtons> bottomFuncBtns;
    Handle<Text> textEvent;
    Handle<Pager> objCreateScroll;
    Handle<Object> objCreate;
    Handle<Slider> hatchSlider;
    Handle<Text> textKind;
    Handle<Text> textSize;
    Handle<Text> textDispos;
    Handle<Text> textTar;
    /// The card template and the list of its copies.
    Handle<Object> objDamage;
    Handle<Object> objDamageP;
    Sprite spriteMainNone;

    PerAttribute totals{};
    PerAttribute strengthenBonus{};
    std::array<Tween, kAttributes.size()> jumps;
    std::array<std::optional<SkillInfo>, 2> skills;
    Tween shake;
};

}  // namespace fc
