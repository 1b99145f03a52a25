/*
 * Lists, deletes and saves the bar codes of products. Saving opens a transaction, reserves the
 * table, runs the checks and then writes, so what the checks found still holds when the row is
 * stored. Failures of saving and deleting leave through LogExceptionSemPrefixo.
 */
#include "masterdata/uTProdutoEAN.h"

#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncoes.h"
#include "masterdata/uDmProdutoEAN.h"
#include "masterdata/uTProduto.h"

using namespace Qt::StringLiterals;

TDataPacket TProdutoEAN::ListarEANs(qint64 pCodigoProduto)
{
    return TdmProdutoEAN::Modulo().ListarEANs(pCodigoProduto);
}

TDataPacket TProdutoEAN::ListarParaCadastro(qint64 pCodigoProduto)
{
    const TDataPacket lista = ListarEANs(pCodigoProduto);
    TDataPacket codigos({TFieldDef(u"cdEAN"_s, ftInteger, 0, u"Código"_s, false),
                         TFieldDef(u"nmEAN"_s, ftString, 0, u"EAN"_s),
                         TFieldDef(u"qtEAN"_s, ftInteger, 0, u"Qtd."_s),
                         TFieldDef(u"Principal"_s, ftString, 1, u"Principal"_s)});
    codigos.Reserve(lista.RecordCount());
    for (int i = 0; i < lista.RecordCount(); ++i)
        codigos.AppendRow({lista.Value(i, u"cdEAN"_s), lista.Value(i, u"nmEAN"_s), lista.Value(i, u"qtEAN"_s),
                           lista.AsInteger(i, u"Principal"_s) == 1 ? u"X"_s : QString()});
    return codigos;
}

void TProdutoEAN::Excluir(int pCodigo)
{
    try {
        TdmProdutoEAN::Modulo().Excluir(pCodigo);
    } catch (const Exception& e) {
        // A static method has no object to log through, so an empty one is made for the call.
        TProdutoEAN().LogExceptionSemPrefixo(e.Message());
    }
}

void TProdutoEAN::ValidarDados()
{
    // Zero passes, as it marks a new row; the last check then accepts that row if CodigoDoEAN also
    // gives 0 for its text.
    if (FCodigo < 0)
        throw Exception(u"Código EAN inválido!"_s);
    // The result replaces the field, so the empty test, the searches and the write in Salvar all
    // use the same text.
    FEAN = RemoverEspacos(FEAN);
    if (FEAN.isEmpty())
        throw Exception(u"Informe o EAN do produto!"_s);
    if (FQuantidade <= 0)
        throw Exception(u"Quantidade vinculada ao EAN inválida!"_s);
    // The text is tried as a product code and as a bar code ignoring leading zeros; nothing
    // found: the code is free.
    const std::unique_ptr<TProduto> dono = TProduto::ProcurarProduto(FEAN);
    if (!dono)
        return;
    if (dono->Codigo() != FCodigoProduto)
        throw Exception(u"O EAN informado está vinculado a outro produto.\r\rCódigo: "_s +
                        QString::number(dono->Codigo()) + u"\r"_s + u"Produto: "_s + dono->Nome());
    // The same digits with other leading zeros are another code of this product; the same
    // text is this row only.
    if (TdmProdutoEAN::Modulo().CodigoDoEAN(FCodigoProduto, FEAN) != FCodigo)
        throw Exception(u"Código EAN já cadastrado para este produto!"_s);
}

void TProdutoEAN::Salvar()
{
    TdmProdutoEAN& dm = TdmProdutoEAN::Modulo();
    try {
        TTransacao transacao(dm.Conexao());
        // The checks hold until commit: no other save stores the same code meanwhile.
        dm.ReservarEANs();
        ValidarDados();
        // Must come before the write: with code 3 as main, saving code 5 as main first clears 3
        // and then stores 5 with the mark. The other order would clear the mark just written.
        if (FPrincipal)
            dm.DesmarcarPrincipal(FCodigoProduto);
        // The new number stays in a local until the commit. If the save fails, FCodigo is still 0
        // and another try inserts again instead of changing a row that was not kept.
        int codigo = FCodigo;
        if (codigo == 0)
            codigo = dm.Inserir(FCodigoProduto, FEAN, FPrincipal, FQuantidade);
        else if (dm.Alterar(codigo, FEAN, FPrincipal, FQuantidade) == 0)
            throw Exception(u"Código EAN inválido!"_s);
        transacao.Commit();
        FCodigo = codigo;
    } catch (const Exception& e) {
        LogExceptionSemPrefixo(e.Message());
    }
}
