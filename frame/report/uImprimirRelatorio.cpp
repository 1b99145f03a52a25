/*
 * Loads one named report from the project file, gives it the data connections and project
 * variables, and only then produces output: a PDF at once, or whatever the options dialog settles
 * on.
 */
#include "frame/report/uImprimirRelatorio.h"

#include "frame/core/uException.h"
#include "frame/report/uFrmOpcoesRelatorio.h"
#include "frame/report/uTProjetoRelatorio.h"
#include "frame/report/uTRelatorio.h"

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
    // Only pointers are handed over, so the connections must stay alive until this function
    // returns.
    for (auto it = conexoes.cbegin(); it != conexoes.cend(); ++it)
        relatorio.DefinirFonte(it.key(), it.value());
    relatorio.DefinirVariavel(u"Modulo"_s, parametros.Modulo);
    relatorio.DefinirVariavel(u"Versao"_s, parametros.Versao);
    relatorio.DefinirVariavel(u"Usuario"_s, parametros.Usuario);

    // Takes precedence over pVisualizar and skips the options dialog.
    if (GerarPDF) {
        relatorio.ExportarPdf(vNomeArq);
        return;
    }
    // The setup dialog: copies and destination, starting at what the caller asked for.
    TOpcoesRelatorio opcoes;
    // Only the initial choice: Executar runs with the options as the dialog leaves them, and
    // cancelling ends without output or error.
    opcoes.Destino =
        pVisualizar ? TOpcoesRelatorio::TDestino::Visualizar : TOpcoesRelatorio::TDestino::Impressora;
    if (TFrmOpcoesRelatorio::Perguntar(opcoes, pai))
        TFrmOpcoesRelatorio::Executar(relatorio, pRelatorio, opcoes, pai);
}
