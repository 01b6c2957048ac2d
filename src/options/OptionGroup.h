#pragma once

#include <QButtonGroup>
#include <QList>
#include <QObject>

class QAbstractButton;

namespace fendrel {

class OptionButton;

// Option buttons of which at most one is chosen, where the group may also hold no choice at all.
// Choosing an option un-chooses the others of the group; un-choosing one changes nothing else.
class OptionGroup : public QObject {
    Q_OBJECT

  public:
    explicit OptionGroup(QObject* parent = nullptr);

    void Add(OptionButton* option);
    const QList<OptionButton*>& Options() const { return options_; }

    // Chooses the option as a click does; Chosen is emitted also when it was chosen already.
    void Choose(OptionButton* option);
    // Sets the option's state: true chooses it (and emits Chosen when it was not chosen before);
    // false un-chooses it and leaves the others as they are.
    void SetState(OptionButton* option, bool chosen);
    // The chosen option, or nullptr when none is.
    OptionButton* ChosenOption() const;

  signals:
    // An option has become chosen; the others are un-chosen already.
    void Chosen(fendrel::OptionButton* option);

  private:
    void OnToggled(QAbstractButton* button, bool checked);

    QButtonGroup buttons_;
    QList<OptionButton*> options_;
};

}  // namespace fendrel
