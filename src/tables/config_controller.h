/// The one door to the game's data and the player's progress. Its lookups and updates are static and come from one
/// class for each family of tables; as a component of the main scene it prepares and starts their loading.
#pragma once

#include "engine/scene/component.h"
#include "tables/families/award_tables.h"
#include "tables/families/battle_tables.h"
#include "tables/families/candidate_table.h"
#include "tables/families/demon_lord_table.h"
#include "tables/families/description_table.h"
#include "tables/families/encounter_tables.h"
#include "tables/families/event_tables.h"
#include "tables/families/inventory_tables.h"
#include "tables/families/journal_table.h"
#include "tables/families/judging_tables.h"
#include "tables/families/material_table.h"
#include "tables/families/monster_table.h"
#include "tables/families/personality_table.h"
#include "tables/families/player_table.h"
#include "tables/families/race_table.h"
#include "tables/families/size_table.h"
#include "tables/families/skill_book_table.h"
#include "tables/families/skill_tables.h"
#include "tables/families/staff_table.h"
#include "tables/families/summoner_name_tables.h"
#include "tables/families/workshop_tables.h"
#include "tables/families/zone_table.h"
#include "tables/lore/lore.h"
#include "tables/table_loader.h"
#include "tables/table_store.h"

namespace fc {

class ConfigController : public Component,
                         public TableStore,
                         public TableLoader,
                         public Lore,
                         public AwardTables,
                         public BattleTables,
                         public CandidateTable,
                         public DemonLordTable,
                         public DescriptionTable,
                         public EncounterTables,
                         public EventTables,
                         public InventoryTables,
                         public JournalTable,
                         public JudgingTables,
                         public MaterialTable,
                         public MonsterTable,
                         public PersonalityTable,
                         public PlayerTable,
                         public RaceTable,
                         public SizeTable,
                         public SkillBookTable,
                         public SkillTables,
                         public StaffTable,
                         public SummonerNameTables,
                         public WorkshopTables,
                         public ZoneTable {
public:
    static inline Handle<ConfigController> instance;

    /// The stored setting whose presence keeps a reset pending until the game has been restored.
    static constexpr const char* kResetMarker = "CanDoClear";

    /// Loads the tables and hands over to the host, all within the call.
    static void ConfigInit() { LoadTables(); }

    /// Tables are written as they change, so these two have nothing to do.
    static void InsertNewDataToTable(std::string_view /*tableRoot*/) {}
    static void UpdateDateInTable(std::string_view /*tableRoot*/) {}

private:
    /// Others read the lore as they are created.
    int StepOrder() const override { return -1; }
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace fc
