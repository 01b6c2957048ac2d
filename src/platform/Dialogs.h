#pragma once

#include <QString>
#include <QStringList>

namespace fendrel {

// Every modal dialog the window shows goes through here, so tests can answer them.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    // A notice with an OK button and no icon.
    virtual void ShowMessage(const QString& text, const QString& title) = 0;
    // A notice with an OK button and the warning icon (the "Application Error" box).
    virtual void ShowWarning(const QString& text, const QString& title) = 0;
    // A question with Yes and No buttons and no icon; true for Yes.
    virtual bool AskYesNo(const QString& text, const QString& title) = 0;
    // An input box; the empty text when cancelled.
    virtual QString AskText(const QString& prompt, const QString& title, const QString& defaultText) = 0;
    // A file-open dialog with multiple selection; the chosen paths in the dialog's order, none when
    // cancelled. Filters in Qt's form, e.g. "CSV Files (*.csv)".
    virtual QStringList PickFiles(const QString& title, const QStringList& filters) = 0;
    // A folder chooser that opens at startFolder and shows the prompt; the empty text when cancelled.
    virtual QString PickFolder(const QString& prompt, const QString& startFolder) = 0;
};

}  // namespace fendrel
