/*
 * Fetches numbered sprites and templates in coroutines that wait a frame before each fetch and
 * append what they find to the lists. The template routine also waits for the staff table, because
 * its last step creates a sorcerer from the first row.
 */
#include "prototype/core/assert_manager.h"

#include "prototype/core/data_manager.h"
#include "prototype/core/debug_helper.h"
#include "prototype/game/sorcerer_manager.h"

namespace fc::prototype {

void AssertManager::LoadSorcererSprite() { StartRoutine(FetchSprites("Sprites/巫师", 0, kSorcererNum, &sprites)); }

void AssertManager::LoadSorcererTemplates(int count) { StartRoutine(FetchTemplates(count)); }

void AssertManager::LoadMonsterHeadSprite(const std::string& type, int count) {
    if (type == "Dragon") StartRoutine(FetchSprites("Sprites/MonsterHead/" + type + "/", 1, count, &drHead));
}

// The prefix is taken by value because the coroutine outlives the caller's temporary string. The
// list is only pointed to, so it has to outlive the routine.
Routine AssertManager::FetchSprites(std::string prefix, int first, int count, std::vector<Sprite>* list) {
    for (int number = first; number < first + count; ++number) {
        co_await NextFrame();
        if (const Sprite sprite = ResourcesManager::TrySprite(prefix + std::to_string(number))) list->push_back(sprite);
    }
}

Routine AssertManager::FetchTemplates(int count) {
    constexpr std::string_view kFolder = "Prisoner";
    DebugHelper::Log("===LoadSorcererStart==={}", kFolder);
    for (int number = 1; number <= count; ++number) {
        // The zero is fixed text, not padding: 3 gives "Prisoner/prisoner03" and 10 gives
        // "Prisoner/prisoner010".
        const std::string path = fmt::format("{}/prisoner0{}", kFolder, number);
        DebugHelper::LogError("===LoadSorcererStart url==={}", path);
        co_await NextFrame();
        if (const Template figure = ResourcesManager::TryTemplate(path)) {
            DebugHelper::LogError("===LoadSorcererStart here===");
            sorcerers.push_back(figure);
        } else {
            DebugHelper::LogError("加载出错:{}", path);
        }
    }

    while (DataManager::Instance().IsLoadingSorcerers()) co_await NextFrame();
    // An empty table yields null here, and then nobody is created.
    if (const SorcererConf* starter = EntryAt(DataManager::Instance().sorcererData, 0)) {
        SorcererManager::Instance().CreateSorcererEx(*starter);
    }
}

}  // namespace fc::prototype
