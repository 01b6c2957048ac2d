#include "filelist/RemoveDoubleBackslashes.h"

#include "engine/Paths.h"

namespace fendrel {

QString RemoveDoubleBackslashes(const QString& path) {
    const QChar separator = QChar::fromLatin1(kFolderSeparator);
    const QString doubled(2, separator);
    if (!path.startsWith(separator)) return QString(path).replace(doubled, QString(separator));
    qsizetype k = 1;
    while (k < path.size() && path[k] == separator) ++k;
    return doubled + path.mid(k).replace(doubled, QString(separator));
}

}  // namespace fendrel
