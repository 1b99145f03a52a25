// Data module of the drivers: the lookup of one driver, the search, the status list, the
// telephones, the inactivation guard, the CPF check and the writes of a save and a delete.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmMotorista;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmMotorista* dmMotorista;

class TdmMotorista : public TDataModule<TdmMotorista, &dmMotorista>
{
public:
    static constexpr char16_t Descricao[] = u"de motoristas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmMotorista();

    // cdMotorista, nmMotorista, CPF, cdMotoristaStatus, nmMotoristaStatus, cdTransportadora,
    // nmTransportadora of the drivers whose code, name (without letter case), CPF, status
    // and carrier code match the LIKE patterns (escape "\"), by name.
    TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pCPF,
                          const QString& pStatus, const QString& pCodigoTransportadora);
    // The same columns of the driver of that code (no row when none).
    TDataPacket PegarMotorista(int pCdMotorista);
    TDataPacket ListarStatus();
    // Telefone, Observacao of the driver, by number.
    TDataPacket ListarTelefones(int pCdMotorista);
    // Whether the driver is the default of an active route or on a load not delivered (7).
    bool EmUso(int pCdMotorista);
    // cdMotorista, nmMotorista, nmTransportadora of the drivers whose CPF has these digits.
    TDataPacket MotoristasComCPF(const QString& pDigitos);

    // The writes of a save and a delete, inside the caller's transaction.
    // Holds the drivers against other writers until the transaction ends.
    void Reservar();
    int Inserir(const QString& pNome, const QString& pCPF, int pStatus, int pCdTransportadora);
    int Alterar(int pCdMotorista, const QString& pNome, const QString& pCPF, int pStatus,
                int pCdTransportadora);
    void RegravarTelefones(int pCdMotorista, const TDataPacket& pTelefones);
    // Deletes the telephones and the driver; returns the driver rows deleted.
    int Excluir(int pCdMotorista);

private:
    TQuery qryPesquisar;
    TQuery qryPegar;
    TQuery qryListarStatus;
    TQuery qryListarTelefones;
    TQuery qryEmUso;
    TQuery qryComCPF;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluirTelefones;
    TQuery qryInserirTelefone;
    TQuery qryExcluir;
};
