/*
 * Fills a character's animation frames, hands its animation to AnimationManager, looks up staff
 * pictures and templates by position, and builds the object that Spawn puts a character on.
 */
#include "prototype/game/vzr_character.h"

#include "engine/graphics/graphic.h"
#include "prototype/core/animation_manager.h"
#include "prototype/core/assert_manager.h"
#include "prototype/core/data_manager.h"

namespace fc::prototype {

void VZRCharacter::SetSprites(std::string_view baseName) {
    constexpr int kFrames = 16;
    // The old frames go first, so a second call replaces the set instead of adding to it. A base
    // name "imp" asks for imp_0 to imp_15.
    sprites.clear();
    for (int i = 0; i < kFrames; ++i) sprites.push_back(SetAppearanceImg(fmt::format("{}_{}", baseName, i)));
}

void VZRCharacter::PlayAnimation() { AnimationManager::Instance().PlayAni(*this); }

void VZRCharacter::StopAnimation() { AnimationManager::Instance().StopAni(*this); }

Sprite VZRCharacter::GetAppearanceSprite(const std::string& pictureName, const std::string& path) {
    return ResourcesManager::Instance().GetResource<Sprite>(pictureName, path);
}

Sprite VZRCharacter::LoadAndSetSprite(int imgIdx) {
    const Sprite* found = EntryAt(AssertManager::Instance().sprites, imgIdx);
    return found ? *found : Sprite();
}

Template VZRCharacter::LoadObj(int imgIdx) {
    const Template* found = EntryAt(AssertManager::Instance().sorcerers, imgIdx);
    return found ? *found : nullptr;
}

Object& VZRCharacter::NewFigure(const std::string& name, std::string_view parentTag) {
    Object& figure = Object::Create(name, Scene::FindByTag(parentTag).Get());
    // The renderer is there before Spawn adds the character, whose name is set only after that.
    figure.Add<SpriteRenderer>();
    return figure;
}

}  // namespace fc::prototype
