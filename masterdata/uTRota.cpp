#include "masterdata/uTRota.h"

#include "masterdata/uDmRota.h"
#include "masterdata/uTextoSql.h"

using namespace Qt::StringLiterals;

namespace {
// A blank text matches anything; any other text matches itself only.
QString padrao(const QString& texto)
{
    const QString t = texto.trimmed();
    return t.isEmpty() ? u"%"_s : SemCuringas(t);
}
} // namespace

TRota::TRota() : FStatus(std::make_unique<TRotaStatus>()) {}

TRota::~TRota() = default;

std::unique_ptr<TRota> TRota::PegarRota(int pCodigo)
{
    const TDataPacket linhas = TDmRota::Modulo().PegarRota(pCodigo);
    if (linhas.IsEmpty())
        TRota().LogExceptionSemPrefixo(u"Código da Rota não encontrado!"_s);
    auto rota = std::make_unique<TRota>();
    rota->FCodigo = linhas.AsInteger(0, u"cdRota"_s);
    rota->FCodigoAnterior = rota->FCodigo;
    rota->FNome = linhas.AsString(0, u"nmRota"_s);
    rota->FStatus = std::make_unique<TRotaStatus>(linhas.AsInteger(0, u"cdRotaStatus"_s),
                                                  linhas.AsString(0, u"nmRotaStatus"_s));
    rota->FCodigoTipoCaixa = linhas.AsInteger(0, u"cdCaixaTipo"_s);
    rota->FCodigoMotorista = linhas.AsInteger(0, u"cdMotorista"_s);
    rota->FCodigoCaminhao = linhas.AsInteger(0, u"cdCaminhao"_s);
    return rota;
}

TDataPacket TRota::Pesquisar(const QString& pCodigo, const QString& pNome, const QString& pStatus)
{
    return TDmRota::Modulo().Pesquisar(padrao(pCodigo), u'%' + SemCuringas(pNome.trimmed()) + u'%',
                                       padrao(pStatus));
}
