/*
 * Holds the objects a loaded module lives on and opens its schedule screens. The constructor
 * builds the dialogs and the data module, then publishes the object through instance(). DBSync
 * binds the host's session and must come before screens that need the database. Screens are
 * tracked by QPointer, so one destroyed elsewhere turns null instead of dangling.
 */
#include "loaded_module.h"

#include "TF_Erro.h"

#include "schedule/TF_ProgramacaoOrdemProducao.h"

#include "module/TDataModule_Library.h"
#include "module/handler_guard.h"
#include "module/message_service.h"
#include "module/server_clock.h"

#include "db/wall_clock.h"

#include <QCoreApplication>
#include <QLocale>

namespace pcp::entry {
namespace {

// Not an owner. It is set as the constructor's last step, so a load that throws never publishes a
// half-built module.
LoadedModule* current = nullptr;

QDateTime workstationTime()
{
    return db::workstationWallClock();
}

// A function-local static is built on first use, so it does not depend on the order of static
// initialisation.
std::function<QDateTime()>& localClock()
{
    static std::function<QDateTime()> clock = workstationTime;
    return clock;
}

// 10800 seconds in either direction, with the limit itself allowed: 12:00:00 against 09:00:00
// passes, against 08:59:59 it warns.
constexpr qint64 allowedClockDifferenceSeconds = 3 * 60 * 60;

const char* const clockWarning = QT_TRANSLATE_NOOP("LoadedModule", "Data/hora do servidor é muito diferente do computador local.");

// The module's own short date format, whatever the workstation's locale.
void useShortDateFormat()
{
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
}

} // namespace

LoadedModule::LoadedModule()
    : lookupDialog_(std::make_unique<framework::TF_PesquisaGlobal5>())
    , errorDialog_(std::make_unique<TF_Erro>())
    , dataModule_(std::make_unique<module::TDataModule_Library>(QCoreApplication::applicationDirPath()))
{
    framework::registerF_PesquisaGlobal5(lookupDialog_.get());
    useShortDateFormat();
    current = this;
}

LoadedModule::~LoadedModule()
{
    // Screens go first, while the data module still exists. Deleting an entry that has become null
    // does nothing.
    for (const auto& screen : screens_)
        delete screen.data();
    // The handler holds raw pointers to the error dialog and the data module, so it must go before
    // them.
    module::setUnhandledExceptionHandler(nullptr);
    framework::registerF_PesquisaGlobal5(nullptr);
    // Explicit resets are needed: left to themselves, members would be destroyed in reverse order,
    // the data module first.
    lookupDialog_.reset();
    errorDialog_.reset();
    dataModule_.reset();
    if (current == this)
        current = nullptr;
}

LoadedModule* LoadedModule::instance()
{
    return current;
}

void LoadedModule::setLocalClock(std::function<QDateTime()> clock)
{
    // An empty function brings back the workstation's clock.
    localClock() = clock ? std::move(clock) : workstationTime;
}

void LoadedModule::DBSync(PGconn* handle)
{
    TF_Erro* dialog = errorDialog_.get();
    module::TDataModule_Library* dataModule = dataModule_.get();
    // Installed before binding, so it stays in place even if bindHostSession throws.
    module::setUnhandledExceptionHandler(
        [dialog, dataModule](const std::exception& error) { dialog->Translate(error, &dataModule->Database1()); });
    dataModule_->bindHostSession(handle);
}

QList<schedule::TF_ProgramacaoOrdemProducao*> LoadedModule::listScreens() const
{
    QList<schedule::TF_ProgramacaoOrdemProducao*> open;
    for (const auto& screen : screens_)
        if (screen)
            open << screen.data();
    return open;
}

void LoadedModule::Ex_F_ProgramacaoOrdemProducao(bool modal)
{
    auto* screen = new schedule::TF_ProgramacaoOrdemProducao();
    screens_ << screen;
    latest_ = screen;
    if (!modal) {
        // Closing only hides it; it lives until LibExit.
        screen->show();
        return;
    }
    const std::unique_ptr<schedule::TF_ProgramacaoOrdemProducao> owned(screen);
    // Both as the digits their clocks show: the plant's clock is a wall clock.
    const QDateTime server = db::wallClockOf(module::DataHoraServidor());
    const QDateTime local = db::wallClockOf(localClock()());
    if (qAbs(local.secsTo(server)) > allowedClockDifferenceSeconds)
        module::messages().warning(QCoreApplication::translate("LoadedModule", clockWarning), QString());
    else
        module::messages().runModal(*screen);
    // Must run while the screen is alive; once it is deleted its entry is null and would no longer
    // match.
    screens_.removeAll(screen);
}

} // namespace pcp::entry
