#pragma once

#include <QHash>
#include <QString>

namespace pcp::module {

// Translates the grid and planner widgets' own captions and messages (the
// group-by box, "no data", filter and summary menus). Inactive, and every text
// left as built in, unless the plant ships "traducaodevexpress.ini" beside the
// host executable. The file is UTF-8 text:
//
//   ; comment
//   [Languages]
//   0=English
//   1=Português
//   [Português]
//   GroupByBox=Arraste aqui o título de uma coluna para agrupar
//   NoDataToDisplay=<Nenhum dado para exibir>
//
// [Languages] numbers the languages from 0; the localiser uses language 1, or
// language 0 when the file holds only one. Each language's section maps a
// text id to its text; ids the section lacks keep the built-in text.
class GridLocalizer {
public:
    static constexpr const char* fileName = "traducaodevexpress.ini";

    // Activates the localiser when the file exists in `hostFolder`.
    void loadFromFolder(const QString& hostFolder);

    bool active() const { return active_; }
    QString text(const QString& id, const QString& builtIn) const;

private:
    bool active_ = false;
    QHash<QString, QString> texts_;
};

} // namespace pcp::module
