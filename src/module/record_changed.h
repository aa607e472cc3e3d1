#pragma once

namespace pcp::db {
class Dataset;
}

namespace pcp::module {

// Whether the row being edited would write anything: false for a missing,
// closed or empty dataset and for a row in browse; in edit or insert, true
// when a byte field differs from the row as read, when (edit) another field's
// value differs from its old value as text, or when (insert) another field is
// not null. Calculated fields never count.
bool RegistroAlterado(db::Dataset* dataset);

} // namespace pcp::module
