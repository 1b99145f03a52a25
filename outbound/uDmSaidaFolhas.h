// Data module of the separation sheets of a volume: the pick list, the lot split, and the
// divergence sheets of returnable-box volumes whose separator confirmed fewer units than were
// attended (with the stock where the product can still be found).
#pragma once

#include "frame/data/uModuloDados.h"

#include <QDate>
#include <QString>

class TdmSaidaFolhas;
// The one instance for the whole run (null before it is created and after it is freed).
extern TdmSaidaFolhas* dmSaidaFolhas;

class TdmSaidaFolhas : public TDataModule<TdmSaidaFolhas, &dmSaidaFolhas>
{
public:
    static constexpr char16_t Descricao[] = u"de folhas de separação";

    // Needs dmPrincipal: the queries run on its main connection.
    TdmSaidaFolhas();

    // The quantity text of a sheet as a SQL expression, the same on both backends: for a
    // package of one unit (or an unset package, 0 or less) the units followed by " Un",
    // otherwise the whole packages (integer division) followed by " Cx(", the package and
    // ")". pUnidades and pEmbalagem are integer expressions of the statement.
    static QString TextoQuantidade(const QString& pUnidades, const QString& pEmbalagem);

    // The pick list of the volume: per product line with attended units, one row per address
    // its lot lines with attended units come from (the picking address when it has none):
    // CdVolume, cdProduto, nmEndereco, endMascara, qtSolicitada (quantity text of the
    // attended units), nmProduto, nmEAN, qtEmbalagem, QtUnid (attended units of the volume),
    // qtConferida (0); by address name.
    TDataPacket ListarItensImpressao(qint64 pCdVolume, const QString& pMascaraPicking,
                                     const QString& pMascaraPallet);
    // The lot lines of the volume's lot-controlled products that come from more than one lot:
    // nmEndereco, endMascara, cdProduto, nmProduto, nmEAN, nmLote, dtVencimento, qtSolicitada
    // (quantity text of the line's requested units); by address, expiry, lot.
    TDataPacket RelatorioQuebraLote(qint64 pCdVolume, const QString& pMascaraPicking,
                                    const QString& pMascaraPallet);

    // The divergent product lines (Separado above 0 and below the attended units) of the
    // returnable-box volumes (box type 1) whose box separation is not yet printed: CdCaixa,
    // CdVolume, DtFinalizacao, CdProduto, QtSolicitada, QtAtendida, QtEmbalagem, Separado; by
    // finishing time and volume.
    TDataPacket ImpressaoDivergencia();
    // The same lines, attended units above Separado packages, of the orders dated from
    // pDataInicial to pDataFinal (whole days), read through the main connection's data-set
    // routine.
    TDataPacket DadosImpressaoDivergencia(const QDate& pDataInicial, const QDate& pDataFinal);
    // A volume's divergent lines: NmEndereco (picking address), CdVolume, CdProduto,
    // NmProduto, QtSolicitada, QtAtendida, Separado, MascaraPicking; by product name.
    TDataPacket ImpressaoDivergenciaProdutos(qint64 pCdVolume, const QString& pMascaraPicking);
    // Where the product lies: its pallet-address stock (Ordem 1) and, with pAreaEspera, its
    // waiting-area stock under the kind's name (Ordem 2): cdProduto, nmLote, dtVencimento,
    // qtLote, dtEntrada, nmEndereco, MascaraPallet, Ordem; by Ordem, expiry, entry, address.
    TDataPacket ImpressaoDivergenciaEstoque(qint64 pCdProduto, const QString& pMascaraPallet,
                                            bool pAreaEspera);
    // Marks the box separation of that box and volume as printed; the rows it changed.
    int MarcarDivergenciaImpressa(qint64 pCdCaixa, qint64 pCdVolume);

private:
    // The address types of TbEndereco and the returnable plastic box type the sheets read.
    static constexpr int EnderecoPicking = 1;
    static constexpr int EnderecoPallet = 2;
    static constexpr int CaixaRetornavel = 1;

    // The mask of a lot line's address: the picking mask for a picking address, the pallet
    // mask for a pallet address, blank for any other address and for area stock (kinds other
    // than 4). The masks come as the markers named.
    static QString MascaraDoLote(const QString& pTipoEstoque, const QString& pTipoEndereco,
                                 const QString& pMarcadorPicking, const QString& pMarcadorPallet);
    // The product's main bar code, blank when it has none.
    static QString EanPrincipal(const QString& pProduto);

    TQuery qryListarItensImpressao;
    TQuery qryRelatorioQuebraLote;
    TQuery qryImpressaoDivergencia;
    TQuery qryImpressaoDivergenciaProdutos;
    TQuery qryImpressaoDivergenciaEstoque;
    TQuery qryMarcarDivergenciaImpressa;
    // Run through TdmPrincipal::GetDataSet, as the period sheet always was.
    QString FSqlDadosImpressaoDivergencia;
};
