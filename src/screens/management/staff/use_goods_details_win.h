/// The small window over the training window in which the player picks how many of one stack to use.
#pragma once

#include "engine/scene/component.h"
#include "tables/records.h"

namespace fc {

class BagRow;
class SkillBookItems;
class Slider;
class SummItem;

class UseGoodsDetailsWin : public Component {
public:
    static UseGoodsDetailsWin& Open();

    void InitMsummItem(SummItem& row);
    /// Describes the book and picks one more of it; the window's buttons leave such a row alone.
    void InitSkillBookItem(SkillBookItems& row);

private:
    void OnCreate() override;

    void Describe(const BagRow& row, const std::string& effect) const;
    void OnAdd() const;
    void OnReduce() const;
    void OnSlider(float value) const;
    void SetCount(int count) const;
    void Close();
    Slider& NumSlider() const;

    Handle<SummItem> item;
    /// A copy, since a use rebuilds the rows before the ability is unmarked.
    MaterialInfo material;
};

}  // namespace fc
