/// What the rules ask of the window registry, by topic. `UIController` implements all of it as `GameUi`, and plugs
/// itself in when it is created: `GameController::UIController = this;`.
#pragma once

#include <functional>
#include <string>

#include "engine/base/handle.h"
#include "game/ports/window_type.h"
#include "game/rules/attributes.h"

namespace fc {

class Image;
class Monstereak;
class Object;
class Sprite;
struct MonstereakInfo;
struct RandomEventInfo;

/// What happens to a window while the screen is darkest.
enum class ShadowStep { Open, Close };

inline constexpr float kShadowSeconds = 0.2f;
inline constexpr float kShadowAlpha = 0.8f;

class WindowHost {
public:
    virtual ~WindowHost() = default;

    /// Both give an empty handle for a window that the scene does not have.
    virtual Handle<Object> GetWindow(WindowType type) const = 0;
    virtual Handle<Object> OpenWindow(WindowType type) = 0;
    virtual void ShowScreenShadow(ShadowStep step, WindowType type, float seconds = kShadowSeconds,
                                  float alpha = kShadowAlpha) = 0;

    /// Whether anything shows that pauses the game.
    virtual bool AnyFontableObjActive() = 0;
    /// Slides in one of the advert imps, picked at random.
    virtual void ShowAdsDemon() = 0;
    /// Gives the staff window a panel for the summoner on that seat.
    virtual void AddSummInfoPanel(int seatKey) = 0;
};

/// Callers translate the texts first.
class TipHost {
public:
    virtual ~TipHost() = default;

    virtual void ShowTips(const std::string& tip) = 0;
    virtual void ShowTips(const std::string& tip, bool isShowClose, Action comfirmAction, Action closeAction) = 0;
    virtual void ShowTarMapTips(const std::string& tip) = 0;
    virtual void ShowMraceTips(const std::string& tip) = 0;
    virtual void ShowMspTips(const std::string& tip) = 0;
    virtual void ShowMskillTips(const std::string& tip, Action action) = 0;
};

class BackdropHost {
public:
    virtual ~BackdropHost() = default;

    virtual bool IsYearReword() const = 0;
    virtual void ShowOrHideMysteryStore(bool isShow) = 0;
    virtual Handle<Image> GetMagicTotemSprite() = 0;
};

/// The bottom HUD's making panel, cards and event line. Whatever changes the six attribute texts during a making also
/// writes them to `Making::monstereakInfo`, which is what gets saved.
class HudHost {
public:
    virtual ~HudHost() = default;

    virtual void UpdateEventText(const std::string& text) = 0;

    virtual void HatchSliderReset() = 0;
    virtual void HatchSliderSet(float progress) = 0;
    virtual void ResetAttributesInfo() = 0;
    /// Shows a making that starts or resumes: race, size, personality, target, skills and the six attributes, all as
    /// `making` has them. The race's gifts are already in it. A new making also gets its combination message.
    virtual void SetAttributesInfo(const MonstereakInfo& making, bool isFromSave) = 0;
    /// Adds the six attributes of `gain` to the making.
    virtual void AttributesInfoUpdate(const MonstereakInfo& gain) = 0;
    virtual void AttributesImageAnim(Attribute attribute) = 0;
    /// Works out what the strengthening added to the finished making, for the result window.
    virtual void AttributesTextUpdateFixed(const MonstereakInfo& strengthened) = 0;
    virtual void ResetMainImg() = 0;
    /// `pick` is 1 for the first leader and 2 for the second.
    virtual void SetMainImg(Sprite head, int pick) = 0;

    /// Shows the monster's target.
    virtual void SetAttributesInfo(const Monstereak& monster) = 0;
    virtual void SetAttributesSprite(const Monstereak& monster) = 0;
    /// Makes the monster's card, which sets the monster's `objD` and `histoP`.
    virtual void CreateObjDamage(Monstereak& monster) = 0;
    virtual void CreateObjDoScrollTo() = 0;
    virtual void CreateObjScrollBack() = 0;
};

/// Applies a random event once the player has confirmed its popup. The monster is empty when the event has none.
using EventApplier = std::function<void(const RandomEventInfo&, Handle<Monstereak>)>;

class PhaseHost {
public:
    virtual ~PhaseHost() = default;

    /// One tick of a summoner's work, in percentage points. It may complete the making.
    virtual void HatchSliderUpdate(float perAdd) = 0;
    virtual void RandomEventIncursionCall(EventApplier apply, Monstereak& monster) = 0;
    virtual void RandomEventAllTimeCall(EventApplier apply) = 0;
    /// Grants the zone's fame bonus if it is due.
    virtual void BragAboutPlayer(const std::string& tarName) = 0;
};

class GameUi : public WindowHost, public TipHost, public BackdropHost, public HudHost, public PhaseHost {};

}  // namespace fc
