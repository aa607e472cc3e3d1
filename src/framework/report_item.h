#pragma once

#include <QFont>
#include <QImage>
#include <QRectF>
#include <QString>

namespace pcp::framework {

// Report geometry is kept in units of 1/96 inch, the screen pixels report
// pages and grid column widths are designed in.
constexpr double reportUnitsPerMm = 96.0 / 25.4;

// The font of report texts unless an item sets its own.
QFont defaultReportFont();

// One thing a band prints, placed within its band.
struct ReportItem {
    enum class Kind {
        Text,        // `text` as written
        FieldText,   // the field's value, in `displayFormat` or else the field's own
        Image,       // `image`
        FieldImage,  // an image stored in the field (bytes of a PNG, JPEG, ...)
        PageNumber,
        PageCount,
        PrintDateTime, // in `displayFormat`, "dd/MM/yyyy hh:mm:ss" when empty
        Sum,         // of the field over the rows of the band's group (or the report)
        Count,       // rows of the band's group (or the report)
        CheckBox,    // ticked when the field holds a non-zero value
        Line,        // from the top-left to the bottom-right corner of `rect`
        Box,
    };

    Kind kind = Kind::Text;
    QString name;
    QRectF rect;
    QString text;
    QString field;
    QString displayFormat;
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
    QFont font = defaultReportFont();
    // Long texts wrap inside the item's width and the band grows to hold them.
    bool wordWrap = false;
    QImage image;

    static ReportItem label(const QString& name, const QRectF& rect, const QString& text);
    static ReportItem fieldText(const QString& name, const QRectF& rect, const QString& field);
    static ReportItem picture(const QString& name, const QRectF& rect, const QImage& image = {});
    static ReportItem fieldPicture(const QString& name, const QRectF& rect, const QString& field);
    static ReportItem system(Kind kind, const QString& name, const QRectF& rect);
    static ReportItem sum(const QString& name, const QRectF& rect, const QString& field, const QString& displayFormat);
    static ReportItem count(const QString& name, const QRectF& rect);
    static ReportItem checkBox(const QString& name, const QRectF& rect, const QString& field);
    static ReportItem line(const QRectF& rect);
    static ReportItem box(const QRectF& rect);
};

} // namespace pcp::framework
