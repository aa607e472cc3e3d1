#pragma once

#include "framework/TF_DetailGrid5.h"

#include "db/update_statements.h"

#include <QVariant>
#include <functional>

class QLabel;
class QTabWidget;

namespace pcp::db {
class Session;
}

namespace pcp::framework {
class DBDateEdit;
class DBEdit;
class DataGrid;
}

namespace pcp::mother {

// A mother order: orders of one line, date and family grouped so that their
// items, raw material, leftovers and inputs show added up. Created once by
// the schedule list on the list's mother query; orders are attached and
// detached in the screen's own transaction, which its save commits and
// leaving without saving undoes.
class TF_ProgramacaoOrdemProducaoDetalheMae : public framework::TF_DetailGrid5 {
    Q_OBJECT
public:
    // `motherOrder` is the list's Q_TabelaMae, whose handlers and update
    // object this screen provides; `listLines` the list's line selector.
    TF_ProgramacaoOrdemProducaoDetalheMae(db::Dataset& motherOrder, db::Dataset& listLines,
                                          QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoDetalheMae() override;

    // The list row's kind: 'P' scheduled, 'G' generic.
    QString vTipo;
    // The closing user of the list's current row, shown in the header.
    QVariant usuarioFechamento;

    db::Dataset* Q_TabelaMae = nullptr;
    db::Dataset* Q_OpRelacionadas = nullptr;
    db::Dataset* Q_MateriaPrima = nullptr;
    db::Dataset* Q_EscalaAbate = nullptr;
    db::Dataset* Q_Sobras = nullptr;
    db::Dataset* Q_ItensOP = nullptr;
    db::Dataset* Q_Insumos = nullptr;

    framework::DBEdit* DBEditOpMae = nullptr;
    framework::DBEdit* DBEditLinha = nullptr;
    QToolButton* btnLinha = nullptr;
    framework::DBEdit* DBEditDescricaoLinha = nullptr;
    framework::DBEdit* DBEditDescricao = nullptr;
    framework::DBDateEdit* DBEditProgramacao = nullptr;
    framework::DBEdit* DBEditFamilia = nullptr;
    QToolButton* btnFamilia = nullptr;
    framework::DBEdit* DBEditDescricaoFamilia = nullptr;
    framework::DBEdit* DBEditDataCriacao = nullptr;
    framework::DBEdit* DBEditUsuarioCriacao = nullptr;
    QLabel* lblUsuarioFechamento = nullptr;

    QTabWidget* pgItens = nullptr;
    QWidget* tsOpRelacionadas = nullptr;
    QWidget* tsMateriaPrima = nullptr;
    QWidget* tsEscalaAbate = nullptr;
    QWidget* tsSobras = nullptr;
    QWidget* tsItens = nullptr;
    QWidget* tsInsumos = nullptr;
    framework::DataGrid* cxGridOpRelacionadas = nullptr;
    framework::DataGrid* cxGridMateriaPrima = nullptr;
    framework::DataGrid* cxGridEscalaAbate = nullptr;
    framework::DataGrid* cxGridSobras = nullptr;
    framework::DataGrid* cxGridItens = nullptr;
    framework::DataGrid* cxGridInsumos = nullptr;
    QToolButton* btnAddOP = nullptr;
    QToolButton* btnExcluiOP = nullptr;

    // A new mother order of the list row's kind `tipo`.
    void novaOpMae(const QString& tipo);
    // Edits mother `id`.
    void alteraOpMae(const QVariant& id, const QString& tipo);
    // Frees the orders of mother `id` and deletes it, both or neither.
    void excluiOpMae(const QVariant& id);

    void atualizaGrids();
    void habilitaCampos(bool pHabilita);
    void btnFamiliaClick();
    void DBEditFamiliaExit();
    void btnAddOPClick();
    void btnExcluiOPClick();

protected:
    void FormShow() override;
    void OnCancel() override;
    bool hasPendingWork() const override;
    void closeEvent(QCloseEvent* event) override;
    void retranslate() override;

private:
    db::UpdateStatements updTabelaMae_;
    db::UpdateStatements updOpRelacionada_;
    db::Dataset& listLines_;
    // A transaction this screen opened for attaching and detaching.
    bool ownTransaction_ = false;

    static db::Session& session();
    void createHeader();
    QWidget* createTabs();
    QVariant mother(const char* field) const;
    void setMother(const char* field, const QVariant& value);
    bool motherEditing() const;
    void openForMother(const QVariant& id);
    // Opens mother `id` and runs the record editor's `entry` on it.
    void editMother(const QVariant& id, const QString& tipo, const std::function<void()>& entry);
    void reopenRelatedOrders();
    bool hasRelatedOrders() const;
    void startOwnTransaction();
    void rollBackOwnTransaction();
    void Q_TabelaMaeAfterInsert();
    void Q_TabelaMaeAfterPost();
    void Q_TabelaMaeBeforeDelete();
    void setGridColumns();
};

} // namespace pcp::mother
