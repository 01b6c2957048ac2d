#include "options/OptionButton.h"

namespace fendrel {

OptionButton::OptionButton(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {
    // The group decides which options un-choose each other.
    setAutoExclusive(false);
}

void OptionButton::nextCheckState() {
    if (!isChecked()) setChecked(true);
}

}  // namespace fendrel
