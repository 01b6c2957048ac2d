/*
 * Builds the window's services, parents the dialogs to the window, loads the form, then centers
 * and shows it until the event loop ends.
 */
#include <QApplication>

#include "app/Form1.h"
#include "app/SettingsStore.h"
#include "platform/QtDialogs.h"
#include "platform/QtShell.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    fendrel::SettingsStore store;
    fendrel::QtDialogs dialogs;
    fendrel::QtShell shell;
    fendrel::Form1 window(store, dialogs, shell, QCoreApplication::applicationDirPath());
    dialogs.SetParent(&window);
    window.Form_Load();
    window.CenterOnScreen();
    window.show();
    return app.exec();
}
