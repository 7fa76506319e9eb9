/*
 * Turns a monster's attributes into a flat list and back. ToList and FromList must agree on the
 * order of the eleven entries: three texts, six numbers as texts, the target, and the picture
 * index as an int.
 */
#include "prototype/game/monster_attributes.h"

#include "engine/base/strings.h"

namespace fc::prototype {

NotifyList MonsterAttributes::ToList() const {
    NotifyList list{race, size, disposition};
    for (const int value : values) list.emplace_back(std::to_string(value));
    list.emplace_back(target);
    list.emplace_back(imgIdx);
    return list;
}

MonsterAttributes MonsterAttributes::FromList(const NotifyList& list) {
    size_t position = 0;
    const auto nextText = [&] { return std::get<std::string>(list.at(position++)); };

    // The braces guarantee evaluation from left to right, which the advancing position needs; a
    // call in parentheses would not. An unreadable number below becomes 0, whereas a missing entry
    // or one of the wrong type throws.
    MonsterAttributes monster{nextText(), nextText(), nextText()};
    for (int& value : monster.values) value = ParseInt(nextText()).value_or(0);
    monster.target = nextText();
    monster.imgIdx = std::get<int>(list.at(position));
    return monster;
}

std::string MonsterAttributes::PictureName() const {
    static const std::map<std::string, std::string> kWords = {
        {"海王类", "海王"}, {"龙类", "龙"},     {"野兽种", "野兽"}, {"娜迦族", "娜迦"},
        {"昆虫种", "昆虫"}, {"不死族", "不死"}, {"鸟人族", "鸟人"}};
    const auto word = kWords.find(race);
    // A race without an entry falls back to the general word, so index 2 gives "怪物2".
    return (word == kWords.end() ? "怪物" : word->second) + std::to_string(imgIdx);
}

}  // namespace fc::prototype
