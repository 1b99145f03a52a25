#include "frame/report/uImprimirRelatorio.h"

#include "frame/core/uException.h"
#include "frame/report/uDialogosRelatorio.h"
#include "frame/report/uFrmVisualizarRelatorio.h"
#include "frame/report/uTImpressaoRelatorio.h"
#include "frame/report/uTProjetoRelatorio.h"
#include "frame/report/uTRelatorio.h"

#include <QPrinter>

using namespace Qt::StringLiterals;

void ImprimirRelatorio(const QString& pRelatorio, bool pVisualizar, bool GerarPDF, const QString& vNomeArq,
                       const QHash<QString, const TFonteDados*>& conexoes,
                       const TParametrosProjeto& parametros, QWidget* pai, const QString& arquivoProjeto)
{
    const QString arquivo = arquivoProjeto.isEmpty() ? TProjetoRelatorio::Localizar() : arquivoProjeto;
    if (arquivo.isEmpty())
        throw Exception(u"Não foi possível encontrar o arquivo de relatórios RuvoWMS.rav"_s);
    // The project is read for this run and closed afterwards.
    const TProjetoRelatorio projeto(arquivo);
    TRelatorio relatorio(projeto.Relatorio(pRelatorio));
    for (auto it = conexoes.cbegin(); it != conexoes.cend(); ++it)
        relatorio.DefinirFonte(it.key(), it.value());
    relatorio.DefinirVariavel(u"Modulo"_s, parametros.Modulo);
    relatorio.DefinirVariavel(u"Versao"_s, parametros.Versao);
    relatorio.DefinirVariavel(u"Usuario"_s, parametros.Usuario);

    if (GerarPDF) {
        relatorio.ExportarPdf(vNomeArq);
        return;
    }
    if (pVisualizar) {
        // The window lays out the first page as it is built, before it is shown: a bad
        // report fails here without a window and without a second start-up.
        TFrmVisualizarRelatorio::Visualizar(relatorio, pRelatorio, pai, u"Ruvo WMS - Visualização"_s);
        return;
    }
    const auto documento = relatorio.Preparar();
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setDocName(u"Ruvo WMS"_s);
    impressora.setFromTo(1, documento->Paginas());
    if (TDialogosRelatorio::PerguntarImpressora(impressora, pai))
        TImpressaoRelatorio::Imprimir(*documento, impressora);
}
