/// The cauldron. It passes through the four stages of a making, and opens for the spirit-ball game, whose countdown it
/// carries.
#pragma once

#include "engine/scene/component.h"
#include "game/ports/scene_parts.h"
#include "screens/main/windows/window_roles.h"

namespace fc {

class HatchAnim : public Component, public Cauldron, public CauldronStages {
public:
    void FirstAnimPlay() override;
    void FirstAnimPlay(std::string_view clip) const { HatchAnimChange(clip); }
    void SpiritAttachStart() override;
    void InitiationStart() override;
    void TrainingStart() override { HatchAnimChange("trainingStart"); }
    void TrainingEnd() override { HatchAnimChange("trainingStartEnd"); }
    void HatchAnimChange(std::string_view clip) const;

    void SpiritCollectStart() override;
    void SpiritCollectEnd() override;
    void SetTimeCountSate(bool isShown) override;
    void SetTimeCountText(int count) override;
    void SetTimeCountScale(bool isOut) override;

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    void OpenOrShut(std::string_view clip, bool isOpen) const;

    Handle<Object> timeCount;
    Handle<Object> ballGameHint;

    Tween countPulse;
};

}  // namespace fc
