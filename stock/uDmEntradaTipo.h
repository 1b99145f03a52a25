// Data module of the receipt types (tbEntradaTipo) with their stock kind and check kind.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmEntradaTipo;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEntradaTipo* dmEntradaTipo;

class TdmEntradaTipo : public TDataModule<TdmEntradaTipo, &dmEntradaTipo>
{
public:
    static constexpr char16_t Descricao[] = u"de tipos de entrada";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEntradaTipo();

    // Every type with its check kind and stock kind (inner joins), by code.
    TDataPacket ListarTipos();
    // The same for one code (no row when there is none).
    TDataPacket PegarTipo(int pCodigo);
    // The code of another type of exactly that name (letter case counts), 0 when none.
    int OutroTipoComNome(const QString& pNome, int pCodigo);

    // --- Writes, inside the caller's transaction.
    // Holds the table against other writers until the transaction ends.
    void Reservar();
    struct TDados
    {
        QString Nome;
        int CodigoEstoqueTipo = 0;
        int CodigoTipoConferencia = 0;
    };
    // A new type with the largest code above 1000 plus one (1001 first); returns the code.
    int Inserir(const TDados& pDados);
    // Returns the rows changed.
    int Alterar(int pCodigo, const TDados& pDados);
    // Returns the rows deleted.
    int Excluir(int pCodigo);

private:
    TQuery qryListar;
    TQuery qryPegar;
    TQuery qryOutroComNome;
    TQuery qryInserir;
    TQuery qrySalvar;
    TQuery qryExcluir;
};
