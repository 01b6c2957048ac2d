#include "app/ApplicationTitle.h"

namespace fendrel {

namespace {

constexpr int kMaxTitleLength = 40;

QString& Title() {
    static QString title = QString::fromLatin1(kProductName);
    return title;
}

}  // namespace

QString ApplicationTitle() { return Title(); }

void SetApplicationTitle() { Title() = ApplicationTitleFor(QString::fromLatin1(kProductName)); }

QString ApplicationTitleFor(const QString& productName) {
    QString title = productName;
    do {
        const qsizetype blank = title.lastIndexOf(QLatin1Char(' '));
        // A one-word name has nowhere to cut; it is the title as it stands.
        if (blank < 0) break;
        title.truncate(blank);
    } while (title.size() > kMaxTitleLength);
    return title;
}

}  // namespace fendrel
