#include "filelist/RemoveDoubleBackslashes.h"

#include "engine/Paths.h"

namespace fendrel {

namespace {

// Where two leading separators name a network share they are kept; on POSIX a leading run of
// separators means the root and nothing more, so it becomes one.
#ifdef _WIN32
const QString kLeadingRun(2, QChar::fromLatin1(kFolderSeparator));
#else
const QString kLeadingRun(1, QChar::fromLatin1(kFolderSeparator));
#endif

}  // namespace

QString RemoveDoubleBackslashes(const QString& path) {
    const QChar separator = QChar::fromLatin1(kFolderSeparator);
    const QString doubled(2, separator);
    if (!path.startsWith(separator)) return QString(path).replace(doubled, QString(separator));
    qsizetype k = 1;
    while (k < path.size() && path[k] == separator) ++k;
    return kLeadingRun + path.mid(k).replace(doubled, QString(separator));
}

}  // namespace fendrel
