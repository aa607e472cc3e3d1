#pragma once

#include "framework/TF_PesquisaGlobal5.h"
#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <functional>
#include <libpq-fe.h>
#include <memory>

namespace pcp::module {
class TDataModule_Library;
}

namespace pcp::entry {

class TF_Erro;

// Everything one loaded module owns. Creating it is the load step; deleting
// it is LibExit, which also releases list screens still open, so nothing
// outlives the data module. Needs the host's QApplication.
class LoadedModule {
public:
    LoadedModule();
    ~LoadedModule();
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    static LoadedModule* instance();

    TF_Erro& F_Erro() const { return *errorDialog_; }
    module::TDataModule_Library& DataModule_Library() const { return *dataModule_; }

    // Binds the module to the host's open session (see TDataModule_Library)
    // and routes every unhandled error to the error dialog. Throws on failure.
    void DBSync(PGconn* handle);

    // Creates a schedule list screen and shows it: modally after checking the
    // server clock against the local one (more than 3 hours apart: a warning
    // and no screen), or modelessly, kept until LibExit.
    void Ex_F_ProgramacaoOrdemProducao(bool modal);

    // The most recently created list screen, null when none is open.
    schedule::TF_ProgramacaoOrdemProducao* F_ProgramacaoOrdemProducao() const { return latest_; }
    QList<schedule::TF_ProgramacaoOrdemProducao*> listScreens() const;

    // The workstation clock the modal check compares with; tests replace it.
    static void setLocalClock(std::function<QDateTime()> clock);

private:
    // Created in this order at load and released in the same order by LibExit.
    std::unique_ptr<framework::TF_PesquisaGlobal5> lookupDialog_;
    std::unique_ptr<TF_Erro> errorDialog_;
    std::unique_ptr<module::TDataModule_Library> dataModule_;
    QList<QPointer<schedule::TF_ProgramacaoOrdemProducao>> screens_;
    QPointer<schedule::TF_ProgramacaoOrdemProducao> latest_;
};

} // namespace pcp::entry
