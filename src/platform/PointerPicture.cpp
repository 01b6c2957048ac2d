#include "platform/PointerPicture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <QPoint>

#include "engine/StepFailure.h"

namespace fendrel {

namespace {

// The file header of an icon or pointer file: reserved (2 bytes), type (2: 1 icon, 2 pointer),
// count (2), then the first picture's entry whose bytes 4 to 7 hold a pointer's hot spot.
constexpr int kHeaderSize = 6 + 16;
constexpr int kPointerType = 2;

quint16 ReadWord(const QByteArray& bytes, int at) {
    return static_cast<quint16>(static_cast<quint8>(bytes[at]) | (static_cast<quint8>(bytes[at + 1]) << 8));
}

// The hot spot that a pointer file gives, or the picture's centre for an icon.
QPoint HotSpot(const QString& path, const QSize& size) {
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray header = file.read(kHeaderSize);
        if (header.size() == kHeaderSize && ReadWord(header, 2) == kPointerType) {
            return QPoint(ReadWord(header, 10), ReadWord(header, 12));
        }
    }
    return QPoint(size.width() / 2, size.height() / 2);
}

}  // namespace

QCursor LoadPointerPicture(const QString& path) {
    QImageReader reader(path);
    // The icon reader handles .cur files, which it does not tell apart by their content alone.
    if (path.endsWith(QStringLiteral(".cur"), Qt::CaseInsensitive)) reader.setFormat("cur");
    const QImage image = reader.read();
    if (image.isNull()) throw StepFailure("Invalid picture");
    const QPoint hotSpot = HotSpot(path, image.size());
    return QCursor(QPixmap::fromImage(image), hotSpot.x(), hotSpot.y());
}

}  // namespace fendrel
