// Data module of the carriers: the lookup of one carrier, the search, the status list, the
// inactivation guard and the writes of a save and a delete.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmTransportadora;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmTransportadora* dmTransportadora;

class TdmTransportadora : public TDataModule<TdmTransportadora, &dmTransportadora>
{
public:
    static constexpr char16_t Descricao[] = u"de transportadoras";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmTransportadora();

    // cdTransportadora, nmTransportadora, cdTransportadoraStatus, nmTransportadoraStatus of
    // the carriers whose code as text, name (without letter case) and status code as text
    // match the LIKE patterns (escape "\"), by name.
    TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pStatus);
    // The same columns of the carrier of that code (no row when none).
    TDataPacket PegarTransportadora(int pCdTransportadora);
    // cdTransportadoraStatus, nmTransportadoraStatus of every status, by code.
    TDataPacket ListarStatus();
    // Whether a driver or a truck of the carrier is the default of an active route or is on
    // a load whose status is not 7 (delivered); drivers and trucks are looked at apart.
    bool EmUso(int pCdTransportadora);

    // The writes of a save and a delete, inside the caller's transaction.
    // A new carrier with the largest code plus one; returns the code.
    int Inserir(const QString& pNome, int pStatus);
    // Returns the rows changed (0: no such carrier).
    int Alterar(int pCdTransportadora, const QString& pNome, int pStatus);
    // Returns the rows deleted.
    int Excluir(int pCdTransportadora);

private:
    TQuery qryPesquisar;
    TQuery qryPegar;
    TQuery qryListarStatus;
    TQuery qryEmUso;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluir;
};
