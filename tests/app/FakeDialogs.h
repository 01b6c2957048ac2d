#pragma once

#include <QString>
#include <QStringList>

#include "platform/Dialogs.h"

// Answers every dialog from prepared values and records what was shown, in order.
class FakeDialogs : public fendrel::Dialogs {
  public:
    struct Shown {
        QString kind;  // "message", "warning", "question", "text", "files" or "folder"
        QString text;
        QString title;
    };

    QList<Shown> shown;
    bool yesNoAnswer = false;
    QString textAnswer;
    QStringList filesAnswer;
    QString folderAnswer;
    QStringList folderStarts;  // the start folder of every folder chooser shown
    QStringList textDefaults;  // the default answer of every input box shown
    QStringList fileFilters;   // the filters of the last file-open dialog shown

    // The texts of the dialogs of one kind, in the order shown.
    QStringList ShownTexts(const QString& kind) const {
        QStringList texts;
        for (const Shown& dialog : shown)
            if (dialog.kind == kind) texts.append(dialog.text);
        return texts;
    }

    void ShowMessage(const QString& text, const QString& title) override {
        shown.append({"message", text, title});
    }
    void ShowWarning(const QString& text, const QString& title) override {
        shown.append({"warning", text, title});
    }
    bool AskYesNo(const QString& text, const QString& title) override {
        shown.append({"question", text, title});
        return yesNoAnswer;
    }
    QString AskText(const QString& prompt, const QString& title, const QString& defaultText) override {
        shown.append({"text", prompt, title});
        textDefaults.append(defaultText);
        return textAnswer;
    }
    QStringList PickFiles(const QString& title, const QStringList& filters) override {
        shown.append({"files", QString(), title});
        fileFilters = filters;
        return filesAnswer;
    }
    QString PickFolder(const QString& prompt, const QString& startFolder) override {
        shown.append({"folder", prompt, QString()});
        folderStarts.append(startFolder);
        return folderAnswer;
    }
};
