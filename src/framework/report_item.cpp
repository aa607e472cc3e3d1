/*
 * Builds report items ready to be added to a band. Each factory goes through `make`, which sets
 * kind, name and rectangle on an otherwise default item, and then fills in only what that kind
 * needs. Nothing is read from a dataset here: field names are resolved when the report is
 * rendered.
 */
#include "report_item.h"

namespace pcp::framework {

QFont defaultReportFont()
{
    return QFont(QStringLiteral("Arial"), 8);
}

namespace {

ReportItem make(ReportItem::Kind kind, const QString& name, const QRectF& rect)
{
    // Starting from a default item keeps the left alignment, default font and no wrapping unless a
    // factory or the caller changes them.
    ReportItem item;
    item.kind = kind;
    item.name = name;
    item.rect = rect;
    return item;
}

} // namespace

ReportItem ReportItem::label(const QString& name, const QRectF& rect, const QString& text)
{
    ReportItem item = make(Kind::Text, name, rect);
    item.text = text;
    return item;
}

ReportItem ReportItem::fieldText(const QString& name, const QRectF& rect, const QString& field)
{
    ReportItem item = make(Kind::FieldText, name, rect);
    item.field = field;
    return item;
}

ReportItem ReportItem::picture(const QString& name, const QRectF& rect, const QImage& image)
{
    // The image may be null; the renderer then prints nothing for the item.
    ReportItem item = make(Kind::Image, name, rect);
    item.image = image;
    return item;
}

ReportItem ReportItem::fieldPicture(const QString& name, const QRectF& rect, const QString& field)
{
    ReportItem item = make(Kind::FieldImage, name, rect);
    item.field = field;
    return item;
}

ReportItem ReportItem::system(Kind kind, const QString& name, const QRectF& rect)
{
    // Meant for kinds that need neither text nor field, such as the page number; the kind is not
    // checked.
    return make(kind, name, rect);
}

ReportItem ReportItem::sum(const QString& name, const QRectF& rect, const QString& field, const QString& displayFormat)
{
    ReportItem item = make(Kind::Sum, name, rect);
    // The case of the field name does not matter, as the renderer upper-cases it for its totals.
    item.field = field;
    item.displayFormat = displayFormat;
    item.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return item;
}

ReportItem ReportItem::count(const QString& name, const QRectF& rect)
{
    ReportItem item = make(Kind::Count, name, rect);
    item.alignment = Qt::AlignRight | Qt::AlignVCenter;
    return item;
}

ReportItem ReportItem::checkBox(const QString& name, const QRectF& rect, const QString& field)
{
    ReportItem item = make(Kind::CheckBox, name, rect);
    item.field = field;
    return item;
}

ReportItem ReportItem::line(const QRectF& rect)
{
    // Lines and boxes have no name, so a band cannot tell them apart by name.
    return make(Kind::Line, QString(), rect);
}

ReportItem ReportItem::box(const QRectF& rect)
{
    return make(Kind::Box, QString(), rect);
}

} // namespace pcp::framework
