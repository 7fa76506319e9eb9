#include "screens/main/plan/option_panel.h"

#include "engine/scene/fields.h"
#include "engine/widgets/button.h"

namespace fc {

void OptionPanel::DeclareFields(Fields& fields) {
    fields("btnTemplate", btnTemplate);
    fields("vacancy", vacancy);
    fields("btnContent", btnContent);
}

void OptionPanel::Refresh() {
    if (!IsRunning()) return;
    btnContent->DestroyChildren();
    int vacancies = 0;
    for (int row = 1; row <= RowCount(); ++row) {
        if (IsOffered(row)) {
            AddButton(row);
        } else {
            ++vacancies;
        }
    }
    while (vacancy && vacancies-- > 0) vacancy->Clone(*btnContent);
    MarkChosen(chosenRow);
}

void OptionPanel::AddButton(int row) {
    Object& button = btnTemplate->Clone(*btnContent);
    button.name = ButtonName(row);
    Describe(row, button);
    button.Get<Button>().onClick.Add(*this, [this, row] {
        MarkChosen(row);
        Choose(row);
    });
    if (!firstOption) firstOption = button;
}

void OptionPanel::MarkChosen(int row) {
    chosenRow = row;
    if (chosenMark) chosenMark->Hide();
    chosenMark = btnContent->TryFind(ButtonName(row) + "/Chosen");
    if (chosenMark) chosenMark->Show();
}

std::string OptionPanel::ButtonName(int row) const { return btnTemplate->name + std::to_string(row); }

}  // namespace fc
