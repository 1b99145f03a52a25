// The outbound analysis per client as its window asks for it: the filters as typed turned into
// the arguments of TSaida::RelAnalisePorCliente (a blank code "%", the route bounds, the dates
// handed on as dd/mm/yy that read back as the same day, the order code), the search with its
// refusals, and the legend group each volume status falls in.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QDate>
#include <QString>

// The field a refusal of the search names (the Exception's HelpContext): the window focuses it.
enum class CampoAnalisePorCliente : int
{
    Nenhum = 0,
    DataInicial = 1,
    DataFinal = 2,
};

// The six groups of the legend under the grid, in the legend's order.
enum class LegendaVolume : int
{
    NaoImpressa,
    Impressa,
    EmSeparacao,
    EmExpedicao,
    Finalizado,
    Cancelado,
    Nenhuma,
};

class TAnalisePorCliente : public TPadrao
{
public:
    // The filters as the window holds them: texts as typed; type, status and sector the code
    // of the chosen item, blank for "Todos".
    struct TFiltro
    {
        QString DataInicial;
        QString DataFinal;
        QString Tipo;
        QString Status;
        QString Setor;
        QString Cliente;
        QString RotaInicial;
        QString RotaFinal;
        QString Saida;
    };

    // The date as dd/mm/yy when those two digits read back (ValidarData's century window) as
    // the same day, else as dd/mm/yyyy.
    static QString TextoDaData(const QDate& pData);
    // A date field: blank when it holds no digit; otherwise read with ValidarData (pNome +
    // " inválida!") and given back as TextoDaData.
    static QString Data(const QString& pTexto, const QString& pNome);
    // A code of a list or the client's field: "%" when blank, else the text trimmed.
    static QString Codigo(const QString& pTexto);
    // The initial route: the number typed, 0 when blank or not a number.
    static int RotaInicial(const QString& pTexto);
    // The final route: 999999 when blank, else the number typed (0 when not a number).
    static int RotaFinal(const QString& pTexto);
    // The client code whose name the window shows: the number typed, 0 when not a number.
    static int CodigoCliente(const QString& pTexto);
    // The client's name for the code typed (TCliente::GetNome; empty for an unknown client).
    static QString NomeCliente(const QString& pTexto);

    // The rows of the filters (TSaida::RelAnalisePorCliente with the order code, when one is
    // given). A date that is not one raises "Data Inicial inválida!" / "Data Final inválida!"
    // (HelpContext: its CampoAnalisePorCliente); a client or order code that is no number
    // matches no order; no rows raise "Não encontramos dados da pesquisa!!!".
    static TDataPacket Pesquisar(const TFiltro& pFiltro);

    // The legend group of a volume status (Nenhuma for a status outside the legend).
    static LegendaVolume LegendaDoStatus(int pStatusVolume);
};
