#include "outbound/uTCaixa.h"

#include "outbound/uDmCaixa.h"
#include "outbound/uTCaixaTipo.h"

using namespace Qt::StringLiterals;

TCaixa::TCaixa()
    : FStatus(std::make_unique<TCaixaStatus>()), FMotivoRetirada(std::make_unique<TCaixaMotivoRetirada>())
{
}

TCaixa::~TCaixa() = default;

void TCaixa::setCodigoTipo(int valor)
{
    FCodigoTipo = valor;
    if (FTipo && FTipo->Codigo() != valor)
        FTipo.reset();
}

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

std::unique_ptr<TCaixa> TCaixa::PegarCaixa(qint64 pCodigo)
{
    const TDataPacket l = TdmCaixa::Modulo().PegarCaixa(pCodigo);
    if (l.IsEmpty())
        TCaixa().LogExceptionSemPrefixo(u"Código da Caixa não encontrado!"_s);
    auto caixa = std::make_unique<TCaixa>();
    caixa->FCodigo = l.AsLargeInt(0, u"cdCaixa"_s);
    caixa->FCodigoTipo = l.AsInteger(0, u"cdCaixaTipo"_s);
    caixa->FStatus->setCodigo(l.AsInteger(0, u"cdCaixaStatus"_s));
    caixa->FStatus->setNome(l.AsString(0, u"nmCaixaStatus"_s));
    caixa->FMotivoRetirada->setCodigo(l.AsInteger(0, u"cdCaixaMotivoRetirada"_s));
    caixa->FMotivoRetirada->setNome(l.AsString(0, u"nmCaixaMotivoRetirada"_s));
    return caixa;
}
