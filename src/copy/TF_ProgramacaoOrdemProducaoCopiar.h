#pragma once

#include "framework/TFilter5.h"

#include <QVariant>

class QCheckBox;
class QLabel;

namespace pcp::db {
class Dataset;
class DataSource;
class Session;
}

namespace pcp::framework {
class DBDateEdit;
class DBEdit;
}

namespace pcp::copy {

// What the copy takes from the schedule list that starts it.
struct CopyRequest {
    // One origin order; ignored with several origins.
    QVariant origin;
    // The origins are the session's scratch list key 11.
    bool severalOrigins = false;
    // The current order's line, proposed as the copies' line.
    QVariant line;
    // The company of the line chosen in the list (lines of other companies
    // are offered only with centralised planning).
    QVariant chosenLineCompany;
    // The current row's line wants the production date equal to the schedule date.
    bool productionDateIsScheduleDate = false;
    bool stockOnLine = false;
    int retroactiveProductionDays = 0;
    bool genericOrders = false;
};

// New orders from one order, or from the orders ticked in the list, for new
// dates and a line: collects and checks the dates, the line and the options
// and has the database make the copies. Every refusal keeps the dialog open
// with what was typed, and nothing is written.
class TF_ProgramacaoOrdemProducaoCopiar : public framework::TFilter5 {
    Q_OBJECT
public:
    explicit TF_ProgramacaoOrdemProducaoCopiar(const CopyRequest& request, QWidget* parent = nullptr);
    ~TF_ProgramacaoOrdemProducaoCopiar() override;

    // The line requires the production date to be the schedule date.
    bool vDataProducaoIgualDataProgram = false;
    // How many orders the confirmed copy made.
    int copiedOrders = 0;

    db::Dataset* QryOrdemOrigem = nullptr;
    // The dialog's typed values: one row held in memory, never written.
    db::Dataset* Q_Valores = nullptr;

    QLabel* lbOrdemOrigem = nullptr;
    framework::DBEdit* EdOrdemOrigem = nullptr;
    QToolButton* b_ordem = nullptr;
    QLabel* lbDescricaoOrdem = nullptr;
    framework::DBEdit* EdLinhaProducao = nullptr;
    QToolButton* b_linha = nullptr;
    QLabel* lbDescricaoLinha = nullptr;
    framework::DBDateEdit* AdrockDateTimeEdit3 = nullptr;
    framework::DBDateEdit* AdrockDateTimeEdit1 = nullptr;
    framework::DBDateEdit* dedtDataEtiqueta = nullptr;
    framework::DBDateEdit* AdrockDateTimeEdit2 = nullptr;
    QCheckBox* cbxCopiarMateriaPrima = nullptr;
    QCheckBox* chkCopiarMaisDeUmaOP = nullptr;
    QLabel* lbQuantidade = nullptr;
    framework::DBEdit* edtQuantidade = nullptr;

    void b_ordemClick();
    void EdOrdemOrigemExit();
    void b_linhaClick();
    void EdLinhaProducaoExit();
    void AdrockDateTimeEdit3Exit();
    void chkCopiarMaisDeUmaOPClick();
    // Checks everything in order and makes the copies; a refusal throws EAbort.
    void SpeedButton2Click() override;

protected:
    void showEvent(QShowEvent* event) override;
    void retranslate() override;

private:
    CopyRequest request_;
    db::DataSource* values_ = nullptr;

    static db::Session& session();
    QVariant value(const char* field) const;
    void setValue(const char* field, const QVariant& value);
    void FormShow();
    // The line's description and date rule; false (the field cleared) for a line the user may not use.
    bool lineApplied();
    [[noreturn]] void refuseLine();
    // The origins' numbers, comma separated (several origins).
    QString listedOrigins() const;
    QString originCondition() const;
    QVariantMap originParameters() const;
    void checkDates();
    void checkOriginExists();
    void checkLineAndQuantity();
    void askAboutRepeatedProducts();
    void checkFamilyProducts();
    void copy();
    [[noreturn]] void refuseOnOrigin();
};

} // namespace pcp::copy
