/*
 * Changes and queries the stock held on addresses, mostly by handing the arguments to the data
 * module unchanged. ListarEstoque is the exception: it normalises its filters and completes a
 * half-given address range before the query.
 */
#include "stock/uTEstoqueProducao.h"

#include "frame/uFuncoes.h"
#include "masterdata/uTProduto.h"
#include "stock/uDmEstoqueProducao.h"

using namespace Qt::StringLiterals;

void TEstoqueProducao::Salvar(int pCodigoEndereco, int pCodigoLote, int pQuantidade)
{
    TdmEstoqueProducao::Modulo().Salvar(pCodigoEndereco, pCodigoLote, pQuantidade);
}

TDataPacket TEstoqueProducao::ListarEstoque(QString pCodigoProduto, QString pLote, QString pEnderecoInicial,
                                            QString pEnderecoFinal, QString pCodigoSetor)
{
    // These calls must come before the range logic, which recognises a blank bound by the "%" they
    // leave in its place.
    ValidarParametroTexto(pCodigoProduto);
    ValidarParametroTexto(pLote);
    ValidarParametroTexto(pEnderecoInicial);
    ValidarParametroTexto(pEnderecoFinal);
    ValidarParametroTexto(pCodigoSetor);
    const QString todos = u"%"_s;
    // With no bound given, the range is opened to the widest texts; the bounds are strings, not
    // numbers.
    if (pEnderecoInicial == todos && pEnderecoFinal == todos) {
        pEnderecoInicial = u"0"_s;
        pEnderecoFinal = u"999999999999"_s;
    } else if (pEnderecoInicial == todos) {
        // A single bound is copied to the other side: a blank start with "10203" as the end
        // becomes "10203" to "10203", so only that address is listed.
        pEnderecoInicial = pEnderecoFinal;
    } else if (pEnderecoFinal == todos) {
        pEnderecoFinal = pEnderecoInicial;
    }
    return TdmEstoqueProducao::Modulo().ListarEstoque(pCodigoProduto, pLote, pEnderecoInicial, pEnderecoFinal,
                                                      pCodigoSetor);
}

int TEstoqueProducao::PegarEstoqueProduto(qint64 pCodigoProduto, const QString& pEndereco)
{
    // Answered by TProduto rather than this class's data module, so both classes give the same
    // figure for an address.
    return TProduto::EstoqueNoEndereco(pCodigoProduto, pEndereco);
}

// The sector stays in the signature for callers, but its name is commented out because nothing
// reads it.
TDataPacket TEstoqueProducao::GetEstoqueExportaERP(qint64 pCdProduto, int /*pCdSetor*/)
{
    return TdmEstoqueProducao::Modulo().GetEstoqueExportaERP(pCdProduto);
}

TDataPacket TEstoqueProducao::ListarLotes(qint64 pCodigoProduto, int pCodigoEndereco)
{
    return TdmEstoqueProducao::Modulo().ListarLotes(pCodigoProduto, pCodigoEndereco);
}

TDataPacket TEstoqueProducao::GetEstoqueByProdEnd(qint64 pCdProduto, const QString& pNmEndereco,
                                                  int pAddEspera)
{
    return TdmEstoqueProducao::Modulo().GetEstoqueByProdEnd(pCdProduto, pNmEndereco, pAddEspera);
}

TDataPacket TEstoqueProducao::PegarEstoqueConsultaColetor(const QString& vEndereco, const QString& vProduto)
{
    return TdmEstoqueProducao::Modulo().PegarEstoqueConsultaColetor(vEndereco, vProduto);
}

TDataPacket TEstoqueProducao::GetConsEstDisponivel(int pCdEndereco, int pCdLote)
{
    return TdmEstoqueProducao::Modulo().GetConsEstDisponivel(pCdEndereco, pCdLote);
}

TDataPacket TEstoqueProducao::DhsEstoque()
{
    return TdmEstoqueProducao::Modulo().DhsEstoque();
}

TDataPacket TEstoqueProducao::AlertaProdVenc()
{
    return TdmEstoqueProducao::Modulo().AlertaProdVenc();
}

void TEstoqueProducao::SalvarRetorno(const QByteArray& pXML)
{
    // The bytes are decoded as UTF-8 whatever encoding the XML declares; sequences that are
    // invalid in UTF-8 become replacement characters instead of raising an error.
    TdmEstoqueProducao::Modulo().SalvarRetorno(QString::fromUtf8(pXML));
}
