/*
 * Opens the web site on about one start in a hundred, using a draw that a caller can replace.
 */
#include "app/WebSite.h"

#include <QRandomGenerator>
#include <QTime>
#include <QUrl>

#include "platform/Shell.h"

namespace fendrel {

namespace {
constexpr int kLuckyNumber = 7;
}

double TimeSeededDraw() {
    // Seeded from the milliseconds since midnight.
    QRandomGenerator generator(static_cast<quint32>(QTime::currentTime().msecsSinceStartOfDay()));
    return generator.generateDouble();
}

void MaybeOpenWebSite(Shell& shell, const RandomDraw& draw) {
    // A draw of 0.0612 gives 6 + 1 = 7, the only n that opens the site.
    const int n = static_cast<int>(draw() * 100) + 1;
    if (n == kLuckyNumber) shell.OpenUrl(QUrl(QString::fromLatin1(kWebSiteAddress)));
}

}  // namespace fendrel
