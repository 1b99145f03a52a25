// TEndereco: the address reports and the release of picking addresses from their products.
#include "frame/core/uException.h"
#include "frame/data/uTransacao.h"
#include "frame/uFuncao.h"
#include "frame/uTHistorico.h"
#include "masterdata/uDmEndereco.h"
#include "masterdata/uTEndereco.h"
#include "masterdata/uTProduto.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace {
// Blank text becomes "%", which lets a sector filter match any code; " 12 " becomes "12".
QString SetorOuTodos(const QString& pCodigoSetor)
{
    const QString setor = pCodigoSetor.trimmed();
    return setor.isEmpty() ? u"%"_s : setor;
}
} // namespace

TDataPacket TEndereco::GetEnderecoOcupacao(const QString& pCodigoSetor, const QString& pSituacao,
                                           const QString& pEnderecoInicial, const QString& PEnderecoFinal)
{
    QList<int> setores;
    // Empty parts are dropped, but a part holding just a space is kept and fails the number test:
    // "3,,5" gives 3 and 5, while "3, ,5" raises. Empty text leaves the list empty.
    for (const QString& parte : pCodigoSetor.split(u',', Qt::SkipEmptyParts)) {
        bool numero = false;
        const int setor = parte.trimmed().toInt(&numero);
        if (!numero)
            throw Exception(u"Setor inválido!"_s);
        setores << setor;
    }
    // The blank test has to come before at(0), which needs at least one character. " livre" gives
    // 'L', blank gives 'T'.
    const QChar situacao = pSituacao.trimmed().isEmpty() ? u'T' : pSituacao.trimmed().at(0).toUpper();
    return TdmEndereco::Modulo().EnderecoOcupacao(setores, situacao, pEnderecoInicial, PEnderecoFinal);
}

TDataPacket TEndereco::ListarEnderecamento(const QString& pCodigoSetor, int pStatus)
{
    return TdmEndereco::Modulo().ListarEnderecamento(SetorOuTodos(pCodigoSetor), pStatus);
}

// The period counts in blocks of 30 days: with 2, the start is today minus 59 days (-60 + 1), the
// earliest day that still counts. The qint64 cast keeps the product from overflowing int.
TDataPacket TEndereco::AnaliseUsoPicking(const QString& pCodigoSetor, int pPeriodoInativo)
{
    // A movement counts when its day comes after the day now minus the period.
    const QDate desde = QDate::currentDate().addDays(-qint64(pPeriodoInativo) * 30 + 1);
    return TdmEndereco::Modulo().AnaliseUsoPicking(SetorOuTodos(pCodigoSetor), desde);
}

void TEndereco::DesvincularPickings(const QList<qint64>& pProdutos, int pCodigoAutorizador,
                                    THistorico& pHistorico)
{
    TTransacao transacao(TdmEndereco::Modulo().Conexao());
    // One commit serves the whole list, so an exception on one product skips it for all of them.
    for (const qint64 produto : pProdutos) {
        TProduto::DesvincularPicking(produto);
        pHistorico.setCodigoFuncao(CodigoDe(Funcao::EnderecamentoDesvincularPicking));
        pHistorico.setCodigoUsuario(pCodigoAutorizador);
        // The caller's history object is reused for each product, so its record code must be set
        // again before each Salvar.
        pHistorico.setCodigoRegistro(produto);
        pHistorico.setObservacao(u"Desvincular Picking"_s);
        pHistorico.Salvar();
    }
    transacao.Commit();
}
