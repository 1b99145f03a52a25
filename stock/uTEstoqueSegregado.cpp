/*
 * Moves stock into and out of segregation and writes off segregated stock in the older tables.
 * SalvarMovimentacao is the full path: it holds the lot, checks both sides, changes the two
 * quantities and records the movement, all in one transaction. It uses Salvar for the segregated
 * side, which other movements can also call inside their own transaction. PostBaixa works apart
 * from these, with the older reason codes, and GetBaixa reads back what it wrote.
 */
#include "stock/uTEstoqueSegregado.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncoes.h"
#include "masterdata/uTLote.h"
#include "stock/uDmEstoqueSegregado.h"
#include "stock/uTEstoqueEspera.h"
#include "stock/uTEstoqueProducao.h"
#include "stock/uTEstoqueTipo.h"

using namespace Qt::StringLiterals;

// The sign gives the direction: 5 units entering segregation come as 5, the same units leaving as
// -5.
void TEstoqueSegregado::Salvar(int pCodigoLote, int pCodigoMotivo, int pQtdLote)
{
    TdmEstoqueSegregado::Modulo().Salvar(pCodigoLote, pCodigoMotivo, pQtdLote);
}

TDataPacket TEstoqueSegregado::ListarEstoque(QString pProduto, QString pLote, QString pFabricante,
                                             QString pMotivo)
{
    // The filters are taken by value, so nothing done to them here reaches the caller's strings.
    ValidarParametroTexto(pProduto);
    ValidarParametroTexto(pLote);
    ValidarParametroTexto(pFabricante);
    ValidarParametroTexto(pMotivo);
    return TdmEstoqueSegregado::Modulo().ListarEstoque(pProduto, pLote, pFabricante, pMotivo);
}

TDataPacket TEstoqueSegregado::GetEstoqueByProdEnd(qint64 pCdProduto, const QString& /*pNmEndereco*/)
{
    return TdmEstoqueSegregado::Modulo().GetEstoqueByProdEnd(pCdProduto);
}

void TEstoqueSegregado::SalvarMovimentacao(int TpMovimentacao, int CdEndereco, int CdMotivo, int CdLote,
                                           int QtMov, const QString& Usuario)
{
    // Exists for its logging methods, which need an object; the private constructor leaves making
    // one to the class.
    const TEstoqueSegregado registro;
    // Refused before the transaction begins, so no lot is held for it, and the else branch below
    // can count on type 1.
    if (TpMovimentacao != 0 && TpMovimentacao != 1)
        registro.LogExceptionSemPrefixo(u"Tipo de movimentação inválido: "_s +
                                        QString::number(TpMovimentacao) + u'.');
    // The lot is held before its quantities are read (see TLote::TravarLotes); a lock conflict
    // lost to another workstation runs the move again when it began the transaction.
    TTransacao::Repetir(TdmEstoqueSegregado::Modulo().Conexao(), [&] {
        TLote::TravarLotes({CdLote});
        const TDataPacket lote = TdmEstoqueSegregado::Modulo().DadosDoLote(CdLote);
        if (lote.RecordCount() == 0)
            registro.LogExceptionSemPrefixo(u"Lote não encontrado!"_s);
        // A null value means that no such address exists, and is told apart here from a name that
        // is merely empty.
        const QVariant nome = TdmEstoqueSegregado::Modulo().NomeDoEndereco(CdEndereco);
        if (nome.isNull())
            registro.LogExceptionSemPrefixo(u"Endereço não encontrado!"_s);
        const QString endereco = nome.toString();
        // The waiting area is recognised by the name of its pseudo-address, not by its code; its
        // stock is kept by TEstoqueEspera instead of per address.
        const bool espera = endereco == QString::fromUtf16(EstoqueTipo::EnderecoEspera);
        const QString segregado = QString::fromUtf16(EstoqueTipo::EnderecoSegregado);
        const QString nmLote = lote.AsString(0, u"nmLote"_s);

        if (TpMovimentacao == 0) {
            // Into segregation: the address (or waiting-area) row must exist to give the quantity.
            const QVariant origem =
                espera ? TdmEstoqueSegregado::Modulo().QuantidadeNaEspera(CdLote)
                       : TdmEstoqueSegregado::Modulo().QuantidadeNoEndereco(CdEndereco, CdLote);
            if (origem.isNull())
                registro.LogExceptionSemPrefixo(u"O lote "_s + nmLote + u" não tem estoque no endereço "_s +
                                                endereco + u'.');
            // Both sides change by the same quantity with opposite signs, so the lot's total stays
            // the same: for 5 units, -5 here and 5 in the segregated stock.
            if (espera)
                TEstoqueEspera::Salvar(CdLote, -QtMov);
            else
                TEstoqueProducao::Salvar(CdEndereco, CdLote, -QtMov);
            Salvar(CdLote, CdMotivo, QtMov);
        } else {
            // Out of segregation: the row of lot and reason must exist to give the quantity.
            if (TdmEstoqueSegregado::Modulo().Quantidade(CdLote, CdMotivo).isNull())
                registro.LogExceptionSemPrefixo(u"O lote "_s + nmLote +
                                                u" não tem estoque segregado pelo motivo "_s +
                                                QString::number(CdMotivo) + u'.');
            if (espera)
                TEstoqueEspera::Salvar(CdLote, QtMov);
            else
                TEstoqueProducao::Salvar(CdEndereco, CdLote, QtMov);
            Salvar(CdLote, CdMotivo, -QtMov);
        }
        // Written last, once both quantities have changed. The last two places are origin and
        // destination: type 0 gives address to segregated, type 1 segregated to address.
        TdmEstoqueSegregado::Modulo().InserirMovimentacao(
            lote.AsLargeInt(0, u"cdProduto"_s), nmLote, lote.Value(0, u"dtFabricacao"_s),
            lote.Value(0, u"dtVencimento"_s), QtMov, TpMovimentacao == 0 ? endereco : segregado,
            TpMovimentacao == 0 ? segregado : endereco, Usuario);
    });
}

bool TEstoqueSegregado::PostBaixa(int pCodMotivo, qint64 pCodProduto, const QString& pLote, int pQuantidade,
                                  const QString& pDocumento, const QString& pUsuario)
{
    try {
        // Reason 1000 stays 1000, while 1001 becomes 21001; both statements below must use this
        // converted code to meet the older rows.
        const int motivo = MotivoAntigo(pCodMotivo);
        // The write-off row and the lowered quantity belong together, so one Commit closes both.
        TTransacao transacao(TdmEstoqueSegregado::Modulo().Conexao());
        // Document and user are cut to 20 and 50 characters; GetBaixa must cut the document to the
        // same length.
        TdmEstoqueSegregado::Modulo().InserirBaixa(motivo, pCodProduto, pLote, pQuantidade,
                                                   pDocumento.left(20), pUsuario.left(50));
        TdmEstoqueSegregado::Modulo().BaixarAntigo(motivo, pCodProduto, pLote, pQuantidade);
        transacao.Commit();
    } catch (const Exception& e) {
        TEstoqueSegregado().LogExceptionSemPrefixo(u"Erro: "_s + e.Message());
    }
    // Reached after the Commit alone, as the handler above raises; a caller learns of a failure by
    // the exception, never by false.
    return true;
}

TDataPacket TEstoqueSegregado::GetBaixa(const QString& pDocumento)
{
    // Cut as in PostBaixa, so a document of 25 characters still finds the rows stored under its
    // first 20.
    return TdmEstoqueSegregado::Modulo().GetBaixa(pDocumento.left(20));
}
