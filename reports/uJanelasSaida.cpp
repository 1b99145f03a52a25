#include "reports/uJanelasSaida.h"

#include "frame/uAreaTrabalho.h"
#include "reports/uFrmRelatorioSaida.h"
#include "reports/uFrmRelatorioSaidaVolume.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>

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

} // namespace JanelasSaida
