#pragma once

#include <QList>
#include <QUrl>

#include "platform/Shell.h"

// Records the addresses it is asked to open instead of starting a browser or file manager.
class FakeShell : public fendrel::Shell {
  public:
    QList<QUrl> opened;
    void OpenUrl(const QUrl& url) override { opened.append(url); }
};
