/*
 * Runs a period analysis from search to export. Pesquisar times the descendant's
 * PesquisarRegistros, wraps the resulting cdsRelatorio in a new data source, hands that to the
 * pivot and refreshes the grid and the toolbar actions. Exportar works on the rows of that last
 * search and refuses when there are none. File names come from the save dialogs, or from one
 * replacement function shared by all windows of this kind.
 */
#include "frame/uFrmPadraoRelatorioCubo.h"

#include "frame/core/uDialogo.h"
#include "frame/data/uClientDataSet.h"
#include "frame/pivot/uGradeCubo.h"
#include "frame/pivot/uGraficoCubo.h"
#include "frame/report/uTFonteDataSet.h"
#include "frame/uAplicacao.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTime>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
// Function-local static, so it is built on first use and shared by the whole program.
TfrmPadraoRelatorioCubo::TEscolhaArquivo& escolha()
{
    static TfrmPadraoRelatorioCubo::TEscolhaArquivo e;
    return e;
}

// The period fields' edit mask: day, month and four-digit year, the separators kept in the
// text, "_" for a blank position.
const QString MascaraData = u"!99/99/9999;1;_"_s;

// An edit mask "[!]mask;keep literals;blank" as a Qt input mask: Qt keeps the separators in
// the text anyway and has no leading "!", so only the mask and the blank character remain.
QString mascaraDeEntrada(const QString& pMascara)
{
    // "!99/99/9999;1;_" loses its "!" and splits into "99/99/9999", "1" and "_", which gives
    // "99/99/9999;_". A mask with fewer than three parts returns its first part alone, with no
    // blank character.
    const QStringList partes = (pMascara.startsWith(u'!') ? pMascara.mid(1) : pMascara).split(u';');
    return partes.size() < 3 ? partes.constFirst() : partes.constFirst() + u';' + partes.at(2);
}
} // namespace

void TfrmPadraoRelatorioCubo::DefinirEscolhaArquivo(TEscolhaArquivo e)
{
    escolha() = std::move(e);
}

// The pages are declared before cboRelatorio and chrRelatorio in the class, so they exist when
// they are passed as parents here; keep that order in the header. They start without a parent, and
// addTab hands them to pgcRelatorio.
TfrmPadraoRelatorioCubo::TfrmPadraoRelatorioCubo(QWidget* parent)
    : TfrmPadrao(parent), edtDataInicial(new QLineEdit(this)), edtDataFinal(new QLineEdit(this)),
      cdsRelatorio(new TClientDataSet(this)), pgcRelatorio(new QTabWidget(this)), pgRelatorio(new QWidget()),
      pgGrafico(new QWidget()), cboRelatorio(new TGradeCubo(pgRelatorio)),
      chrRelatorio(new TGraficoCubo(pgGrafico)), lblTempo(new QLabel(this)),
      dlgExportarRelatorio(new QFileDialog(this, u"Exportar Relatório"_s)),
      dlgExportarGrafico(new QFileDialog(this, u"Exportar Gráfico"_s))
{
    edtDataInicial->setObjectName(u"edtDataInicial"_s);
    edtDataFinal->setObjectName(u"edtDataFinal"_s);
    cdsRelatorio->setObjectName(u"cdsRelatorio"_s);
    pgcRelatorio->setObjectName(u"pgcRelatorio"_s);
    pgRelatorio->setObjectName(u"pgRelatorio"_s);
    pgGrafico->setObjectName(u"pgGrafico"_s);
    cboRelatorio->setObjectName(u"cboRelatorio"_s);
    lblTempo->setObjectName(u"lblTempo"_s);
    dlgExportarRelatorio->setObjectName(u"dlgExportarRelatorio"_s);
    dlgExportarGrafico->setObjectName(u"dlgExportarGrafico"_s);

    for (QLineEdit* e : {edtDataInicial, edtDataFinal}) {
        e->setInputMask(mascaraDeEntrada(MascaraData));
        e->setMaximumWidth(100);
    }
    auto* layout = new QGridLayout(this);
    auto* lblDataInicial = new QLabel(u"Data Inicial"_s, this);
    auto* lblDataFinal = new QLabel(u"Data Final"_s, this);
    lblDataInicial->setBuddy(edtDataInicial);
    lblDataFinal->setBuddy(edtDataFinal);
    layout->addWidget(lblDataInicial, 0, 0);
    layout->addWidget(lblDataFinal, 0, 1);
    layout->addWidget(edtDataInicial, 1, 0);
    layout->addWidget(edtDataFinal, 1, 1);
    layout->addWidget(lblTempo, 1, 3, Qt::AlignRight);
    layout->setColumnStretch(2, 1);
    layout->addWidget(pgcRelatorio, 2, 0, 1, 4);
    layout->setRowStretch(2, 1);
    (new QGridLayout(pgRelatorio))->addWidget(cboRelatorio);
    (new QGridLayout(pgGrafico))->addWidget(chrRelatorio);
    pgcRelatorio->addTab(pgRelatorio, u"Relatório"_s);
    pgcRelatorio->addTab(pgGrafico, u"Gráfico"_s);
    // The chart page is neither shown nor reachable.
    pgcRelatorio->setTabVisible(1, false);
    pgcRelatorio->setTabEnabled(1, false);
    pgGrafico->setEnabled(false);
    pgcRelatorio->setCurrentWidget(pgRelatorio);

    dlgExportarRelatorio->setAcceptMode(QFileDialog::AcceptSave);
    dlgExportarRelatorio->setNameFilter(u"Planilhas Excel (*.xls)"_s);
    dlgExportarRelatorio->setDefaultSuffix(u"xls"_s);
    dlgExportarRelatorio->setFileMode(QFileDialog::AnyFile);
    dlgExportarGrafico->setAcceptMode(QFileDialog::AcceptSave);
    dlgExportarGrafico->setNameFilter(u"Imagem JPG (*.jpg)"_s);
    dlgExportarGrafico->setDefaultSuffix(u"jpg"_s);

    cdsRelatorio->Close();
    const QDate hoje = QDate::currentDate();
    // The default period runs from the first of the current month to today: on 17 March 2025,
    // 01/03/2025 to 17/03/2025.
    edtDataInicial->setText(QDate(hoje.year(), hoje.month(), 1).toString(u"dd/MM/yyyy"_s));
    edtDataFinal->setText(hoje.toString(u"dd/MM/yyyy"_s));
    HabilitarAtalhos({aPesquisar, aExportar});
    resize(900, 600);
}

TfrmPadraoRelatorioCubo::~TfrmPadraoRelatorioCubo() = default;

TCubo& TfrmPadraoRelatorioCubo::Cubo()
{
    return cboRelatorio->Cubo();
}

// The text keeps the mask's separators: a field left blank gives "//", not an empty string, so
// isEmpty() does not detect a missing date. DataFinal behaves the same way.
QString TfrmPadraoRelatorioCubo::DataInicial() const
{
    return edtDataInicial->text();
}

QString TfrmPadraoRelatorioCubo::DataFinal() const
{
    return edtDataFinal->text();
}

void TfrmPadraoRelatorioCubo::PesquisarRegistros() {}

void TfrmPadraoRelatorioCubo::Pesquisar()
{
    // Started before the search and read after the grid is refreshed, so the time shown covers
    // both the query and the pivot.
    QElapsedTimer tempo;
    tempo.start();
    ComAguarde([this] { PesquisarRegistros(); });
    // The pivot reads cdsRelatorio as it shows its rows, through its data source.
    dtsRelatorio = std::make_unique<TFonteDataSet>(cdsRelatorio);
    // Assigning dtsRelatorio has just destroyed the source of the previous search, so the pivot
    // must get the new pointer before it is refreshed. A data set left closed, as with the base
    // PesquisarRegistros, gives the pivot no source.
    Cubo().DefinirFonte(cdsRelatorio->Active() ? dtsRelatorio.get() : nullptr);
    cboRelatorio->Atualizar();
    // Milliseconds become a time of day and the fraction is not shown: 65400 ms reads 00:01:05.
    lblTempo->setText(u"Tempo: "_s + QTime(0, 0).addMSecs(int(tempo.elapsed())).toString(u"HH:mm:ss"_s));
    TListaAtalhos atalhos{aPesquisar, aExportar};
    // Position 1 puts Print between Search and Export.
    if (Imprime())
        atalhos.insert(1, aImprimir);
    HabilitarAtalhos(atalhos);
}

QString TfrmPadraoRelatorioCubo::Escolher(QFileDialog* dialogo)
{
    // The replacement function gets the dialog's title, which tells it whether the report or the
    // chart is being saved. Its empty answer means the same as a cancelled dialog: Exportar writes
    // nothing.
    if (escolha())
        return escolha()(dialogo->windowTitle());
    if (dialogo->exec() != QDialog::Accepted || dialogo->selectedFiles().isEmpty())
        return {};
    return dialogo->selectedFiles().constFirst();
}

void TfrmPadraoRelatorioCubo::Exportar()
{
    // LogException does not return, so an unopened or empty data set never gets as far as asking
    // for a file name.
    if (!cdsRelatorio->Active() || cdsRelatorio->IsEmpty())
        LogException(u"Operação inválida!\rNão existem registros para serem exportados."_s);
    if (pgcRelatorio->currentWidget() == pgRelatorio) {
        const QString arquivo = Escolher(dlgExportarRelatorio);
        if (!arquivo.isEmpty())
            cboRelatorio->ExportarPlanilha(arquivo, TituloDaAplicacao());
    } else {
        const QString arquivo = Escolher(dlgExportarGrafico);
        if (!arquivo.isEmpty())
            chrRelatorio->SalvarImagem(arquivo);
    }
}

// Empty here: a descendant whose Imprime() returns true gets the Print action after a search and
// needs its own Imprimir.
void TfrmPadraoRelatorioCubo::Imprimir() {}
