// Data module of the trucks: the lookup of one truck, the search, the status list, the
// inactivation guard, the plate check and the writes of a save and a delete. Values are in
// the table's units (cm, cm³, g).
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmCaminhao;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmCaminhao* dmCaminhao;

class TdmCaminhao : public TDataModule<TdmCaminhao, &dmCaminhao>
{
public:
    static constexpr char16_t Descricao[] = u"de caminhões";

    // The columns of a truck, as the save writes them.
    struct TLinha
    {
        QString Nome;
        QString Placa;
        double Altura = 0;
        double Largura = 0;
        double Comprimento = 0;
        qint64 Volume = 0;
        int Aproveitamento = 0;
        qint64 Capacidade = 0;
        int Status = 0;
        int Transportadora = 0;
    };

    // Needs dmPrincipal: the queries run on its main connection.
    TdmCaminhao();

    // cdCaminhao, nmCaminhao, Placa, Volume (usable, cm³), Capacidade, cdCaminhaoStatus,
    // nmCaminhaoStatus, cdTransportadora, nmTransportadora of the trucks whose code,
    // description and plate (without letter case), status and carrier codes match the LIKE
    // patterns (escape "\"), by description.
    TDataPacket Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pPlaca,
                          const QString& pStatus, const QString& pCodigoTransportadora);
    // Every column of the truck of that code with nmCaminhaoStatus (no row when none).
    TDataPacket PegarCaminhao(int pCdCaminhao);
    TDataPacket ListarStatus();
    // Whether the truck is the default of an active route or on a load not delivered (7).
    bool EmUso(int pCdCaminhao);
    // cdCaminhao, nmCaminhao, nmTransportadora of the trucks with this plate (letter case
    // ignored).
    TDataPacket CaminhoesComPlaca(const QString& pPlaca);

    // The writes of a save and a delete, inside the caller's transaction.
    void Reservar();
    int Inserir(const TLinha& pLinha);
    int Alterar(int pCdCaminhao, const TLinha& pLinha);
    int Excluir(int pCdCaminhao);

private:
    QVariantList Valores(const TLinha& pLinha) const;

    TQuery qryPesquisar;
    TQuery qryPegar;
    TQuery qryListarStatus;
    TQuery qryEmUso;
    TQuery qryComPlaca;
    TQuery qryInserir;
    TQuery qryAlterar;
    TQuery qryExcluir;
};
