/*
 * Builds the texts for a duel and for both outcomes of an escape. The story of a duel is picked
 * from a table by the two moves, translated, and then filled with names. The functions keep no
 * state and do not decide who wins; the caller settles that by BeatenBy, and the table has to
 * agree with it.
 */
#include "screens/main/incursion/duel.h"

#include <fmt/format.h>

#include "framework/tr.h"

namespace fc {
namespace {

/// By the monster's move and then the hero's. M and H are their names, m and h the names of their moves.
constexpr const char* kNarrations[kMoves.size()][kMoves.size()] = {
    {
        TrSource("{H}准备使用{h}等待{M}先手攻击，{M}也准备使用{m}进行反制。"
                 "双方都在暗自戒备，等待对方先手后进行反制，大家尴尬的站了很久之后，勇者肚子有点饿，撤退了。"),
        TrSource("{H}使用{h}试图近身突袭{M}，却被{M}的{m}反制了。{M}轻松击败了勇者。"),
        TrSource(
            "{M}准备使用{m}进行控制，但被{H}蓄力的{h}远距离击中。硬吃了一记光波的{M}只能勉力脱离战场，但已身负重伤"),
    },
    {
        TrSource("{M}{m}试图近身突袭{H}，却被{H}{h}反制了。{M}只能勉力脱离战场，但身负重伤。"),
        TrSource("狭路相逢勇者胜！{H}率先使用{h}冲了上来，{M}也使用{m}迎战。"
                 "双方近身缠斗许久，谁也奈何不了谁，就战了个平手，各自撤退了。"),
        TrSource("{H}正在为{h}蓄力，见到这一幕{M}立即使用{m}近身突袭。{M}轻松击败了勇者。"),
    },
    {
        TrSource("{H}预谋使用{h}进行控制，但被{M}蓄力的{m}远距离击破。{M}轻松击败了勇者。"),
        TrSource("{M}正在为{m}蓄力，见到这一幕{H}立刻使用{h}近身突袭。{M}只能打断蓄力脱离战场，但已身负重伤"),
        TrSource("{H}先手蓄起{h}，与此同时{M}也使用{m}迎战。"
                 "两道光波先后发射，强烈的能量在中间交汇随后爆炸，待到烟雾散尽，才发现勇者已经先行撤退了。"),
    },
};

std::string Bold(const std::string& text) { return "<b>" + text + "</b>"; }

std::string FeintOf(const Duellist& monster) {
    return Tr("被伏击的") + monster.name + Tr("见势不妙，大喊一声看飞碟，试图逃跑。");
}

}  // namespace

std::string NarrateDuel(const Duellist& monster, const Duellist& hero) {
    // Rows and columns follow the order of Move. A monster's rock against a hero's scissors is row
    // 0, column 1, where the monster wins.
    const std::string story = Tr(kNarrations[static_cast<int>(monster.move)][static_cast<int>(hero.move)]);
    // The text is known only at run time, hence fmt::runtime. Arguments are matched by name, so a
    // translation may reorder M, H, m and h, but fmt throws on a name not given here.
    return fmt::format(fmt::runtime(story), fmt::arg("M", Bold(monster.name)), fmt::arg("H", Bold(hero.name)),
                       fmt::arg("m", monster.NameOf(monster.move)), fmt::arg("h", hero.NameOf(hero.move)));
}

std::string NarrateEscape(const Duellist& monster, const Duellist& hero) {
    return FeintOf(monster) + hero.name + Tr("闻言好奇的向后看去，趁着勇者分心") + monster.name + Tr("成功的逃跑了。");
}

// The hero strikes with the scissors here, whatever move was drawn for the duel.
std::string NarrateFailedEscape(const Duellist& monster, const Duellist& hero, const std::string& race) {
    return FeintOf(monster) + Tr("谁知道") + hero.name + Tr("根本听不懂") + race + Tr("语言，直接使用") +
           hero.NameOf(Move::Scissors) + Tr("将一心逃跑的") + monster.name + Tr("斩杀。");
}

}  // namespace fc
