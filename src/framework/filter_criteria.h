#pragma once

#include <QObject>
#include <memory>

namespace pcp::db {
class Dataset;
class Session;
} // namespace pcp::db

namespace pcp::framework {

// The criteria of a list's filter, kept in memory only: CONECTOR
// varchar(2), CAMPO varchar(30), OPERADOR varchar(15), VALOR1 and VALOR2
// varchar(40). Its statement reads no row and its update statements are
// comments, so rows are appended, edited and deleted without touching the
// database. Returned closed; opening it costs one empty read.
std::unique_ptr<db::Dataset> createFilterCriteriaDataset(db::Session& session, QObject* parent);

} // namespace pcp::framework
