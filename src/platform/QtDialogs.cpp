#include "platform/QtDialogs.h"

#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace fendrel {

void QtDialogs::ShowMessage(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent_);
    box.exec();
}

void QtDialogs::ShowWarning(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogs::AskYesNo(const QString& text, const QString& title) {
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Yes | QMessageBox::No, parent_);
    return box.exec() == QMessageBox::Yes;
}

QString QtDialogs::AskText(const QString& prompt, const QString& title, const QString& defaultText) {
    bool ok = false;
    QString text = QInputDialog::getText(parent_, title, prompt, QLineEdit::Normal, defaultText, &ok);
    return ok ? text : QString();
}

QStringList QtDialogs::PickFiles(const QString& title, const QStringList& filters) {
    return QFileDialog::getOpenFileNames(parent_, title, QString(), filters.join(QStringLiteral(";;")));
}

QString QtDialogs::PickFolder(const QString& prompt, const QString& startFolder) {
    return QFileDialog::getExistingDirectory(parent_, prompt, startFolder, QFileDialog::ShowDirsOnly);
}

}  // namespace fendrel
