#pragma once

// The functions a host calls, in this order: DBSync once with its open
// session, Ex_F_ProgramacaoOrdemProducao each time the user opens the
// schedule, LibExit before unloading. The word arguments are ignored.

#include <cstdint>
#include <libpq-fe.h>

extern "C" {
// Returns null when bound, else a readable error text valid until the next call.
const char* DBSync(uintptr_t, PGconn* handle, uintptr_t);
void Ex_F_ProgramacaoOrdemProducao(uintptr_t, bool modal);
void LibExit();
}
