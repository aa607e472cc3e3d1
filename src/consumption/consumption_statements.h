#pragma once

#include "db/update_statements.h"

#include <QStringList>

namespace pcp::consumption {

// The statements of the input-consumption screens.

// Q_Linha: the lines whose inputs the login books, then the pseudo-line 0 (all of them).
QStringList linesStatement();
// Q_OrdemProducao: ended orders of :LINHA_PRODUCAO (0: any line Q_Linha
// offers) in the period :DATA_INICIAL to :DATA_FINAL, by :SITUACAO ('P'
// pending, 'F' finished, 'T' both); one row per ending record.
QStringList ordersStatement();
// Q_Insumos: the requisitioned inputs of :ID_TABELA_PCP (of the ending record
// :ID_TABELA_PCP_ENCERRAMENTO when not 0).
QStringList inputsStatement();
// upd_Insumos: what the consumption screen changes of an input.
db::UpdateStatements inputsUpdateStatements();
// Stores the shown consumption of a discarded or traced input (0, or the sum
// of its traced entries) when it differs from the stored one; :ID the input.
QString storeComputedConsumptionStatement();
// Q_ContaContabil: the account :CODIGO_CONTA_CONTABIL of :CODIGO_EMPRESA or of
// its head office, with its commitment, its cost objects and its company.
QStringList costAccountStatement();
// Q_BuscaContaGrupo: the active account :CODIGO_CONTA_CONTABIL of
// :CODIGO_EMPRESA or of its head office, with its flags.
QStringList accountGroupStatement();
// The cost objects the login may book to (with `linkedOnly`, only those linked
// to the account :CODIGO_CONTA_CONTABIL of the company :EMPRESA_CONTA), for the
// lookup.
QString costObjectLookupStatement(bool withAccount, bool linkedOnly);

} // namespace pcp::consumption
