/// The four rival lords of the yearly award.
#pragma once

#include <map>

#include "prototype/core/records.h"
#include "prototype/core/singleton.h"

namespace fc::prototype {

struct NPC {
    std::string name;
    std::string monsterName;
    MonsterConf monsterConf;
};

class NPCManager : public AllScenesSingleton<NPCManager> {
public:
    /// The award is about to begin.
    void JoinYearReword() { CreateNPC(); }
    /// Rolls each lord a new monster. These become the only entries of the award.
    void CreateNPC();

    std::map<std::string, NPC> npcMap;
};

}  // namespace fc::prototype
