/*
 * Reads boxes from the database into TCaixa objects and carries out their status changes,
 * registration, deletion and reports through TdmCaixa. Single boxes are built from a packet by
 * DaLinha, while searches and reports are returned as packets. The operations that write are
 * static and take a box code, so a TCaixa already in memory does not see their effect. They catch
 * the module's exception and raise it again through a local TCaixa, because LogException is called
 * on an instance.
 */
#include "outbound/uTCaixa.h"

#include "frame/core/uException.h"
#include "frame/data/uQuery.h"
#include "frame/uFuncoes.h"
#include "outbound/uDmCaixa.h"
#include "masterdata/uStatusCaixa.h"
#include "masterdata/uTCaixaTipo.h"

#include <QDate>

using namespace Qt::StringLiterals;

TCaixa::TCaixa()
    : FStatus(std::make_unique<TCaixaStatus>()), FMotivoRetirada(std::make_unique<TCaixaMotivoRetirada>())
{
}

TCaixa::~TCaixa() = default;

// Drops the cached type only when its code differs: with type 2 loaded, setting 5 frees it and the
// next Tipo() loads 5, while setting 2 again keeps it. A pointer obtained earlier from Tipo() is
// no longer valid once the type is freed.
void TCaixa::setCodigoTipo(int valor)
{
    FCodigoTipo = valor;
    if (FTipo && FTipo->Codigo() != valor)
        FTipo.reset();
}

// With code -1 and no type kept, this returns null without a lookup. The box owns the returned
// object.
TCaixaTipo* TCaixa::Tipo()
{
    if (!FTipo && FCodigoTipo >= 0)
        FTipo = TCaixaTipo::PegarTipoCaixa(FCodigoTipo);
    return FTipo.get();
}

void TCaixa::setTipo(std::unique_ptr<TCaixaTipo> valor)
{
    FTipo = std::move(valor);
    FCodigoTipo = FTipo ? FTipo->Codigo() : -1;
}

std::unique_ptr<TCaixa> TCaixa::DaLinha(const TDataPacket& l)
{
    auto caixa = std::make_unique<TCaixa>();
    // An empty packet gives type code 0, not the -1 of a new TCaixa. Only GetCaixa gets this far
    // with one, since PegarCaixa raises first.
    if (l.IsEmpty()) {
        caixa->FCodigoTipo = 0;
        return caixa;
    }
    caixa->FCodigo = l.AsLargeInt(0, u"cdCaixa"_s);
    caixa->FCodigoTipo = l.AsInteger(0, u"cdCaixaTipo"_s);
    caixa->FStatus->setCodigo(l.AsInteger(0, u"cdCaixaStatus"_s));
    caixa->FStatus->setNome(l.AsString(0, u"nmCaixaStatus"_s));
    caixa->FMotivoRetirada->setCodigo(l.AsInteger(0, u"cdCaixaMotivoRetirada"_s));
    caixa->FMotivoRetirada->setNome(l.AsString(0, u"nmCaixaMotivoRetirada"_s));
    return caixa;
}

std::unique_ptr<TCaixa> TCaixa::PegarCaixa(qint64 pCodigo)
{
    const TDataPacket l = TdmCaixa::Modulo().PegarCaixa(pCodigo);
    if (l.IsEmpty())
        TCaixa().LogExceptionSemPrefixo(u"Código da Caixa não encontrado!"_s);
    return DaLinha(l);
}

std::unique_ptr<TCaixa> TCaixa::GetCaixa(qint64 pCodigo)
{
    return DaLinha(TdmCaixa::Modulo().PegarCaixa(pCodigo));
}

void TCaixa::RegistrarEmLoja(qint64 pCodigoCaixa)
{
    try {
        TdmCaixa::Modulo().AlterarStatus(pCodigoCaixa, CodigoDe(StatusCaixa::EmLoja), 0);
    } catch (const Exception& e) {
        TCaixa().LogException(e.Message());
    }
}

void TCaixa::RegistrarRetorno(qint64 pCodigoCaixa)
{
    try {
        TdmCaixa::Modulo().AlterarStatus(pCodigoCaixa, CodigoDe(StatusCaixa::Disponivel), 0);
    } catch (const Exception& e) {
        TCaixa().LogException(u"Erro: "_s + e.Message());
    }
}

void TCaixa::InserirCaixa(int pCodigoTipo, qint64 pCodigoCaixa)
{
    try {
        // The module takes the box first and the type second, the reverse of this method; both are
        // integers, so a swap would still compile.
        TdmCaixa::Modulo().Inserir(pCodigoCaixa, pCodigoTipo);
    } catch (const Exception& e) {
        TCaixa().LogException(e.Message());
    }
}

void TCaixa::ExcluirCaixa(qint64 pCodigoCaixa)
{
    try {
        TdmCaixa::Modulo().Excluir(pCodigoCaixa);
    } catch (const Exception& e) {
        // The delete is simply tried, and the foreign keys decide. LogException raises, so a
        // failure of another kind ends there; for a foreign key violation LogError records the
        // text and the throw below carries the message to the user.
        const TCaixa caixa;
        // Only rows that refer to the box make its history message; any other failure
        // reaches the user as it is.
        if (!TQuery::ViolacaoDeChaveEstrangeira(e))
            caixa.LogException(e.Message());
        caixa.LogError(
            u"Operação não permitida! Esta Caixa possui histórico de uso e não pode ser exluída."_s);
        throw Exception(
            u"Operação não permitida!\rEsta Caixa possui histórico de uso e não pode ser excluída. "_s);
    }
}

void TCaixa::RetirarCaixa(int pCodigoMotivo, qint64 pCodigoCaixa)
{
    try {
        TdmCaixa::Modulo().AlterarStatus(pCodigoCaixa, CodigoDe(StatusCaixa::Retirada), pCodigoMotivo);
    } catch (const Exception& e) {
        TCaixa().LogException(e.Message());
    }
}

TDataPacket TCaixa::Pesquisar(qint64 pCodigoInicial, qint64 pCodigoFinal)
{
    return TdmCaixa::Modulo().Pesquisar(pCodigoInicial, pCodigoFinal);
}

namespace {
// A date of the status filters: blank, or a masked field emptied to its separators and blanks,
// is no bound; anything else must be a date.
QDate dataDoFiltroCaixa(const QString& pTexto, const QString& pNome)
{
    // Separators and blanks are removed only to test for emptiness: "__/__/____" leaves nothing
    // and gives a null QDate, while "05/__/____" leaves "05", so the text as typed goes on to
    // ValidarData.
    QString resto = pTexto;
    resto.remove(u'/').remove(u'_');
    if (resto.trimmed().isEmpty())
        return {};
    return ValidarData(pTexto.trimmed(), pNome);
}
} // namespace

TDataPacket TCaixa::RelatorioStatus(const QString& pDtInicio, const QString& pDtFinal, int pCdCaixaStatus,
                                    int pCdCliente, int pCdRota)
{
    const QDate inicio = dataDoFiltroCaixa(pDtInicio, u"Data Inicial"_s);
    const QDate fim = dataDoFiltroCaixa(pDtFinal, u"Data Final"_s);
    return TdmCaixa::Modulo().RelatorioStatus(inicio, fim, pCdCaixaStatus, pCdCliente, pCdRota);
}

TDataPacket TCaixa::RelRastreamentoStatus(const QString& pDtInicio, const QString& pDtFinal,
                                          int pCdCaixaStatus, int pCdCliente, int pCdRota)
{
    const QDate inicio = dataDoFiltroCaixa(pDtInicio, u"Data Inicial"_s);
    const QDate fim = dataDoFiltroCaixa(pDtFinal, u"Data Final"_s);
    return TdmCaixa::Modulo().RelRastreamentoStatus(inicio, fim, pCdCaixaStatus, pCdCliente, pCdRota);
}

// Route comes before client here, the opposite of the two reports above, and both are int, so
// exchanged arguments would still compile.
TDataPacket TCaixa::RelCaixaSitRotaCli(int pCdRota, int pCdCliente, const QString& pDataInicial,
                                       const QString& pDataFinal)
{
    const QDate inicio = dataDoFiltroCaixa(pDataInicial, u"Data Inicial"_s);
    const QDate fim = dataDoFiltroCaixa(pDataFinal, u"Data Final"_s);
    return TdmCaixa::Modulo().RelCaixaSitRotaCli(pCdRota, pCdCliente, inicio, fim);
}
