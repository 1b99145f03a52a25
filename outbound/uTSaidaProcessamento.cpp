// The processing plans of an order and the data of its separation labels.
#include "outbound/uTSaida.h"

#include "frame/uTParametro.h"
#include "outbound/uDmSaidaProcessamento.h"
#include "outbound/uFiltroProcessar.h"

#include <utility>

using namespace Qt::StringLiterals;

namespace {
// Only the value "1", with or without blanks around it, switches a parameter on. Anything else,
// "0" and blank included, counts as off.
bool ligado(const QString& pParametro)
{
    return TParametro::PegarParametro(pParametro).trimmed() == u"1"_s;
}
} // namespace

TDataPacket TSaida::ListarCaixaFechada() const
{
    // The switches are read on each call and not kept in the object. FCodigo must already hold the
    // order's code.
    const bool espera = ligado(u"saiBuscarAreaEspera"_s);
    const bool reposicao = ligado(u"saiDesconsiderarReposicao"_s);
    return TdmSaidaProcessamento::Modulo().ListarCaixaFechada(FCodigo, espera, reposicao);
}

TDataPacket TSaida::ListarCaixaFracionada() const
{
    return TdmSaidaProcessamento::Modulo().ListarCaixaFracionada(FCodigo, ligado(u"saiBuscarAreaEspera"_s));
}

// The texts are taken by value and moved into the filter, so they must not be read after that. All
// nine have the same type, so their order must match FiltroProcessar exactly; the compiler would
// not catch a swap. The last flag is accepted but has no effect.
TDataPacket TSaida::EtiquetaSeparacao(int pCodigoTipo, QString pCodigo, QString pDocumento,
                                      QString pDataInicial, QString pDataFinal, QString pRotaInicial,
                                      QString pRotaFinal, QString pSetor, QString pStatus, QString pCliente,
                                      bool /*Imprimir*/)
{
    return TdmSaidaProcessamento::Modulo().EtiquetaSeparacao(
        FiltroProcessar(pCodigoTipo, std::move(pCodigo), std::move(pDocumento), std::move(pDataInicial),
                        std::move(pDataFinal), std::move(pRotaInicial), std::move(pRotaFinal),
                        std::move(pSetor), std::move(pStatus), std::move(pCliente)));
}

// The order comes from the argument and not from FCodigo, unlike in the two listings above.
TDataPacket TSaida::EtqSeparacaoFracionada(qint64 vCdSaida)
{
    return TdmSaidaProcessamento::Modulo().EtqSeparacaoFracionada(vCdSaida);
}

bool TSaida::EtqFracionadaPorSetor(qint64 pCdVolume, int pEnderecoSetor)
{
    return TdmSaidaProcessamento::Modulo().EtqFracionadaPorSetor(pCdVolume, pEnderecoSetor);
}
