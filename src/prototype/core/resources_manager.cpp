/*
 * Paths are completed here and handed to the engine's resources. The Try calls report a miss by an
 * empty result, LoadSprite and LoadText also log it, and Instantiate expects its template to
 * exist.
 */
#include "prototype/core/resources_manager.h"

#include "engine/resources.h"
#include "prototype/core/debug_helper.h"

namespace fc::prototype {
namespace {

std::string InRoot(std::string_view path) { return fmt::format("prototype/{}", path); }

}  // namespace

Sprite ResourcesManager::TrySprite(std::string_view path) { return Resources::TrySprite(InRoot(path)); }

Template ResourcesManager::TryTemplate(std::string_view path) {
    // The check comes first because GetTemplate is meant for templates that exist.
    return Resources::HasTemplate(InRoot(path)) ? &Resources::GetTemplate(InRoot(path)) : nullptr;
}

Sprite ResourcesManager::LoadSprite(std::string_view fileName) {
    // The name "a" leads to "prototype/UI/CharacterImg/a".
    const Sprite sprite = TrySprite(fmt::format("UI/CharacterImg/{}", fileName));
    if (!sprite) DebugHelper::Log("文件不存在");
    return sprite;
}

std::string ResourcesManager::LoadText(std::string_view fileName) {
    const auto text = Resources::TryText(InRoot(fmt::format("Config/{}", fileName)));
    if (!text) DebugHelper::Log("文件不存在");
    // A missing text and an empty one look alike to the caller; only the log tells them apart.
    return text.value_or("");
}

Object& ResourcesManager::Instantiate(std::string_view path, Object& parent) {
    return Resources::GetTemplate(InRoot(path)).Clone(parent);
}

}  // namespace fc::prototype
