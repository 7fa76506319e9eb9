/// Fetches the staff's pictures and templates at boot, one a frame, and then seats the first staff member.
#pragma once

#include "prototype/core/resources_manager.h"

namespace fc::prototype {

class AssertManager : public AllScenesSingleton<AssertManager> {
public:
    static constexpr int kSorcererNum = 4;

    void LoadSorcererSprite();
    void LoadSorcererTemplates(int count);
    /// Only the heads of the type "Dragon" are kept.
    void LoadMonsterHeadSprite(const std::string& type, int count);

    // In fetch order; what could not be fetched leaves no gap.
    std::vector<Sprite> sprites;
    std::vector<Template> sorcerers;
    std::vector<Sprite> drHead;

private:
    Routine FetchSprites(std::string prefix, int first, int count, std::vector<Sprite>* list);
    Routine FetchTemplates(int count);
};

}  // namespace fc::prototype
