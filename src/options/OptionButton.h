#pragma once

#include <QRadioButton>

namespace fendrel {

// An option button of a group that may hold no choice: a click chooses it, but a click on the chosen
// option leaves it chosen (only code un-chooses an option).
class OptionButton : public QRadioButton {
    Q_OBJECT

  public:
    OptionButton(const QString& caption, QWidget* parent);

  protected:
    void nextCheckState() override;
};

}  // namespace fendrel
