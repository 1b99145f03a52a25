/*
 * Defines pivot fields and turns query results into rows of the types an analysis declares.
 * CarregarRelatorioEntrada drives the load: it runs the query, passes the packet through
 * NosCamposEntrada, which converts date-time columns with dataHora, and hands the result to the
 * dataset.
 */
#include "reports/uCuboEntrada.h"

#include "frame/data/uClientDataSet.h"
#include "frame/pivot/uGradeCubo.h"

#include <QDateTime>

using namespace Qt::StringLiterals;

namespace {
const QString FormatoInteiro = u"###,###,###,###0"_s;

QVariant dataHora(const QVariant& pValor)
{
    if (pValor.isNull())
        return {};
    if (pValor.typeId() == QMetaType::QDateTime)
        return pValor;
    if (pValor.typeId() == QMetaType::QDate)
        return QDateTime(pValor.toDate(), QTime(0, 0));
    const QString texto = pValor.toString().trimmed();
    for (const QString& formato :
         {u"yyyy-MM-dd HH:mm:ss.zzz"_s, u"yyyy-MM-dd HH:mm:ss"_s, u"yyyy-MM-ddTHH:mm:ss"_s})
        if (const QDateTime d = QDateTime::fromString(texto, formato); d.isValid())
            return d;
    // Reached by text such as "2024-03-05 10:20", which lacks the seconds the formats above
    // require: its first ten characters still give the day, and the time becomes midnight.
    if (const QDate d = QDate::fromString(texto.left(10), u"yyyy-MM-dd"_s); d.isValid())
        return QDateTime(d, QTime(0, 0));
    return {};
}
} // namespace

TCampoCubo CampoDadoEntrada(const QString& pNome, const QString& pCampo, const QString& pTitulo,
                            TResumoCubo pResumo)
{
    TCampoCubo c{pNome, pCampo, pTitulo, TAreaCubo::Dados};
    c.Resumo = pResumo;
    c.Formato = FormatoInteiro;
    return c;
}

TCampoCubo CampoFiltroEntrada(const QString& pNome, const QString& pCampo, const QString& pTitulo)
{
    return TCampoCubo{pNome, pCampo, pTitulo, TAreaCubo::Filtro};
}

TDataPacket NosCamposEntrada(const TDataPacket& pOrigem, const QList<TFieldDef>& pCampos)
{
    TDataPacket destino(pCampos);
    QList<int> indices;
    for (const TFieldDef& c : pCampos)
        indices << pOrigem.FieldIndex(c.Name);
    for (int i = 0; i < pOrigem.RecordCount(); ++i) {
        QVariantList linha;
        for (qsizetype k = 0; k < pCampos.size(); ++k) {
            // A negative index marks a field the source lacks; dataHora also returns null for it,
            // so the row keeps its full width.
            const QVariant v = indices[k] < 0 ? QVariant() : pOrigem.Value(i, indices[k]);
            linha << (pCampos[k].DataType == ftDateTime ? dataHora(v) : v);
        }
        destino.AppendRow(linha);
    }
    return destino;
}

void CarregarRelatorioEntrada(TClientDataSet& pDados, TGradeCubo& pGrade, const QList<TFieldDef>& pCampos,
                              const std::function<TDataPacket()>& pConsulta)
{
    pDados.Close();
    try {
        pDados.SetData(NosCamposEntrada(pConsulta(), pCampos));
    } catch (...) {
        // The dataset was closed before the query ran, so the cube is detached from it before the
        // grid refreshes. On success the grid is not touched here.
        pGrade.Cubo().DefinirFonte(nullptr);
        pGrade.Atualizar();
        throw;
    }
}
