#include "reports/uJanelasSaida.h"

#include "frame/data/uClientDataSet.h"
#include "frame/grid/uAcoesGrid.h"
#include "frame/grid/uDBGrid.h"
#include "frame/uAreaTrabalho.h"
#include "frame/uFuncoesGrid.h"
#include "reports/uFrmRelatorioSaida.h"
#include "reports/uFrmRelatorioSaidaVolume.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
QPointer<TfrmRelatorioSaida> gSaida;
QPointer<TfrmRelatorioSaidaVolume> gVolume;

// The multiple-document area the origin sits in (or holds, for the main window).
QMdiArea* areaDe(QWidget* pOrigem)
{
    for (QWidget* w = pOrigem; w; w = w->parentWidget()) {
        if (auto* area = qobject_cast<QMdiArea*>(w))
            return area;
        if (auto* moldura = qobject_cast<QMdiSubWindow*>(w); moldura && moldura->mdiArea())
            return moldura->mdiArea();
    }
    return pOrigem ? pOrigem->findChild<QMdiArea*>() : nullptr;
}

// The one window of that class: created on first use (in the origin's area when there is
// one), shown again and brought forward otherwise.
template <class T> T* trazer(QPointer<T>& pJanela, QWidget* pOrigem)
{
    if (!pJanela) {
        pJanela = new T();
        if (QMdiArea* area = areaDe(pOrigem))
            AdicionarJanela(area, pJanela);
    }
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(pJanela->parentWidget()); moldura && moldura->mdiArea())
        MostrarNaArea(moldura->mdiArea(), moldura);
    else {
        pJanela->show();
        pJanela->raise();
        pJanela->activateWindow();
    }
    return pJanela;
}
} // namespace

namespace JanelasSaida {

TfrmRelatorioSaida* AbrirSaida(QWidget* pOrigem, const QString& pCodigo)
{
    TfrmRelatorioSaida* janela = trazer(gSaida, pOrigem);
    if (!pCodigo.trimmed().isEmpty())
        janela->MostrarSaida(pCodigo);
    return janela;
}

TfrmRelatorioSaidaVolume* AbrirVolume(QWidget* pOrigem, const QString& pCodigo)
{
    TfrmRelatorioSaidaVolume* janela = trazer(gVolume, pOrigem);
    if (!pCodigo.trimmed().isEmpty())
        janela->MostrarVolume(pCodigo);
    return janela;
}

TfrmRelatorioSaida* JanelaSaida()
{
    return gSaida.data();
}

TfrmRelatorioSaidaVolume* JanelaVolume()
{
    return gVolume.data();
}

QColor CorDoItem(double pSolicitado, double pAtendido)
{
    if (pAtendido == 0)
        return QColor(254, 129, 122);
    if (pAtendido < pSolicitado)
        return QColor(255, 255, 168);
    if (pAtendido == pSolicitado)
        return QColor(174, 255, 174);
    return {};
}

QColor CorVolumeMaior()
{
    return QColor(216, 216, 216);
}

QLayout* LegendaItens(QWidget* pPai, bool pVolumeMaior)
{
    struct TLegenda
    {
        const char16_t* Nome;
        const char16_t* Texto;
        QColor Cor;
    };
    QList<TLegenda> legendas{{u"lblNaoAtendido", u"Não Atendido", CorDoItem(1, 0)},
                             {u"lblAtendidoParcialmente", u"Atendido Parcialmente", CorDoItem(2, 1)},
                             {u"lblAtendido", u"Atendido", CorDoItem(1, 1)}};
    if (pVolumeMaior)
        legendas.append({u"lblVolumeMaior", u"Volume Maior que a Caixa", CorVolumeMaior()});
    auto* linha = new QHBoxLayout();
    for (const TLegenda& l : std::as_const(legendas)) {
        auto* rotulo = RotuloLegenda(QString::fromUtf16(l.Texto), l.Cor, pPai);
        rotulo->setObjectName(QString::fromUtf16(l.Nome));
        rotulo->setAlignment(Qt::AlignCenter);
        rotulo->setMinimumWidth(150);
        linha->addWidget(rotulo);
    }
    linha->addStretch(1);
    return linha;
}

void OrdenarPeloEndereco(TDBGrid* pGrade, TClientDataSet& pDados, const QString& pCampo,
                         const QString& pCampoBruto)
{
    pGrade->setOrdenarPeloTitulo(false);
    QObject::connect(pGrade, &TDBGrid::TituloClicado, pGrade,
                     [&pDados, pCampo, pCampoBruto](const QString& campo) {
                         if (pDados.Active())
                             OrdenarGrid(pDados, campo == pCampo ? pCampoBruto : campo);
                     });
}

QString Numero(double pValor, int pDecimais)
{
    return QLocale().toString(pValor, 'f', pDecimais);
}

QString TextoIntegracaoPendente(qint64 pSaida, const QString& pErro)
{
    return u"A Saída "_s + QString::number(pSaida) +
           u" foi CANCELADA, mas a integração com o ERP falhou:\r"_s + pErro +
           u"\r\rDeseja refazer a integração com o ERP agora?"_s;
}

QLabel* Rotulo(QWidget* pPai, const QString& pNome, const QString& pTexto)
{
    auto* r = new QLabel(pTexto, pPai);
    r->setObjectName(pNome);
    return r;
}

} // namespace JanelasSaida
