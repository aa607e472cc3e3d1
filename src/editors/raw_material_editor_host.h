#pragma once

#include <QString>
#include <QVariant>

namespace pcp::db {
class Dataset;
}

namespace pcp::editors {

// What the raw-material editor reads from the order detail screen that owns
// it: the order, its line and company settings, and the screen's checks. The
// line itself is the screen's raw-material query, bound to the editor.
class RawMaterialEditorHost {
public:
    virtual ~RawMaterialEditorHost() = default;

    // A column of the order being shown (its line's list settings included).
    virtual QVariant order(const char* field) const = 0;
    // The detail screen's line flags (POSSUI_ETAPAS_PRODUCAO, UTILIZA_UN_MEDIDA_INSUMO_CONS, ...).
    virtual QVariant lineFlag(const char* field) const = 0;
    // The company's planning parameters (RELACIONA_RECEPCAO_COM_OP, CONTROLA_PRODUCAO_TERMINAL, ...).
    virtual QVariant companyParameter(const char* field) const = 0;
    // The line being entered is a leftover.
    virtual bool leftoverMode() const = 0;
    // Deboning weighings exist for the raw-material line.
    virtual bool existePesagemDesossa(const QVariant& idOrdemProducao) = 0;
    // The order already has items; the screen's list of them is reopened.
    virtual bool orderHasItems() = 0;
};

} // namespace pcp::editors
