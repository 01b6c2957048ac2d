#include "app/AppIcon.h"

#include <QPainter>
#include <QPixmap>

namespace fendrel {

namespace {

QPixmap PaintIcon(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal unit = size / 16.0;
    // A white sheet with a dark outline ...
    painter.setPen(QPen(QColor(40, 60, 90), unit));
    painter.setBrush(Qt::white);
    painter.drawRect(QRectF(2.5 * unit, 1.5 * unit, 11 * unit, 13 * unit));
    // ... with lines of text ...
    painter.setPen(QPen(QColor(120, 130, 150), unit));
    for (int line = 0; line < 4; ++line) {
        const qreal y = (3.5 + line * 1.5) * unit;
        painter.drawLine(QPointF(4.5 * unit, y), QPointF(11.5 * unit, y));
    }
    // ... cut by a red dashed line into pieces.
    QPen cut(QColor(200, 40, 40), unit);
    cut.setStyle(Qt::DashLine);
    painter.setPen(cut);
    painter.drawLine(QPointF(0.5 * unit, 10 * unit), QPointF(15.5 * unit, 10 * unit));
    return pixmap;
}

}  // namespace

QIcon AppIcon() {
    QIcon icon;
    for (int size : {16, 32, 48}) icon.addPixmap(PaintIcon(size));
    return icon;
}

}  // namespace fendrel
