/*
 * Connects a TDBGrid with the TClientDataSet it shows: check columns, a Space key toggle, marking
 * every row, and export to a spreadsheet. The marking routines change the dataset's rows, not the
 * grid. The export first gets a file name, from the function installed by
 * DefinirEscolhaArquivoExportacao or else from a save dialog, then looks for a grid bound to the
 * dataset so that the file follows its columns. That installed function is the only state kept
 * here between calls.
 */
#include "frame/uFuncoesGrid.h"

#include "frame/core/uDialogo.h"
#include "frame/data/uClientDataSet.h"
#include "frame/grid/uDBGrid.h"
#include "frame/grid/uPlanilhaExcel.h"
#include "frame/uAplicacao.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QScopeGuard>
#include <QStyle>
#include <QStyleOptionViewItem>

using namespace Qt::StringLiterals;

void ExibirCheckBox(TDBGrid* pGrid, const QString& pColuna)
{
    pGrid->setColunaCheckBox(pColuna);
}

namespace {
// Event filter owned by the grid it watches: the grid is its QObject parent, so the filter is
// deleted with it and FGrid stays valid for the filter's whole life.
class TMarcacaoComEspaco : public QObject
{
public:
    TMarcacaoComEspaco(TDBGrid* grid, const QString& campo) : QObject(grid), FGrid(grid), FCampo(campo) {}

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Only a bare Space counts; with Shift or Ctrl held the key goes on to the grid as usual.
        if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Space &&
            static_cast<QKeyEvent*>(evento)->modifiers() == Qt::NoModifier) {
            if (TClientDataSet* dados = FGrid->DataSet(); dados && dados->Active())
                SelecionarRegistro(*dados, FCampo);
            // The key is consumed even without an open dataset. Were it passed on, the grid would
            // toggle its check column a second time and undo the mark.
            return true;
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    TDBGrid* FGrid;
    QString FCampo;
};
} // namespace

void MarcarComEspaco(TDBGrid* pGrid, const QString& pCampo)
{
    // Qt runs the filter installed last first, and this one swallows Space, so after two calls on
    // one grid only the later pCampo is toggled.
    pGrid->installEventFilter(new TMarcacaoComEspaco(pGrid, pCampo));
}

void CarregarListaMarcacao(TDBGrid* pGrid, TClientDataSet& pDataSet, const TDataPacket& pLista,
                           const QString& pCampoCodigo, const QString& pCampoNome, const QString& pTitulo)
{
    pDataSet.SetData(pLista);
    pDataSet.FieldByName(u"Ativo"_s).setDisplayLabel(u"."_s);
    pDataSet.FieldByName(pCampoCodigo).setVisible(false);
    pDataSet.FieldByName(pCampoNome).setDisplayLabel(pTitulo);
    // The order is set before First, so the row the cursor lands on is the first by name rather
    // than the first of the packet.
    pDataSet.setIndexFieldNames(pCampoNome);
    pDataSet.First();
    pGrid->setColunaCheckBox(u"Ativo"_s);
    // The grid's column number is the field's Index in the dataset, which is why the width is set
    // through it.
    pGrid->setColumnWidth(pDataSet.FieldByName(u"Ativo"_s).Index(), 30);
    pGrid->horizontalHeader()->setStretchLastSection(true);
}

void MarcarTodos(TClientDataSet& pDataSet, const QString& pCampo, bool marcado)
{
    if (!pDataSet.Active() || pDataSet.IsEmpty())
        return;
    // The field is looked up once; the same reference reads and writes whichever row the cursor is
    // on during the loop.
    TField& campo = pDataSet.FieldByName(pCampo);
    const int atual = pDataSet.RecNo();
    pDataSet.DisableControls();
    // The guard switches the controls back on even when Edit or Post raises. On the normal path it
    // runs after SetRecNo, so the grid does not follow the cursor through the rows.
    const auto religar = qScopeGuard([&pDataSet] { pDataSet.EnableControls(); });
    for (pDataSet.First(); !pDataSet.Eof(); pDataSet.Next()) {
        pDataSet.Edit();
        campo.setAsInteger(marcado ? 1 : 0);
        pDataSet.Post();
    }
    pDataSet.SetRecNo(atual);
}

// ---------------------------------------------------------------- spreadsheet export

namespace {
TEscolhaArquivo& escolhaArquivo()
{
    // Built on first use and kept until the program ends; while it is empty, ExportarExcel shows
    // the dialog.
    static TEscolhaArquivo escolha;
    return escolha;
}

} // namespace

void DefinirEscolhaArquivoExportacao(TEscolhaArquivo escolha)
{
    escolhaArquivo() = std::move(escolha);
}

void GravarPlanilhaExcel(TClientDataSet& pDados, const QString& arquivo)
{
    GravarPlanilhaExcel(pDados, arquivo, TituloDaAplicacao());
}

namespace {
// The grid that shows the data in a window (a visible one before a hidden one), or none.
const TDBGrid* gradeDosDados(const TClientDataSet& pDados)
{
    // Holds the first hidden match as a fallback, while a visible match ends the search at once.
    const TDBGrid* achada = nullptr;
    for (QWidget* w : QApplication::allWidgets()) {
        const auto* grade = qobject_cast<const TDBGrid*>(w);
        // The dataset is compared by address, so a grid showing another dataset with equal rows
        // does not match.
        if (!grade || grade->DataSet() != &pDados)
            continue;
        if (grade->isVisible())
            return grade;
        if (!achada)
            achada = grade;
    }
    return achada;
}
} // namespace

// The columns written are those of the grid that shows the dataset, as they stand (the
// visual order of its header, its hidden columns left out, its captions); data no grid shows
// go with their visible fields in the dataset's order.
void ExportarExcel(TClientDataSet& pDados)
{
    QString arquivo;
    if (escolhaArquivo()) {
        arquivo = escolhaArquivo()();
    } else {
        QFileDialog dialogo(QApplication::activeWindow(), u"Exportar Consulta"_s, QDir::currentPath(),
                            u"Planilha Excel (*.xls)"_s);
        dialogo.setAcceptMode(QFileDialog::AcceptSave);
        // A name typed without an extension gets one: "consulta" is returned as "consulta.xls".
        dialogo.setDefaultSuffix(u"xls"_s);
        if (dialogo.exec() == QDialog::Accepted && !dialogo.selectedFiles().isEmpty())
            arquivo = dialogo.selectedFiles().constFirst();
    }
    // A cancelled dialog and an empty name from the installed function both end here, with no file
    // and no message.
    if (arquivo.isEmpty())
        return;
    // What the user sees: the grid's columns as they stand, or the dataset's own.
    if (const TDBGrid* grade = gradeDosDados(pDados))
        GravarPlanilhaExcel(pDados, arquivo, TituloDaAplicacao(), ColunasDaGrade(*grade));
    else
        GravarPlanilhaExcel(pDados, arquivo);
    // Reached only when the write did not raise, so the success message never follows a file
    // error.
    TDialogo::Mensagem(u"Exportação realizada com sucesso!"_s, u"Sucesso"_s, TIcone::Informacao);
}

QLabel* RotuloLegenda(const QString& pTexto, const QColor& pCor, QWidget* pPai)
{
    auto* rotulo = new QLabel(pTexto, pPai);
    // A label does not paint its Window colour by itself; without this the legend colour set below
    // would not show.
    rotulo->setAutoFillBackground(true);
    QPalette paleta = rotulo->palette();
    paleta.setColor(QPalette::Window, pCor);
    paleta.setColor(QPalette::WindowText, Qt::black);
    rotulo->setPalette(paleta);
    return rotulo;
}
