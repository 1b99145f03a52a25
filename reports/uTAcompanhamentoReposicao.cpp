/*
 * Builds the lists of the replenishment follow-up by leaving each search to TReposicao and, for
 * the sector and product lists, passing the result through ComDiferenca. That helper changes the
 * packet it receives by value and needs the three column names it is given to exist in it. The
 * order list is handed on untouched.
 */
#include "reports/uTAcompanhamentoReposicao.h"

#include "stock/uTReposicao.h"

using namespace Qt::StringLiterals;

namespace {
// Adds Diferenca (attended − requested) and names the rows without a sector.
TDataPacket ComDiferenca(TDataPacket pLista, const QString& pSolicitada, const QString& pAtendida,
                         const QString& pSetor)
{
    const int solicitada = pLista.IndiceDoCampo(pSolicitada);
    const int atendida = pLista.IndiceDoCampo(pAtendida);
    // A null cell counts as 0: 10 requested and 7 attended give -3, and 10 requested with a null
    // attended give -10.
    pLista.AddField(TFieldDef(u"Diferenca"_s, ftInteger), [&](int i) {
        return QVariant(pLista.Value(i, atendida).toLongLong() - pLista.Value(i, solicitada).toLongLong());
    });
    const int setor = pLista.IndiceDoCampo(pSetor);
    // Only a null sector is named; an empty text stays as it is.
    for (int i = 0; i < pLista.RecordCount(); ++i)
        if (pLista.Value(i, setor).isNull())
            pLista.SetValue(i, setor, TAcompanhamentoReposicao::SemEndereco());
    return pLista;
}
} // namespace

QString TAcompanhamentoReposicao::SemEndereco()
{
    return u"SEM ENDEREÇO"_s;
}

TDataPacket TAcompanhamentoReposicao::Ordens(const QString& pData, const QString& pCodigo)
{
    return TReposicao::PesquisarConferencia(pData, pCodigo);
}

TDataPacket TAcompanhamentoReposicao::Setores(int pCodReposicao)
{
    return ComDiferenca(TReposicao::ListarConferenciaSetor(pCodReposicao), u"QtSolicitada"_s, u"QtAtendida"_s,
                        u"NmEnderecoSetor"_s);
}

TDataPacket TAcompanhamentoReposicao::Produtos(int pCodReposicao)
{
    return ComDiferenca(TReposicao::ListarConferenciaPorCodigo(pCodReposicao), u"qtSolicitada"_s,
                        u"qtAtendida"_s, u"nmEnderecoSetor"_s);
}

QString TAcompanhamentoReposicao::TextoDoTotal(int pRegistros)
{
    return pRegistros > 0 ? u"Total Registros: "_s + QString::number(pRegistros) : u"Total Registros:"_s;
}
