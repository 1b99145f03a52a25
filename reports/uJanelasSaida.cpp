/*
 * Tracks the open order window and the open volume window in one pointer each, and sends both
 * openers through one template that opens or reuses the window and then runs its load method when
 * a code came along. The pointers are QPointers, so they turn null once Qt has destroyed the
 * window. The remaining functions keep no state: they pick row colours from quantities, build the
 * legend from those same colour functions, and format texts for both windows.
 */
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
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
QPointer<TfrmRelatorioSaida> gSaida;
QPointer<TfrmRelatorioSaidaVolume> gVolume;

// The one window of that class, opened as the menu opens a window (in the origin's area,
// reused while open) and loaded with the code when one is given; it ends at the front.
template <class T>
T* trazer(QPointer<T>& pJanela, QWidget* pOrigem, const QString& pCodigo, void (T::*pMostrar)(const QString&))
{
    // A code made only of spaces counts as blank, yet a real code is handed on untrimmed.
    const bool carregar = !pCodigo.trimmed().isEmpty();
    pJanela = AbrirJanela<T>(pOrigem, false, [&](T& janela) {
        if (carregar)
            (janela.*pMostrar)(pCodigo);
    });
    return pJanela;
}
} // namespace

namespace JanelasSaida {

TfrmRelatorioSaida* AbrirSaida(QWidget* pOrigem, const QString& pCodigo)
{
    return trazer(gSaida, pOrigem, pCodigo, &TfrmRelatorioSaida::MostrarSaida);
}

TfrmRelatorioSaidaVolume* AbrirVolume(QWidget* pOrigem, const QString& pCodigo)
{
    return trazer(gVolume, pOrigem, pCodigo, &TfrmRelatorioSaidaVolume::MostrarVolume);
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
    // The zero test comes first, so 0 attended of 0 requested is red, not the green of equal
    // quantities. With 5 requested, 0 is red, 3 yellow, 5 green, and 6 falls through to the
    // invalid colour.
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
    // The sample pairs each land in one branch of CorDoItem, so the legend follows a change of
    // colour there.
    QList<TLegenda> legendas{{u"lblNaoAtendido", u"Não Atendido", CorDoItem(1, 0)},
                             {u"lblAtendidoParcialmente", u"Atendido Parcialmente", CorDoItem(2, 1)},
                             {u"lblAtendido", u"Atendido", CorDoItem(1, 1)}};
    if (pVolumeMaior)
        legendas.append({u"lblVolumeMaior", u"Volume Maior que a Caixa", CorVolumeMaior()});
    // Created without a parent: the caller has to install the layout, which then takes ownership.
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
    // The grid is the context object, so the connection ends with it; pDados is held by reference
    // and must live as long as the connection does.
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
