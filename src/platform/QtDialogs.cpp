/*
 * Shows the Dialogs calls as Qt's standard dialogs over parent_, which may be null. Every message
 * box goes through ShowBox as plain text, after AsShown has turned the system's line breaks into
 * "\n". Input prompts go through AsShown too.
 */
#include "platform/QtDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace fendrel {

namespace {

// A message box that shows its text as plain text, so a file name that looks like markup is shown as
// it is.
int ShowBox(QMessageBox::Icon icon, const QString& title, const QString& text,
            QMessageBox::StandardButtons buttons, QWidget* parent) {
    QMessageBox box(icon, title, QtDialogs::AsShown(text), buttons, parent);
    box.setTextFormat(Qt::PlainText);
    return box.exec();
}

}  // namespace

QString QtDialogs::AsShown(const QString& text) {
    // CR LF is replaced before a lone CR, else each CR LF would become two line breaks.
    return QString(text)
        .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
        .replace(QChar('\r'), QChar('\n'));
}

void QtDialogs::ShowMessage(const QString& text, const QString& title) {
    ShowBox(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
}

void QtDialogs::ShowWarning(const QString& text, const QString& title) {
    ShowBox(QMessageBox::Warning, title, text, QMessageBox::Ok, parent_);
}

bool QtDialogs::AskYesNo(const QString& text, const QString& title) {
    return ShowBox(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent_) ==
           QMessageBox::Yes;
}

QString QtDialogs::AskText(const QString& prompt, const QString& title, const QString& defaultText) {
    bool ok = false;
    QString text =
        QInputDialog::getText(parent_, title, AsShown(prompt), QLineEdit::Normal, defaultText, &ok);
    // Cancel yields an empty string even when text was typed, as Dialogs promises.
    return ok ? text : QString();
}

QStringList QtDialogs::PickFiles(const QString& title, const QStringList& filters) {
    // Qt takes the filters as one string separated by ";;"; the start folder is left empty.
    return QFileDialog::getOpenFileNames(parent_, title, QString(), filters.join(QStringLiteral(";;")));
}

QString QtDialogs::PickFolder(const QString& prompt, const QString& startFolder) {
    // ShowDirsOnly keeps files out of the chooser.
    return QFileDialog::getExistingDirectory(parent_, prompt, startFolder, QFileDialog::ShowDirsOnly);
}

}  // namespace fendrel
