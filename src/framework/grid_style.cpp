/*
 * Supplies the colours and the font that the grid's widgets paint with, so that they look alike.
 */
#include "grid_style.h"

#include <QFontDatabase>

namespace pcp::framework {

QColor colourFromBgr(int bgr)
{
    // For example, 0xFF8000 gives red 0, green 128 and blue 255; bits above the lowest 24 are
    // ignored.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

namespace gridStyle {

QColor content() { return Qt::white; }
QColor evenRow() { return colourFromBgr(15593713); }
QColor header() { return colourFromBgr(12377822); }
QColor footer() { return colourFromBgr(13160660); }
QColor selection() { return colourFromBgr(6956042); }
QColor groupByBox() { return colourFromBgr(10841658); }
QColor groupRow() { return QColor(228, 228, 220); }
QColor gridLine() { return QColor(208, 208, 200); }

QFont font()
{
    // Chosen once, on the first call, which must come after the application object exists because
    // the font database needs it.
    static const QFont chosen = [] {
        const QString family = QFontDatabase::hasFamily(QStringLiteral("Verdana")) ? QStringLiteral("Verdana")
                                                                                   : QFont().family();
        QFont font(family);
        font.setPointSize(8);
        return font;
    }();
    return chosen;
}

} // namespace gridStyle
} // namespace pcp::framework
