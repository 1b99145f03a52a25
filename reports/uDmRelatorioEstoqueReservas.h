// Data module of the reservations report: the list of the stock reservations with their
// reason, kind, lot, product, address and sector, and the sum of the same rows.
#pragma once

#include "frame/data/uModuloDados.h"

#include <QString>

class TdmRelatorioEstoqueReservas;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmRelatorioEstoqueReservas* dmRelatorioEstoqueReservas;

class TdmRelatorioEstoqueReservas
    : public TDataModule<TdmRelatorioEstoqueReservas, &dmRelatorioEstoqueReservas>
{
public:
    static constexpr char16_t Descricao[] = u"do relatório de reservas";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmRelatorioEstoqueReservas();

    // LIKE patterns (escape "\") and the address bounds, already settled.
    struct TFiltro
    {
        QString Produto;
        QString Lote;
        QString Tipo;
        QString EnderecoInicial;
        QString EnderecoFinal;
        QString Setor;
    };
    // cdEstoqueTipo, nmEndereco (kind 4: the address; others: the kind's name), cdEnderecoTipo,
    // nmEnderecoSetor, cdProduto, nmProduto, nmLote, dtVencimento, nmReservaMotivo, cdRegistro,
    // qtReservada; a reservation without address counts as address "0" and sector "0". pOrdem:
    // one of the listed columns, or empty (no order).
    TDataPacket Listar(const TFiltro& pFiltro, const QString& pOrdem);
    // qtTotalReservado of the same rows.
    double Somar(const TFiltro& pFiltro);

private:
    TQuery qryListar;
    TQuery qrySomar;
    QString FBase;
};
