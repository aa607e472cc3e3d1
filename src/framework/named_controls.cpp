/*
 * Creates buttons, labels and queries that carry their object name from the start, each given its
 * parent on construction; names are read as Latin-1.
 */
#include "named_controls.h"

#include "db/dataset.h"

#include <QLabel>
#include <QToolButton>

namespace pcp::framework {

QToolButton* lookupButton(const char* name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(QStringLiteral("..."));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel* namedLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// The query comes back with its SQL set but not opened, so the caller can still bind parameters.
db::Dataset* namedQuery(db::Session& session, const char* name, const QStringList& sql, QObject* parent)
{
    auto* query = new db::Dataset(session, parent);
    query->setObjectName(QString::fromLatin1(name));
    query->setSql(sql);
    return query;
}

} // namespace pcp::framework
