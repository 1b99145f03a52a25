// The stock on the warehouse's addresses (tbEstoqueProducao), per address and lot: kinds 4
// (pallet and picking addresses) and 6 (picking stock received directly). Class operations only.
#pragma once

#include "frame/data/uDataPacket.h"
#include "frame/uTPadrao.h"

#include <QByteArray>
#include <QString>

class TEstoqueProducao : public TPadrao
{
public:
    // Applies a signed quantity to the row of address and lot inside the caller's transaction:
    // a missing row is inserted with the change itself (also a negative one) and the server's
    // time as dtEntrada; the row is deleted when it reaches exactly 0.
    static void Salvar(int pCodigoEndereco, int pCodigoLote, int pQuantidade);

    // nmEndereco, NmEnderecoTipo, nmEnderecoSetor, cdProduto, nmProduto, cdLote, nmLote,
    // dtFabricacao, dtVencimento, qtLote, qtReservada (kind-4 reservations of the address and
    // lot), dtEntrada. Blank filters match everything; the lot matches anywhere in the name; one
    // address bound alone lists that address, none lists "0" to "999999999999".
    static TDataPacket ListarEstoque(QString pCodigoProduto, QString pLote, QString pEnderecoInicial,
                                     QString pEnderecoFinal, QString pCodigoSetor);
    // The product's total quantity on the address of that code text (0 when none).
    static int PegarEstoqueProduto(qint64 pCodigoProduto, const QString& pEndereco);
    // The rows of vEstoqueExporta (all when the product is 0) by product and lot name; the
    // sector does not filter.
    static TDataPacket GetEstoqueExportaERP(qint64 pCdProduto, int pCdSetor);
    // cdLote, nmLote, dtFabricacao, dtVencimento, qtLote, qtReservada (asked by unfinished
    // outbound volumes from that address), qtDisponivel of the product's lots on the address.
    static TDataPacket ListarLotes(qint64 pCodigoProduto, int pCodigoEndereco);
    // NmLote, Cdlote, dtFabricacao, DtVencimento, QtLote (less reservations) of the product (or
    // bar code equal to its code) on the address; with the waiting-area lots when pAddEspera is 1
    // or the address is "99999999".
    static TDataPacket GetEstoqueByProdEnd(qint64 pCdProduto, const QString& pNmEndereco, int pAddEspera);
    // The collector's stock inquiry by address and/or product code or bar code ("0" and blank:
    // everything), waiting-area stock under "99999999": NmEndereco, NmEnderecoTipo,
    // NmEnderecoSetor, CdProduto, NmProduto, NmPicking, CdLote, NmLote, dtFabricacao,
    // dtVencimento, QtLote, QtReservada, DtEntrada.
    static TDataPacket PegarEstoqueConsultaColetor(const QString& vEndereco, const QString& vProduto);
    // One row: Estoque, Espera, Reserva, Disponivel of the lot on the address.
    static TDataPacket GetConsEstDisponivel(int pCdEndereco, int pCdLote);
    // Per address type and sector: CdEnderecoTipo, CdEnderecoSetor, NmEnderecoSetor, Estoque,
    // PreVencido (expiring within 180 days), Vencido.
    static TDataPacket DhsEstoque();
    // From the older stock table: Tipo "0" expired, "1" expiring within 30 days, Quantidade.
    static TDataPacket AlertaProdVenc();
    // One stock event ("ESTOQUE", "WMSRuvo") with the XML text given in UTF-8.
    static void SalvarRetorno(const QByteArray& pXML);

private:
    // Class operations only: never instantiated.
    TEstoqueProducao() = default;
};
