/*
 * Loads the label layout a company has configured and turns rows of data into label lines.
 * ofCompany reads the layout first and its fields after, in the order lines relies on to tell
 * records apart. The caller gets dataQuery to run and hands its result to lines, which matches
 * fields to columns by name and leaves the text of each field to labelFieldText.
 */
#include "label_layout.h"

#include "db/result.h"
#include "db/scratch_query.h"

namespace pcp::order {

std::optional<LabelLayout> LabelLayout::ofCompany(db::Session& session, const QVariant& company,
                                                  QVariant& configuredId)
{
    // The left join keeps the company's row when the layout it names does not exist, so
    // configuredId is still reported and the caller can tell that from a company with no layout at
    // all.
    const db::Result chosen = db::scratchQuery(
        session,
        QStringLiteral("select /*PRG# 7174*/ p.id_layout_exp, l.ativo, l.descricao, l.sql"
                       "  from valto_pcp.parametros p"
                       "  left join valto_ven.layout_exp l on l.id_layout_exp = p.id_layout_exp"
                       " where p.codigo_empresa = :CODIGO_EMPRESA::bigint"),
        {{QStringLiteral("CODIGO_EMPRESA"), company}});
    configuredId = chosen.rowCount() > 0 ? chosen.value(0, 0) : QVariant();
    // A null ativo reads as 0 and counts as inactive.
    if (chosen.rowCount() == 0 || chosen.value(0, 1).toInt() != 1)
        return std::nullopt;

    LabelLayout layout;
    layout.description = chosen.value(0, 2).toString();
    layout.dataQuery = chosen.value(0, 3).toString();
    const db::Result fields = db::scratchQuery(
        session,
        QStringLiteral("select /*PRG# 7174*/ r.ordem ordem_registro, c.tipo, c.formato, c.tamanho, c.conteudo"
                       "  from valto_ven.layout_exp_registro r"
                       "  join valto_ven.layout_exp_campo c on c.id_layout_exp_registro = r.id_layout_exp_registro"
                       " where r.id_layout_exp = :ID_LAYOUT_EXP::bigint"
                       " order by r.ordem, c.ordem, c.id_layout_exp_campo"),
        {{QStringLiteral("ID_LAYOUT_EXP"), configuredId}});
    // The rows arrive sorted by record; lines compares neighbours only, so another order would
    // split a record over several lines.
    for (int row = 0; row < fields.rowCount(); ++row) {
        Field field;
        field.record = fields.value(row, 0).toInt();
        field.field.column = fields.value(row, 1).toString() == QLatin1String("V");
        field.field.format = fields.value(row, 2).toString();
        // Left unset for null, which makes the field print nothing.
        if (!fields.isNull(row, 3))
            field.field.width = fields.value(row, 3).toInt();
        field.field.content = fields.value(row, 4).toString();
        layout.fields.push_back(field);
    }
    return layout;
}

QStringList LabelLayout::lines(const db::Result& rows) const
{
    // Columns are resolved once, before the first line, so a wrong name throws even when there are
    // no rows. Constants take -1 and never read the row.
    std::vector<int> columns;
    for (const Field& field : fields) {
        const int column = field.field.column ? rows.columnIndex(field.field.content) : -1;
        if (field.field.column && column < 0)
            throw LabelLayoutFieldError("no column " + field.field.content.toStdString());
        columns.push_back(column);
    }
    QStringList lines;
    for (int row = 0; row < rows.rowCount(); ++row) {
        if (fields.empty())
            lines << QString();
        for (size_t first = 0; first < fields.size();) {
            QString line;
            bool printed = false;
            size_t next = first;
            // Fields with records 1, 1, 2 give two lines for each row. Records stored with an
            // equal order run together into one line.
            for (; next < fields.size() && fields[next].record == fields[first].record; ++next) {
                const int column = columns[next];
                const QVariant value = column < 0 ? QVariant() : rows.value(row, column);
                const db::FieldType type = column < 0 ? db::FieldType::Text : rows.columnType(column);
                std::optional<QString> text;
                try {
                    text = labelFieldText(fields[next].field, value, type);
                } catch (const LabelFormatError& error) {
                    throw LabelLayoutFieldError(error.what());
                }
                // An empty text counts as printed: a record whose only field is null text gives an
                // empty line, not a missing one.
                printed = printed || text.has_value();
                line += text.value_or(QString());
            }
            // A record none of whose fields can be shown has no line.
            if (printed)
                lines << line.trimmed();
            first = next;
        }
    }
    return lines;
}

} // namespace pcp::order
