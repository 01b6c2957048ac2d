/*
 * Keeps at most one option chosen while also allowing none. The Qt button group stays
 * non-exclusive, and each toggle to checked reaches OnToggled, which un-checks the other options
 * and emits Chosen. Options must come in through Add, because OnToggled walks options_ while the
 * toggles come from buttons_.
 */
#include "options/OptionGroup.h"

#include "options/OptionButton.h"

namespace fendrel {

OptionGroup::OptionGroup(QObject* parent) : QObject(parent) {
    // Exclusive groups cannot hold no choice, so the group un-chooses the others itself.
    buttons_.setExclusive(false);
    connect(&buttons_, &QButtonGroup::buttonToggled, this, &OptionGroup::OnToggled);
}

void OptionGroup::Add(OptionButton* option) {
    buttons_.addButton(option);
    options_.append(option);
}

// An option that is not yet chosen goes through setChecked, so that OnToggled un-chooses the
// others and emits Chosen once.
void OptionGroup::Choose(OptionButton* option) {
    if (option->isChecked()) {
        emit Chosen(option);
    } else {
        option->setChecked(true);
    }
}

void OptionGroup::SetState(OptionButton* option, bool chosen) { option->setChecked(chosen); }

OptionButton* OptionGroup::ChosenOption() const {
    for (OptionButton* option : options_) {
        if (option->isChecked()) return option;
    }
    return nullptr;
}

void OptionGroup::OnToggled(QAbstractButton* button, bool checked) {
    if (!checked) return;
    for (OptionButton* other : options_) {
        // Each of these un-checks re-enters OnToggled with checked false and returns at once.
        if (other != button) other->setChecked(false);
    }
    emit Chosen(static_cast<OptionButton*>(button));
}

}  // namespace fendrel
