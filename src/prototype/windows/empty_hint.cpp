/*
 * Decides anew in each late frame whether the children show, going by the text if one is set and
 * by the list otherwise.
 */
#include "prototype/windows/empty_hint.h"

#include "engine/scene/fields.h"
#include "engine/widgets/text.h"

namespace fc::prototype {

void EmptyHint::DeclareFields(Fields& fields) {
    fields("text", text);
    fields("list", list);
    fields("enoughRows", enoughRows);
}

void EmptyHint::OnLateFrame() {
    const bool isEmpty = text ? text->Value().empty() : list->ChildCount() < enoughRows;
    for (const auto& child : Self().Children()) child->SetActive(isEmpty);
}

}  // namespace fc::prototype
