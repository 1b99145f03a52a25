#include "stock/uTEstoqueProducao.h"

#include "frame/uFuncoes.h"
#include "stock/uDmEstoqueProducao.h"

using namespace Qt::StringLiterals;

namespace {
TdmEstoqueProducao& modulo()
{
    return TdmEstoqueProducao::Modulo();
}
} // namespace

void TEstoqueProducao::Salvar(int pCodigoEndereco, int pCodigoLote, int pQuantidade)
{
    modulo().Salvar(pCodigoEndereco, pCodigoLote, pQuantidade);
}

TDataPacket TEstoqueProducao::ListarEstoque(QString pCodigoProduto, QString pLote, QString pEnderecoInicial,
                                            QString pEnderecoFinal, QString pCodigoSetor)
{
    ValidarParametroTexto(pCodigoProduto);
    ValidarParametroTexto(pLote);
    ValidarParametroTexto(pEnderecoInicial);
    ValidarParametroTexto(pEnderecoFinal);
    ValidarParametroTexto(pCodigoSetor);
    const QString todos = u"%"_s;
    if (pEnderecoInicial == todos && pEnderecoFinal == todos) {
        pEnderecoInicial = u"0"_s;
        pEnderecoFinal = u"999999999999"_s;
    } else if (pEnderecoInicial == todos) {
        pEnderecoInicial = pEnderecoFinal;
    } else if (pEnderecoFinal == todos) {
        pEnderecoFinal = pEnderecoInicial;
    }
    return modulo().ListarEstoque(pCodigoProduto, pLote, pEnderecoInicial, pEnderecoFinal, pCodigoSetor);
}

int TEstoqueProducao::PegarEstoqueProduto(qint64 pCodigoProduto, const QString& pEndereco)
{
    return modulo().PegarEstoqueProduto(pCodigoProduto, pEndereco);
}

TDataPacket TEstoqueProducao::GetEstoqueExportaERP(qint64 pCdProduto, int /*pCdSetor*/)
{
    return modulo().GetEstoqueExportaERP(pCdProduto);
}

TDataPacket TEstoqueProducao::ListarLotes(qint64 pCodigoProduto, int pCodigoEndereco)
{
    return modulo().ListarLotes(pCodigoProduto, pCodigoEndereco);
}

TDataPacket TEstoqueProducao::GetEstoqueByProdEnd(qint64 pCdProduto, const QString& pNmEndereco,
                                                  int pAddEspera)
{
    return modulo().GetEstoqueByProdEnd(pCdProduto, pNmEndereco, pAddEspera);
}

TDataPacket TEstoqueProducao::PegarEstoqueConsultaColetor(const QString& vEndereco, const QString& vProduto)
{
    return modulo().PegarEstoqueConsultaColetor(vEndereco, vProduto);
}

TDataPacket TEstoqueProducao::GetConsEstDisponivel(int pCdEndereco, int pCdLote)
{
    return modulo().GetConsEstDisponivel(pCdEndereco, pCdLote);
}

TDataPacket TEstoqueProducao::DhsEstoque()
{
    return modulo().DhsEstoque();
}

TDataPacket TEstoqueProducao::AlertaProdVenc()
{
    return modulo().AlertaProdVenc();
}

void TEstoqueProducao::SalvarRetorno(const QByteArray& pXML)
{
    modulo().SalvarRetorno(QString::fromUtf8(pXML));
}
