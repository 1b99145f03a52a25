// Data module of the separation stations: the station search and lookups, the writes of a
// station's save and delete, its clients, its pending cross-docking orders and the statements
// of a finished separation.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmEstacao;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmEstacao* dmEstacao;

class TdmEstacao : public TDataModule<TdmEstacao, &dmEstacao>
{
public:
    static constexpr char16_t Descricao[] = u"de estações de separação";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmEstacao();

    // cdEstacao, nrEstacao, nmEstacao of the stations whose number OR name matches its LIKE
    // pattern (escape "\", letter case ignored), by code.
    TDataPacket Pesquisar(const QString& pNumero, const QString& pNome);
    // The same columns of the station with exactly that number.
    TDataPacket PegarEstacao(const QString& pNumero);
    // The same columns of the first station (by code) whose trimmed name, letter case ignored,
    // is one of the two texts.
    TDataPacket EstacaoDoNome(const QString& pNome, const QString& pEnderecoIP);

    // ---- the writes of a save and a delete, inside the caller's transaction
    // Holds the stations against other writers until the transaction ends.
    void Reservar();
    // Whether a station other than pCdEstacao has the number or the name (trimmed, letter
    // case ignored, as the database's unique indexes compare them).
    bool NumeroOuNomeEmOutra(const QString& pNumero, const QString& pNome, int pCdEstacao);
    // A new station with the largest code plus one; returns the code.
    int Inserir(const QString& pNumero, const QString& pNome);
    // Returns the rows changed (0: no such station).
    int Alterar(int pCdEstacao, const QString& pNumero, const QString& pNome);
    // Returns the rows deleted.
    int Excluir(int pCdEstacao);

    // ---- the station's clients
    TDataPacket ListarClientes(int pCdEstacao);
    TDataPacket ListarClientesSemEstacao();
    // Holds the station's row until the transaction ends; whether it exists.
    bool TravarEstacao(int pCdEstacao);
    void ExcluirClientes(int pCdEstacao);
    void InserirCliente(int pCdEstacao, int pCdCliente, int pCor);

    // ---- separation
    TDataPacket ListarSaidas(int pCdEstacao);
    TDataPacket ListarUltimaSeparacao(int pCdEstacao);
    // Inside the caller's transaction: the station's last separation emptied; the order's
    // volumes whose products' served units add up to 0 or less deleted; the pair added.
    void LimparUltimaSeparacao(int pCdEstacao);
    void ExcluirVolumesVazios(qint64 pCdSaida);
    void AdicionarUltimaSeparacao(int pCdEstacao, qint64 pCdSaida);

private:
    TQuery qryPesquisar;
    TQuery qryPegar;
    TQuery qryDoNome;
    TQuery qryEmOutra;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluir;
    TQuery qryListarClientes;
    TQuery qryClientesSemEstacao;
    TQuery qryTravarEstacao;
    TQuery qryExcluirClientes;
    TQuery qryInserirCliente;
    TQuery qryListarSaidas;
    TQuery qryUltimaSeparacao;
    TQuery qryLimparUltima;
    TQuery qryExcluirVazios;
    TQuery qryAdicionarUltima;
};
