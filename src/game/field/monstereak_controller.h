/// Keeps the monsters in the field, gives them their weekly step, and remembers the best of them for the yearly award.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/field/monstereak.h"

namespace fc {

class Text;

class MonstereakController : public Component {
public:
    static inline Handle<MonstereakController> instance;

    /// In order of creation.
    static inline std::vector<Handle<Monstereak>> monsList;
    static Handle<Monstereak> Named(const std::string& name);

    /// Among the incursions that have ended since the scene loaded; the first to end sets all four.
    static inline std::optional<MonstereakInfo> mostSumInfo;
    static inline std::optional<MonstereakInfo> mostChrInfo;
    static inline std::optional<MonstereakInfo> mostKillTopInfo;
    static inline std::optional<MonstereakInfo> mostKillLowInfo;

    /// The seconds since the last weekly step.
    static inline float arriveTime = 0;
    /// The judges have marked the present making.
    static inline bool isMarked = false;
    /// No incursion has ended in this run of the program; the first earns a ratio point for sure.
    static inline bool isFisrtCreate = true;

    /// The template of one weekly bar.
    Handle<Object> histogram;

    /// Places the monster of a completed making. Its row takes the place of the making slot.
    Monstereak& CreateMonstereak(const MonstereakInfo& made);
    /// Removes the monster, its card and its row.
    static void DestroyMonstereak(Monstereak& monster);

    /// Brings back the saved monsters and, a moment later, the saved making.
    void SetAliveMonsters();
    /// Shows the research window once, so that it takes up running research, and fills the monster gallery.
    static void ResumeRes();
    static void ReadMonsPicFromSave();

    static void DoDamge();
    /// Offers the monster to each of the four records. A tie goes to the later monster.
    static void SetMostInfo(const Monstereak& monster);
    /// Copies what the yearly award compares: name, attributes, their sum and kills.
    static void SetMonstereakInfo(MonstereakInfo& info, const Monstereak& monster);
    /// Does nothing: the marks are drawn as the making completes.
    static void GiveMarks(const Monstereak&) {}

    /// Starts the three ambient beats of an incursion. They have no sounds yet.
    void SetIncursionSoundEffect();

    /// Colours a personality's name by its grade, given its row or its key. Without a controller the tables may not be
    /// in, and the colour stays.
    static void SetMspTextColor(Text& text, int idx);
    static void SetMspTextColor(Text& text, const std::string& msp);

    void DeclareFields(Fields& fields) override;

private:
    void OnCreate() override;

    static void SetMostSumInfo(const Monstereak& monster);
    static void SetMostChrInfo(const Monstereak& monster);
    static void SetMostKillTopInfo(const Monstereak& monster);
    static void SetMostKillLowInfo(const Monstereak& monster);

    Monstereak& NewMonster();
    Routine SetOnHatchMonster(MonstereakInfo saved);
};

}  // namespace fc
