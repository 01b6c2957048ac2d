#pragma once

#include "platform/Dialogs.h"

class QWidget;

namespace fendrel {

// The real dialogs: QMessageBox, QInputDialog and QFileDialog over the given parent window.
class QtDialogs : public Dialogs {
  public:
    explicit QtDialogs(QWidget* parent = nullptr) : parent_(parent) {}
    void SetParent(QWidget* parent) { parent_ = parent; }

    void ShowMessage(const QString& text, const QString& title) override;
    void ShowWarning(const QString& text, const QString& title) override;
    bool AskYesNo(const QString& text, const QString& title) override;
    QString AskText(const QString& prompt, const QString& title, const QString& defaultText) override;
    QStringList PickFiles(const QString& title, const QStringList& filters) override;
    QString PickFolder(const QString& prompt, const QString& startFolder) override;

    // The text as a dialog shows it: the line breaks of the system's texts (CR LF, or CR alone) become
    // line breaks that Qt's labels show.
    static QString AsShown(const QString& text);

  private:
    QWidget* parent_;
};

}  // namespace fendrel
