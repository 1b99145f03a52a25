// The save and the delete of a registry record, as every registry class does them: all
// their statements and the audit row in one transaction on the main connection, nothing
// left behind when one of them fails.
//
// Save: the checks that must still hold at commit run first, inside the transaction; then
// code 0 inserts (the insert hands back the new key), any other code updates (an
// update that changed no row means the record is gone: pNaoEncontrado); then the record's
// link rows are rewritten with its code; then the audit row is written with its code.
// Delete: the delete statements (the last one deleting the record itself; no row deleted
// means pNaoEncontrado), then the audit row.
//
// Both raise the failure unchanged after the rollback: the business class logs it under its
// own name and maps a foreign-key refusal to its own message.
#pragma once

#include "frame/data/uConexao.h"

#include <QString>

#include <functional>

class THistorico;

class TGravacaoCadastro
{
public:
    struct TPassos
    {
        // Checks that must hold when the save commits (a name not taken by another record),
        // run first inside the transaction; raises the refusal (may be empty).
        std::function<void()> Conferir;
        // Inserts the record; returns its new key.
        std::function<int()> Inserir;
        // Updates the record of that code; returns the number of rows changed.
        std::function<int(int pCodigo)> Alterar;
        // Rewrites the record's link rows (may be empty).
        std::function<void(int pCodigo)> Vinculos;
    };

    // Returns the record's code (the new key after an insert).
    static int Salvar(const TConexao& pConexao, int pCodigo, const TPassos& pPassos, THistorico& pHistorico,
                      const QString& pNaoEncontrado);
    // pExcluir runs the delete statements and returns the rows the last one deleted.
    static void Excluir(const TConexao& pConexao, int pCodigo,
                        const std::function<int(int pCodigo)>& pExcluir, THistorico& pHistorico,
                        const QString& pObservacao, const QString& pNaoEncontrado);
};
