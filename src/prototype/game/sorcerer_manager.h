/// The staff: hired onto four seats, fired, and set to work or stopped together.
#pragma once

#include "prototype/game/sorcerer.h"

namespace fc::prototype {

class SorcererManager : public OneSceneSingleton<SorcererManager> {
public:
    static constexpr int kLimtNum = 4;

    /// Seats a member on the lowest free seat. Empty, with nothing changed, when the name is in use, the seats are
    /// taken or the row has no template.
    Handle<Sorcerer> CreateSorcererEx(const SorcererConf& conf);
    /// The older way, with no table row and no seat.
    Handle<Sorcerer> CreateSorcerer(const std::string& name, VocationID vocation);
    void FireTheSorcerer(std::string_view name);
    /// Strikes the member off the staff, and leaves its figure where it is.
    void RemoveSorcererInList(std::string_view name);
    void GetLittleAndHeadImg(int portraitKey, Sprite picture) { littleImg[portraitKey] = picture; }
    /// Does nothing: a member's abilities come with its table row, whatever its vocation.
    void InitAttributeByVocation(Sorcerer& /*sorcerer*/, VocationID /*vocationID*/) {}

    /// In hiring order.
    const std::vector<Handle<Sorcerer>>& Staff();
    int Count() { return static_cast<int>(Staff().size()); }
    Handle<Sorcerer> TryGetSorcerer(std::string_view name);
    /// The same, but an unknown name is logged.
    Handle<Sorcerer> GetSorcerer(std::string_view name);
    /// The first or the second skill of the member hired last.
    std::string DrawOneSkill(int num);

    // These light and put out the fire of the super state.
    static void GetSurperState(const Sorcerer& member);
    static void GiveSurperState(const Sorcerer& member);

    void AllManGiveSurperState();
    void AllManStopMakeContributtions();
    void AllManResumeMakeContributtions();

    /// The small portraits, by the members' portrait keys.
    std::map<int, Sprite> littleImg;

private:
    bool IsNameTaken(std::string_view name);
    Handle<Object> FreeSeat();
    void ForEachMember(void (Sorcerer::*operation)());

    std::vector<Handle<Sorcerer>> sorcererList;
    Handle<Object> parentObj;
    int nextPortraitKey = 0;
};

}  // namespace fc::prototype
